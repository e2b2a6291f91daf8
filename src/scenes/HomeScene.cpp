/*
 * Builds the home screen: a street drawn with world sprites and skeletons, and a canvas of buttons
 * over it. Street stacks its pieces by sorting order within one layer, so the cook stands between
 * the back and front of the stall and the customers appear in front of the counter. HomeCanvas
 * creates the widgets through small helpers that fill one HomeController::Parts record, which goes
 * to the controller once it is complete. BuildHomeScene makes the service objects first and the
 * assets manager before the street, and adds the popups last.
 */
#include "scenes/HomeScene.h"

#include <string>
#include <vector>

#include "game/cosmetics/AssetsManager.h"
#include "game/cosmetics/AvatarDataSO.h"
#include "game/cosmetics/CharacterAnimation.h"
#include "game/progression/HeartCoinUI.h"
#include "game/progression/UIConditionController.h"
#include "game/shell/GameLayers.h"
#include "game/shell/SFXManager.h"
#include "game/shell/SkeletonManager.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/home/SmoothCameraDrag.h"
#include "game/shell/widgets/GameButton.h"
#include "game/shell/widgets/UIScaler.h"
#include "game/stage/ShipperQueueManager.h"
#include "game/stage/UITarget.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PopupLayer.h"
#include "scenes/ServiceObjects.h"

using namespace engine;

namespace scenes {
namespace {

// Both halves of the stall are placed at this point, so the back and the counter line up; the cook
// shares its x.
constexpr Vec3 STALL{-0.8f, 0, 0};
constexpr Vec3 COOK{-0.8f, -2.3f, 0};
constexpr int QUEUE_LENGTH = 5;
// Where the customers stand, the step between them and where the served one walks off to.
constexpr Vec2 QUEUE_START{2.4f, -4.9f};
constexpr Vec2 QUEUE_SPACE{3.1f, 0.1f};
constexpr Vec2 WALK_POINT{-15.5f, -5.6f};
constexpr float CUSTOMER_SCALE = 0.9f;
constexpr float TOP_BAR_HEIGHT = 130;
constexpr float TOP_BAR_Y = 45;

SpriteRenderer* WorldSprite(Scene& scene, const char* name, const char* sprite, Vec3 at,
                            int order) {
    GameObject* o = scene.CreateObject(name);
    o->GetTransform().SetPosition(at);
    return build::AddSprite(o, sprite, SortLayer::Default, order);
}

void Cook(Scene& scene) {
    GameObject* o = scene.CreateObject("Cook");
    o->GetTransform().SetPosition(COOK);
    auto* anim = o->AddComponent<SkeletonAnimation>();
    anim->SetSortingLayer(SortLayer::Default);
    // Between the stall's back at 1 and its front at 3; a value outside that range would put the
    // cook behind the stall or before the counter.
    anim->SetSortingOrder(2);
    anim->SetStartingAnimation("idle", true);
    anim->SetSkeletonData(SkeletonData::Find("cook"));
    anim->SetPoseRate(SkeletonPlayer::DECORATIVE_POSE_RATE);
    o->AddComponent<CharacterAnimation>();
    o->AddComponent<SkeletonManager>(anim);
}

// Odd looks wear skin1 and even ones skin2, so neighbours in the queue differ. No position is set
// here: the queue manager receives the standing points in Queue.
SkeletonManager* Customer(Scene& scene, const std::string& name, int look, int order) {
    GameObject* o = scene.CreateObject(name);
    // The customers face the stall on their left.
    o->GetTransform().SetLocalScale({-CUSTOMER_SCALE, CUSTOMER_SCALE, 1});
    auto* anim = o->AddComponent<SkeletonAnimation>();
    anim->SetSortingLayer(SortLayer::Default);
    anim->SetSortingOrder(order);
    anim->SetInitialSkin(look % 2 ? "skin1" : "skin2");
    anim->SetStartingAnimation("idle", true);
    anim->SetSkeletonData(SkeletonData::Find("customer"));
    anim->SetPoseRate(SkeletonPlayer::DECORATIVE_POSE_RATE);
    return o->AddComponent<SkeletonManager>(anim);
}

// Sorting orders run 20, 18, 16, 14, 12 from the first customer to the fifth, so a customer is
// drawn over the ones created after it, and all stay above the counter's 3. The served customer
// gets 22 and is drawn in front of the whole queue.
void Queue(Scene& scene) {
    std::vector<SkeletonManager*> queue;
    queue.reserve(QUEUE_LENGTH);
    for (int i = 0; i < QUEUE_LENGTH; ++i)
        queue.push_back(Customer(scene, "Customer " + std::to_string(i + 1), i, 20 - 2 * i));
    SkeletonManager* walker = Customer(scene, "Served Customer", QUEUE_LENGTH, 22);
    auto* manager = scene.CreateObject("ShipperQueue")->AddComponent<ShipperQueueManager>();
    // "LEVEL N" is on the Play button here, so the queue shows no level of its own.
    manager->SetParts(nullptr, std::move(queue), walker);
    manager->SetPoints(QUEUE_START, QUEUE_SPACE, WALK_POINT);
}

void Street(Scene& scene) {
    GameObject* rig = scene.CreateObject("Main Camera");
    rig->GetTransform().SetPosition({0, 0, -10});
    auto* camera = rig->AddComponent<Camera>();
    camera->SetOrthographicSize(HOME_VIEW_SIZE);
    camera->SetBackgroundColor(Color::Hex(0x264653));
    SpriteRenderer* street = WorldSprite(scene, "Street", "home/street", {0, 0, 0}, 0);
    rig->AddComponent<SmoothCameraDrag>()->SetTargetSprite(street);
    WorldSprite(scene, "Stall", "home/stall_back", STALL, 1);
    Cook(scene);
    WorldSprite(scene, "Counter", "home/stall_front", STALL, 3);
    Queue(scene);
}

// ---- Canvas

GameButton* SideButton(GameObject* canvas, const char* name, const char* icon, const char* label,
                       Vec2 anchor, Vec2 at) {
    // The label hangs from the button's bottom edge and is wider than the button, 240 against 170,
    // which leaves room for longer words; as the button's child it moves with it.
    GameButton* button =
        build::AddIconButton(name, canvas, "ui/button_round", icon, anchor, at, {170, 180});
    build::Outlined(build::AddText("Label", &button->GetGameObject(), label, 34, Color::White(),
                                   build::BOTTOM, {0, -30}, {240, 50}),
                    4);
    return button;
}

// The markers telling the player something waits behind a side button.
void AddBadges(HomeController::Parts& parts) {
    // The daily, gift, task and outfit buttons are dereferenced here, so those four must already
    // be in the parts.
    AddBadge<DailyNotifyCondition>(&parts.dailyBtn->GetGameObject());
    AddBadge<DailyRewardCondition>(&parts.dailyRewardBtn->GetGameObject());
    AddBadge<DailyTaskCondition>(&parts.dailyTaskBtn->GetGameObject());
    // The outfit badge gets one flat list with the skins of all the slots. The list holds pointers
    // into the shipped data, which must therefore live at least as long as the badge uses them.
    std::vector<const SkinDataSO*> skins;
    for (const OutfitAssets& slot : AssetsManager::Shipped())
        for (const SkinDataSO& skin : slot.SkinData()) skins.push_back(&skin);
    AddBadge<OutfitCondition>(&parts.outfitBtn->GetGameObject())->SetSkins(std::move(skins));
}

// The game's heart and coin bar across the top; between its pills the player's avatar (the way
// to the profile) with the name, and the settings.
void TopBar(GameObject* canvas, HomeController::Parts& parts) {
    GameObject* bar =
        Engine::Current().Instantiate(HeartCoinUITemplate(TOP_BAR_HEIGHT), &canvas->GetTransform());
    bar->GetComponent<RectTransform>()->SetAnchoredPosition({0, -TOP_BAR_Y});
    Image* face =
        build::AddImage("Profile", bar, "ui/button_round", build::CENTER, {-250, 0}, {140, 150});
    parts.profileBtn = face->GetGameObject().AddComponent<GameButton>();
    Image* avatar = build::AddImage("Avatar", &face->GetGameObject(), "avatars/avatar_00",
                                    build::CENTER, {0, 6}, {118, 118});
    // Keeps the picture, which lies over the profile button, out of hit tests, so a tap lands on
    // the button's own image.
    avatar->SetRaycastTarget(false);
    Text* name = build::Outlined(
        build::AddText("UserName", bar, "", 40, Color::White(), build::CENTER, {5, 0}, {330, 90}),
        4);
    // The name box spans x -160 to 170 and the settings button starts at 185. A long name
    // therefore stays on one line and shrinks to fit, instead of wrapping or running into the
    // button.
    name->SetWrap(false);
    name->SetShrinkToFit(true);
    bar->GetComponent<HeartCoinUI>()->SetProfile(avatar, name, &AvatarDataSO::Shipped());
    parts.settingBtn = build::AddIconButton("Setting", bar, "ui/button_round", "icons/settings",
                                            build::CENTER, {255, 0}, {140, 150});
    // The coin pill comes out of the bar's template, so it is found by its object name. If the
    // template renames it, parts.coinBtn is not assigned here and the coin target is not added.
    for (RectTransform* rect : bar->GetComponentsInChildren<RectTransform>())
        if (rect->GetGameObject().Name() == "Coins") {
            parts.coinBtn = rect->GetGameObject().AddComponent<GameButton>();
            rect->GetGameObject().AddComponent<UITarget>(UITargetType::Coin);
        }
}

void HomeCanvas(Scene& scene) {
    GameObject* canvas = scene.CreateObject("HomeUI");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<UIScaler>();
    HomeController::Parts parts;
    TopBar(canvas, parts);
    // Buttons in a column are 250 apart and 180 high, which leaves 70 for the label under each.
    parts.dailyBtn = SideButton(canvas, "Daily", "icons/daily", "Daily", {0, 1}, {110, -340});
    parts.dailyRewardBtn =
        SideButton(canvas, "DailyReward", "icons/gift", "Gifts", {0, 1}, {110, -590});
    parts.dailyTaskBtn =
        SideButton(canvas, "DailyTask", "icons/tasks", "Tasks", {0, 1}, {110, -840});
    parts.outfitBtn = SideButton(canvas, "Outfit", "icons/outfit", "Outfits", {1, 1}, {-110, -340});
    parts.galleryBtn =
        SideButton(canvas, "Gallery", "icons/gallery", "Gallery", {1, 1}, {-110, -590});
    AddBadges(parts);
    parts.playBtn = build::AddButton("Play", canvas, "ui/button_green", "LEVEL 1", build::BOTTOM,
                                     {0, 230}, {600, 210});
    // Picks up the label that AddButton made inside the button, so the controller receives the
    // text directly and need not search for it.
    parts.levelText = parts.playBtn->GetGameObject().GetComponentInChildren<Text>();
    parts.noticeText = build::Outlined(build::AddText("Notice", canvas, "", 46, Color::White(),
                                                      build::BOTTOM, {0, 400}, {1000, 80}),
                                       4);
    // Boosters and hearts won at home fly into Play, where they are spent.
    parts.playBtn->GetGameObject().AddComponent<UITarget>(UITargetType::Play);
    canvas->AddComponent<HomeController>()->SetParts(parts);
}

}  // namespace

void BuildHomeScene(Scene& scene) {
    BuildServiceObjects();
    scene.CreateObject("AssetsManager")
        ->AddComponent<AssetsManager>()
        ->SetOutfitAssets(AssetsManager::Shipped());
    Street(scene);
    scene.CreateObject("SFXManager")->AddComponent<SFXManager>();
    HomeCanvas(scene);
    BuildPopupLayer(scene);
}

}  // namespace scenes
