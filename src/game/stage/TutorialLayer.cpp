/*
 * Builds the tutorial canvas in code: four shade panels, a spotlight edge, a hand and one
 * introduction per booster. The panels, edge and hand go to MaskInvertManager, while each
 * introduction joins its own nodes with the matching buttons of the booster bar and hands them to
 * a BoosterTutorial. The bar must be filled in before this runs, since its pointers are copied
 * here. Booster numbers start at 1, so tables and buttons are read at n - 1.
 */
#include "game/stage/TutorialLayer.h"

#include <string>

#include "game/shell/TemplateBuilder.h"
#include "game/shell/widgets/GameButton.h"
#include "game/shell/widgets/UIScaler.h"
#include "game/stage/BoosterDataSO.h"
#include "game/stage/BoosterTutorial.h"
#include "game/stage/BoosterUIManager.h"
#include "game/stage/MaskInvertManager.h"
#include "game/stage/UITarget.h"
#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITween.h"

using namespace engine;
using build::CENTER;

namespace {

// Over the board's display and the booster bar (10), under booster 4's hints (60) and the
// popups (100).
constexpr int LAYER_ORDER = 50;
constexpr Color SHADE{0.149f, 0.275f, 0.325f, 0.78f};  // night blue
constexpr Color INTRO_SHADE{0.149f, 0.275f, 0.325f, 0.6f};
constexpr Vec2 ICON_SIZE{250, 262};
constexpr Vec2 HAND_SIZE{110, 128};
// The hand's picture hangs above the point it shows, its finger pointing down at it.
constexpr Vec2 HAND_OFFSET{40, 150};
constexpr float HAND_BOB = 22;
constexpr float HAND_BOB_TIME = 0.45f;

// This table and the two below share one order, and each needs an entry for every booster up to
// BOOSTER_COUNT. Booster 3, for example, gets the time icon, ACTIVE_BOOSTER3 and a delay of 10 s.
constexpr const char* ICONS[] = {"boosters/merge", "boosters/regroup", "boosters/time",
                                 "boosters/clear"};
constexpr EventManager::EVENT_TYPE EVENTS[] = {
    EventManager::EVENT_TYPE::ACTIVE_BOOSTER1, EventManager::EVENT_TYPE::ACTIVE_BOOSTER2,
    EventManager::EVENT_TYPE::ACTIVE_BOOSTER3, EventManager::EVENT_TYPE::ACTIVE_BOOSTER4};
// Seconds of play before each introduction: the time reset waits until the clock has run a
// little.
constexpr int DELAYS[] = {5, 5, 10, 5};

// With anchors along a whole edge and a zero size delta, the panel is as long as that edge but has
// no thickness, so it covers nothing until it is given a size.
RectTransform* Panel(const std::string& name, GameObject* root, Vec2 anchorMin, Vec2 anchorMax,
                     Vec2 pivot) {
    GameObject* o = Engine::Current().CreateObject(name, &root->GetTransform());
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    o->AddComponent<Image>()->SetColor(SHADE);
    return rect;
}

// A finger pointing down at a point, bobbing.
RectTransform* Pointer(const std::string& name, GameObject* root) {
    // The empty node marks the point and can be moved freely, because the bobbing runs on the
    // child picture, between 150 and 172 above it.
    RectTransform* node = build::Node(name, root, CENTER, {}, {0, 0});
    Image* hand = build::AddImage("Picture", &node->GetGameObject(), "ui/hand", CENTER, HAND_OFFSET,
                                  HAND_SIZE);
    // The picture lies close to what the player should press, so it must not catch the press
    // itself.
    hand->SetRaycastTarget(false);
    hand->GetTransform().SetRotation(200);
    Tween::DoAnchorPosY(hand->GetRectTransform(), HAND_OFFSET.y + HAND_BOB, HAND_BOB_TIME)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
    node->GetGameObject().SetActive(false);
    return node;
}

// A label above the booster bar, read over the spotlight.
GameObject* Caption(const std::string& name, GameObject* root, const std::string& text) {
    Image* panel = build::Sliced(
        build::AddImage(name, root, "ui/panel", build::BOTTOM, {0, 360}, {760, 90}), 30);
    panel->SetRaycastTarget(false);
    build::AddText("Label", &panel->GetGameObject(), text, 44, build::BROWN, CENTER, {}, {720, 70});
    panel->GetGameObject().SetActive(false);
    return &panel->GetGameObject();
}

void BuildIntroduction(GameObject* root, const BoosterBar& bar, const BoosterDataSO* boosterData,
                       int n) {
    const std::string number = std::to_string(n);
    // A node without a picture that repeats the bar button's place and size inside this canvas, to
    // serve as the tutorial's target.
    RectTransform* target = build::Node("Target" + number, root, build::BOTTOM,
                                        BoosterButtonCentre(n), BoosterButtonSize());
    // Without the table, the caption for boosters 1 to 3 reads "Tap booster to use it!".
    const std::string name = boosterData ? boosterData->Booster(n).name : "booster";

    RectTransform* node = build::Fill("BoosterTutorial" + number, root);
    GameObject* object = &node->GetGameObject();
    auto* group = object->AddComponent<CanvasGroup>();
    // The introduction starts unseen. This one alpha covers the background, title, name and icon
    // together, since they all sit on or under this object.
    group->SetAlpha(0);
    Image* bg = object->AddComponent<Image>();
    bg->SetColor(INTRO_SHADE);
    bg->SetRaycastTarget(false);
    build::Outlined(build::AddText("Title", object, "New booster!", 84, Color::White(), CENTER,
                                   {0, 330}, {900, 110}),
                    6);
    build::Outlined(
        build::AddText("Name", object, name, 64, Color::White(), CENTER, {0, 230}, {900, 90}), 5);
    Image* icon = build::AddImage("Icon", object, "ui/button_round_yellow", CENTER, {}, ICON_SIZE);
    icon->SetRaycastTarget(false);
    // At 62 % of the button behind it, the picture measures about 155 by 162.
    build::AddImage("Picture", &icon->GetGameObject(), ICONS[n - 1], CENTER, {0, 10},
                    ICON_SIZE * 0.62f)
        ->SetRaycastTarget(false);

    // The pointer, like the caption made below, hangs from the root and not from the introduction,
    // so the group's alpha does not fade it.
    GameObject* pointer = &Pointer("Pointer" + number, root)->GetGameObject();
    // Booster 4's own hint already waits hidden in the bar; the others get theirs here.
    GameObject* caption = n == 4 ? bar.tutBooster4First
                                 : Caption("Caption" + number, root, "Tap " + name + " to use it!");

    BoosterTutorial::Parts parts;
    parts.canvasGroup = group;
    parts.target = target;
    parts.eventType = EVENTS[n - 1];
    parts.icon = &icon->GetRectTransform();
    parts.dataKey = "Tutorial_Booster" + number + "_Complete";
    parts.focus = true;
    parts.onUIBooster = bar.buttons[n - 1].on;
    parts.offUIBooster = bar.buttons[n - 1].off;
    parts.button = bar.buttons[n - 1].button;
    parts.uiInstanteFocus = pointer;
    parts.delay = DELAYS[n - 1];
    parts.bg = bg;
    parts.activeRaycastTarget = true;
    parts.caption = caption;
    parts.closeWhenArmed = n == 4;
    BoosterTutorial* tutorial =
        n == 3 ? object->AddComponent<Booster3Tutorial>() : object->AddComponent<BoosterTutorial>();
    tutorial->SetParts(parts);
    // Relies on the boosters' tutorial kinds following one another in UITargetType: booster 3 gets
    // Item1Tutorial + 2. It must sit on the same object as the BoosterTutorial, because
    // TutorialManager looks for that component on the anchor it finds.
    object->AddComponent<UITarget>(
        static_cast<UITargetType>(static_cast<int>(UITargetType::Item1Tutorial) + n - 1), true);
}

}  // namespace

void BuildTutorialLayer(const BoosterBar& bar, const BoosterDataSO* boosterData) {
    GameObject* canvasObject = Engine::Current().CreateObject("TutorialCanvas");
    canvasObject->AddComponent<Canvas>()->SetSortingOrder(LAYER_ORDER);
    canvasObject->AddComponent<CanvasScaler>();
    canvasObject->AddComponent<UIScaler>();
    GameObject* root = &build::Fill("Tutorial", canvasObject)->GetGameObject();
    // Each pivot lies on the panel's own screen edge, so a size set later grows it inward: MaskUp
    // downward, MaskLeft to the right.
    RectTransform* up = Panel("MaskUp", root, {0, 1}, {1, 1}, {0.5f, 1});
    RectTransform* down = Panel("MaskDown", root, {0, 0}, {1, 0}, {0.5f, 0});
    RectTransform* left = Panel("MaskLeft", root, {0, 0}, {0, 1}, {0, 0.5f});
    RectTransform* right = Panel("MaskRight", root, {1, 0}, {1, 1}, {1, 0.5f});
    Image* edge = build::AddImage("MaskEdge", root, "ui/spotlight", CENTER, {}, {0, 0});
    edge->SetColor(SHADE);
    edge->SetRaycastTarget(false);
    for (int n = 1; n <= BoosterUIManager::BOOSTER_COUNT; ++n)
        BuildIntroduction(root, bar, boosterData, n);
    RectTransform* hand = Pointer("Hand", root);
    // Added last, because it takes the panels, hand and edge made above.
    root->AddComponent<MaskInvertManager>()->SetParts(up, down, left, right, hand, edge);
}
