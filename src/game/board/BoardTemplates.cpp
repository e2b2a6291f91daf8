/*
 * Builds the board's objects in code. Each template function returns a callable that creates a
 * fresh object tree under the given parent, so nothing exists until the template is called. A tray
 * is the largest: it collects its points, lids, collider and effects in one Parts value, together
 * with the skewer and dish templates, and hands them to its controller at the end. Art sizes in
 * pixels are converted to world units by shared scales, and TrayBounds uses the same measures, so
 * the camera's idea of a tray follows the way it is drawn.
 */
#include "game/board/BoardTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/DishMergeController.h"
#include "game/board/ItemController.h"
#include "game/board/TrayController.h"
#include "game/shell/GameLayers.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/widgets/EffectPresets.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Layers.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;
using build::AddSprite;
using build::Child;

namespace scenes {
namespace {

// Art pixels of the pictures, for their world scale.
constexpr float SKEWER_ART_WIDTH = 96;
constexpr float TRAY_HOLE_SPACING_ART = 138;
// Chosen so that 96 art pixels come out 0.3 world units wide; a sprite's size is its pixels
// divided by PIXELS_PER_UNIT, which cancels out.
constexpr float SKEWER_SCALE =
    BoardMetrics::SKEWER_WIDTH * Sprite::PIXELS_PER_UNIT / SKEWER_ART_WIDTH;
constexpr float SKEWER_HEIGHT = BoardMetrics::SKEWER_HEIGHT;
// Makes holes drawn 138 pixels apart land 0.38 units apart, right under the slot points.
// Everything drawn at tray scale depends on this ratio.
constexpr float TRAY_SCALE =
    BoardMetrics::SLOT_SPACING * Sprite::PIXELS_PER_UNIT / TRAY_HOLE_SPACING_ART;
constexpr float TRAY_BODY_Y = -0.2f;
constexpr float LID_Y = 0.38f;
constexpr float LID_ART_WIDTH = 480;
constexpr float LID_ART_HEIGHT = 420;
constexpr float LID_ICON_Y = 0.03f;
constexpr float LID_ICON_SCALE = 0.13f;
constexpr float DISH_SCALE = 0.28f;
constexpr float MERGE_DISH_SCALE = 0.36f;
constexpr float PICK_WIDTH = 0.36f;
// The tray's touch box reaches this far past its picture, left and right together.
constexpr float TRAY_SIDE_ROOM = 0.1f;
// The tilted half-size preview skewers and the dish stack reach this far under the dish point.
constexpr float PREVIEW_REACH = 0.3f;

// Sorting orders inside the layers. Skewers rest at 1 and are dragged at 2; a lid shares the
// resting order and is later in the hierarchy, so it covers resting skewers only.
constexpr int TRAY_BODY_ORDER = 20;
// Within the Board layer the glow lies below the dishes at 0 and the tray body at 20, so it shines
// around them and not over them.
constexpr int TRAY_GLOW_ORDER = -1;
constexpr float TRAY_GLOW_ALPHA = 0.85f;
constexpr int SKEWER_ORDER = 1;
constexpr int LID_ORDER = 1;
// Above the tray bodies at 20, so the merge dish passes in front of them.
constexpr int MERGE_DISH_ORDER = 30;

// Any type other than Single and Triple falls back to the double tray, and TrayWidth does the
// same; a new type needs a case in both.
std::string TrayName(TrayType type) {
    switch (type) {
        case TrayType::Single:
            return "single";
        case TrayType::Triple:
            return "triple";
        default:
            return "double";
    }
}

float TrayWidth(TrayType type) {
    // Each added hole widens the art by the hole spacing of 138 pixels. In world units the trays
    // are about 0.56, 0.94 and 1.32 wide.
    const float art = type == TrayType::Single ? 204 : type == TrayType::Triple ? 480 : 342;
    return art * TRAY_SCALE / Sprite::PIXELS_PER_UNIT;
}

GameObject* BuildLid(const std::string& name, const std::string& sprite, GameObject* tray) {
    GameObject* lid = Child(name, tray, {0, LID_Y, 0}, TRAY_SCALE);
    AddSprite(lid, sprite, SortLayer::Skewer, LID_ORDER);
    // Both lids start hidden at the same place.
    lid->SetActive(false);
    return lid;
}

// A puff at the skewer's foot when it settles into a slot, and now and then while it waits.
ParticleEmitter* AddSmoke(GameObject* skewer) {
    // The skewer's centre is its origin, so this is 0.1 above its lower end, at -0.5. The parent
    // is the unscaled root, so the offset is in world units.
    GameObject* object = Child("Smoke", skewer, {0, -SKEWER_HEIGHT / 2 + 0.1f, 0});
    auto* smoke = object->AddComponent<ParticleEmitter>();
    smoke->Settings() = EffectPreset(Effect::SkewerSmoke);
    smoke->SetSprite("fx/smoke");
    smoke->SetSortingLayer(SortLayer::Effect);
    return smoke;
}

// Sparks over the merge dish when the skewers land on it.
ParticleEmitter* AddSparks(GameObject* dish) {
    auto* sparks = Child("Effect", dish, {0, 0.1f, 0})->AddComponent<ParticleEmitter>();
    sparks->Settings() = EffectPreset(Effect::DishSparks);
    sparks->SetSprite("fx/sparkle");
    sparks->SetSortingLayer(SortLayer::Effect);
    return sparks;
}

// The light behind a tray that would take the dragged skewer; off until a drag aims at it.
GameObject* AddGlow(TrayType type, GameObject* tray) {
    // Same offset and scale as the tray's body, so the two pictures stay aligned.
    GameObject* glow = Child("Glow", tray, {0, TRAY_BODY_Y, 0}, TRAY_SCALE);
    SpriteRenderer* sprite =
        AddSprite(glow, "tray/glow_" + TrayName(type), SortLayer::Board, TRAY_GLOW_ORDER);
    sprite->SetColor(Color::White().WithAlpha(TRAY_GLOW_ALPHA));
    glow->SetActive(false);
    return glow;
}

// A burst of sparkle over the slots as a merge lifts the skewers off the tray.
ParticleEmitter* AddMergeSparkle(TrayType type, GameObject* tray) {
    GameObject* object = Child("MergeSparkle", tray, {0, BoardMetrics::SLOT_HEIGHT, 0});
    auto* sparkle = object->AddComponent<ParticleEmitter>();
    sparkle->Settings() = EffectPreset(Effect::TraySparkle);
    // Must follow the preset, which overwrites all settings. The radius grows with the tray: about
    // 0.19 for a single and 0.44 for a triple.
    sparkle->Settings().spawnRadius = TrayWidth(type) / 3;
    sparkle->SetSprite("fx/sparkle");
    sparkle->SetSortingLayer(SortLayer::Effect);
    return sparkle;
}

}  // namespace

Rect TrayBounds(TrayType type, bool lidded) {
    float width = TrayWidth(type) + TRAY_SIDE_ROOM;
    float top = BoardMetrics::SLOT_HEIGHT + SKEWER_HEIGHT / 2;
    // One lid fits every tray, so it is wider than the smaller ones.
    if (lidded) {
        // The lid is about 1.32 wide. A single tray therefore grows from 0.66 to 1.32, while a
        // triple, already 1.42 with its side room, keeps its width.
        width = std::max(width, LID_ART_WIDTH * TRAY_SCALE / Sprite::PIXELS_PER_UNIT);
        top = std::max(top, LID_Y + LID_ART_HEIGHT * TRAY_SCALE / Sprite::PIXELS_PER_UNIT / 2);
    }
    // The box runs from -1.0 up to 1.02 around the tray's origin; the returned y is the lower
    // edge.
    const float bottom = BoardMetrics::DISH_HEIGHT - PREVIEW_REACH;
    return {-width / 2, bottom, width, top - bottom};
}

Template SkewerTemplate() {
    return [](Transform* parent) {
        GameObject* root = Engine::Current().CreateObject("Skewer", parent);
        auto* item = root->AddComponent<ItemController>();
        // The scale sits on the Body and Wrap children and not on the root, so the collider and
        // smoke keep world sizes and the root's own scale stays free for the pick-up animation.
        GameObject* body = Child("Body", root, {}, SKEWER_SCALE);
        GameObject* wrap = Child("Wrap", root, {}, SKEWER_SCALE);
        AddSprite(wrap, "skewers/cover", SortLayer::Skewer, SKEWER_ORDER);
        wrap->SetActive(false);
        auto* collider = root->AddComponent<BoxCollider2D>();
        root->SetLayer(PhysicsLayer::Skewer);
        // A little wider than the 0.3 skewer for easier picking, yet narrower than the 0.38 slot
        // spacing, so the boxes of resting neighbours do not overlap.
        collider->SetSize({PICK_WIDTH, SKEWER_HEIGHT});
        SpriteRenderer* picture = AddSprite(body, "", SortLayer::Skewer, SKEWER_ORDER);
        item->SetParts({picture, wrap, AddSmoke(root), collider});
        return root;
    };
}

Template DishTemplate() {
    return [](Transform* parent) {
        GameObject* dish = Engine::Current().CreateObject("Dish", parent);
        // Here the root itself is scaled, so anything attached under a dish shrinks with it.
        dish->GetTransform().SetLocalScale({DISH_SCALE, DISH_SCALE, 1});
        AddSprite(dish, "tray/dish", SortLayer::Board, 0);
        return dish;
    };
}

Template TrayTemplate(TrayType type, const ItemDataSO* items) {
    // The item data is captured as a pointer, so it must outlive the template and every call of
    // it.
    return [type, items](Transform* parent) {
        GameObject* root = Engine::Current().CreateObject("Tray", parent);
        auto* tray = root->AddComponent<TrayController>();
        GameObject* body = Child("Body", root, {0, TRAY_BODY_Y, 0}, TRAY_SCALE);
        AddSprite(body, "tray/" + TrayName(type), SortLayer::Board, TRAY_BODY_ORDER);
        GameObject* dishPoint = Child("DishPoint", root, {0, BoardMetrics::DISH_HEIGHT, 0});

        const int slots = SlotCount(type);
        TrayController::Parts parts;
        for (int i = 0; i < slots; ++i) {
            // Centres the row on the tray: one slot at 0, two at -0.19 and 0.19, three at -0.38, 0
            // and 0.38.
            const float x =
                (static_cast<float>(i) - (slots - 1) / 2.f) * BoardMetrics::SLOT_SPACING;
            parts.skewerTrayPoints.push_back(
                Child("Slot " + std::to_string(i), root, {x, BoardMetrics::SLOT_HEIGHT, 0}));
            // Shares the index and x of the slot above, so preview i hangs right below slot i.
            // Keep both lists the same length and order.
            parts.skewerDishPoints.push_back(
                Child("Preview " + std::to_string(i), root, {x, BoardMetrics::DISH_HEIGHT, 0}));
        }
        parts.lid = BuildLid("Lid", "tray/lid_lock", root);
        // The lid is already drawn at tray scale; dividing by it cancels that out, so the icon
        // ends up 0.03 units up and at scale 0.13.
        GameObject* icon = Child("LockIcon", parts.lid, {0, LID_ICON_Y / TRAY_SCALE, 0},
                                 LID_ICON_SCALE / TRAY_SCALE);
        parts.skewerBlockIcon = AddSprite(icon, "", SortLayer::Skewer, LID_ORDER);
        parts.lidAds = BuildLid("LidAds", "tray/lid_ad", root);

        auto* col = root->AddComponent<BoxCollider2D>();
        root->SetLayer(PhysicsLayer::Tray);
        const float top = BoardMetrics::SLOT_HEIGHT + SKEWER_HEIGHT / 2;
        // The touch box spans -0.45 to 1.02, which leaves out the dish point at -0.7. It is meant
        // for input and is smaller than the box TrayBounds reports.
        const float bottom = TRAY_BODY_Y - 0.25f;
        col->SetSize({TrayWidth(type) + TRAY_SIDE_ROOM, top - bottom});
        // The box is not symmetric around the origin, so its centre moves up to 0.285.
        col->SetOffset({0, (top + bottom) / 2});
        parts.col = col;
        parts.highlight = AddGlow(type, root);
        parts.mergeEffect = AddMergeSparkle(type, root);
        // Passed as a template and not as an object, so the controller can make skewers when it
        // needs them.
        parts.skewerTemplate = SkewerTemplate();
        parts.itemDataSo = items;
        parts.dishPoint = dishPoint;
        parts.dishTemplate = DishTemplate();
        // Comes last, because the controller must receive a complete set and parts is moved from
        // here.
        tray->SetParts(std::move(parts));
        return root;
    };
}

Template MergeDishTemplate() {
    return [](Transform* parent) {
        GameObject* root = Engine::Current().CreateObject("DishMerge", parent);
        auto* controller = root->AddComponent<DishMergeController>();
        // Only the picture is scaled; the sparks hang on the root and keep their own size.
        GameObject* picture = Child("Picture", root, {}, MERGE_DISH_SCALE);
        AddSprite(picture, "tray/merge_dish", SortLayer::Board, MERGE_DISH_ORDER);
        controller->SetEffect(AddSparks(root));
        return root;
    };
}

Template BackgroundTemplate(float orthographicSize) {
    return [orthographicSize](Transform* parent) {
        GameObject* root = Engine::Current().CreateObject("Background", parent);
        const Sprite* sprite = Sprite::Find("board/background");
        // Without the sprite a height of 1 stands in, so the scale stays finite.
        const float height = sprite ? sprite->WorldSize().y : 1;
        // One scale for both axes keeps the art's proportions: a picture 19.2 units tall and a
        // half height of 4.8 give 0.5. BoardCamera replaces it with a scale per axis when it is
        // given this object.
        const float scale = 2 * orthographicSize / height;
        root->GetTransform().SetLocalScale({scale, scale, 1});
        auto* renderer = root->AddComponent<SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingLayer(SortLayer::Default);
        return root;
    };
}

}  // namespace scenes
