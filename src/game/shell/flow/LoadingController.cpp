/*
 * Runs the loading screen: it loads the next scene in the background, moves the bar, then lets the
 * scene in and removes itself. Start registers with the GameManager, listens for the app-open
 * advert closing and starts Progress, which holds the scene back until HandOver. A closed advert
 * cuts the wait short through ForceLoading, so two paths lead to HandOver and _handedOver lets
 * only the first act. The template at the end builds the screen and wires its parts.
 */
#include "game/shell/flow/LoadingController.h"

#include <algorithm>

#include "game/progression/CommonData.h"
#include "game/progression/UserData.h"
#include "game/shell/SkeletonManager.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/widgets/UIScaler.h"
#include "platform/log/Log.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "services/SDKManager.h"
#include "services/ads/AppOpenAdManager.h"

using namespace engine;

void LoadingController::SetParts(Slider* progressBar, SkeletonGraphic* character) {
    _progressBar = progressBar;
    _character = character;
}

// The return type is deduced, so this definition must stay above MissingParts, which uses it.
auto LoadingController::PartList() {
    return std::tuple{MemberPart("_progressBar", &LoadingController::_progressBar),
                      MemberPart("_character", &LoadingController::_character)};
}

std::vector<std::string> LoadingController::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    return missing;
}

bool LoadingController::IsFirstLoading() {
    // A store without the key reads as 1, so a fresh install counts as the first loading.
    return Store().GetInt(IS_FIRST_LOADING_KEY, 1) > 0;
}

void LoadingController::SetIsFirstLoading(bool value) {
    Store().SetInt(IS_FIRST_LOADING_KEY, value ? 1 : 0);
}

bool LoadingController::IsLoadToGameplay() {
    return UserData::CurrentLevel() == 0 && CommonData::Heart() > 0;
}

void LoadingController::OnEnable() {
    if (!IsFirstLoading()) return;
    // Cleared before the event is sent, so later loadings, or the screen being enabled again, do
    // not send it twice.
    SetIsFirstLoading(false);
    if (auto* sdk = HalvaneSDK::SDKManager::Instance()) sdk->AddTrackingEvent("Loading_Success");
}

void LoadingController::Start() {
    if (GameManager* game = GameManager::Instance()) game->SetLoading(this);
    HalvaneSDK::AppOpenAdManager::OnAdClosed().Add({this, &LoadingController::ForceLoading});
    DressCharacter();
    _progress = StartRoutine(Progress());
}

// The loading screen always shows the first look, whatever the player wears.
void LoadingController::DressCharacter() {
    SkeletonGraphic* character = _character.Get();
    Skeleton* skeleton = character ? character->GetSkeleton() : nullptr;
    if (!skeleton) return;
    Skin mix{std::string(MIX_SKIN)};
    for (std::string_view name : DEFAULT_SKINS) {
        if (const Skin* part = skeleton->Data().FindSkin(std::string(name)))
            mix.AddSkin(*part);
        else
            LogWarning("the cook has no skin {}", name);
    }
    // The order matters: the slots return to their setup pose after the mixed skin is on, so they
    // show its parts, and the animation is applied last because that reset would otherwise undo
    // its pose until the next update.
    skeleton->SetSkin(mix);
    skeleton->SetSlotsToSetupPose();
    if (AnimationState* state = character->GetAnimationState()) state->Apply(*skeleton);
}

// Without a bar this reads 0 and SetBarValue does nothing, so the loading still runs to its end.
float LoadingController::BarValue() const {
    return _progressBar ? _progressBar->Value() : 0;
}

void LoadingController::SetBarValue(float value) {
    if (_progressBar) _progressBar->SetValue(value);
}

// One tween moves the bar at a time: a later step replaces the slow first fill.
TweenHandle LoadingController::TweenBar(float to, float duration) {
    _barTween.Kill();
    _barTween = Tween::To<float>(
        this, [this] { return BarValue(); }, [this](float v) { SetBarValue(v); }, to, duration);
    return _barTween;
}

// Fills the bar in three steps: a slow tween for at least SHORTEST_WAIT, a creep while the scene
// loads, and a quick finish before HandOver.
Routine LoadingController::Progress() {
    // Level 0 with one heart goes straight to gameplay; level 3, or level 0 with no hearts, goes
    // home.
    const auto target = UserData::CurrentLevel() > 0 || CommonData::Heart() <= 0
                            ? Configs::SCENE_INDEX::HOME
                            : Configs::SCENE_INDEX::GAMEPLAY;
    // Activation is held back, so the new scene cannot replace this screen before HandOver allows
    // it.
    if (GameManager* game = GameManager::Instance()) _async = game->LoadSceneAsync(target, false);
    SetBarValue(0);
    TweenBar(FIRST_FILL, FIRST_FILL_TIME);
    co_await Wait::Seconds(SHORTEST_WAIT);
    float timer = TIMER_START;
    // Without a GameManager there is no load to watch, and the loop ends only by the timer. The
    // timer also ends it when a load is slow; HandOver then allows activation and the load
    // finishes on its own.
    while (!_async || _async->Progress() < LOADED) {
        const float dt = Engine::Current().GetTime().DeltaTime();
        _barTween.Kill();
        // Each frame closes a share of the gap to LOADED, so the bar slows as it nears it. With dt
        // * CREEP_RATE at 0.1 and a gap of 0.5, it moves 0.05, then 0.045.
        SetBarValue(BarValue() + (LOADED - BarValue()) * dt * CREEP_RATE);
        timer += dt;
        if (timer >= TIMER_END) break;
        co_await Wait::NextFrame();
    }
    TweenBar(1, FINISH_TIME);
    co_await Wait::Seconds(FINISH_TIME);
    HandOver();
}

void LoadingController::OnDestroy() {
    // The event outlives this screen, so the handler must go with it or a later advert would call
    // a destroyed object.
    HalvaneSDK::AppOpenAdManager::OnAdClosed().Remove({this, &LoadingController::ForceLoading});
}

void LoadingController::ForceLoading() {
    if (_handedOver) return;
    // Progress is stopped first, so it can neither move the bar against the new tween nor hand
    // over by itself. The load's own progress is not waited for here.
    StopRoutine(_progress);
    TweenBar(1, FINISH_TIME).OnComplete([this] { HandOver(); });
}

void LoadingController::HandOver() {
    if (_handedOver) return;
    _handedOver = true;
    if (_async) _async->SetAllowSceneActivation(true);
    if (GameManager* game = GameManager::Instance()) game->StartCheckConnection();
    // The controller sits on the screen's root, so this takes the whole screen away; the
    // connection check lives on the GameManager and goes on.
    Engine::Current().Destroy(&GetGameObject());
}

namespace {

constexpr Vec2 BAR_SIZE{760, 64};

Slider* ProgressBar(GameObject* parent) {
    RectTransform* bar = build::Node("ProgressBar", parent, build::BOTTOM, {0, 300}, BAR_SIZE);
    GameObject* b = &bar->GetGameObject();
    build::Sliced(build::AddImage("Track", b, "ui/slider_track", build::CENTER, {}, BAR_SIZE), 30);
    // Insets of 10 leave 740 by 44 of the 760 by 64 track. The fill's border of 22 is half that
    // height, so its top and bottom corners just meet.
    RectTransform* area = build::Fill("FillArea", b, {10, 10}, {10, 10});
    RectTransform* fill = build::Fill("Fill", &area->GetGameObject());
    build::Sliced(fill->GetGameObject().AddComponent<Image>(), 22)->SetSprite("ui/slider_fill");
    auto* slider = b->AddComponent<Slider>();
    slider->SetFillRect(fill);
    // The bar only shows progress; the player cannot drag it.
    slider->SetInteractable(false);
    slider->SetValue(0);
    return slider;
}

SkeletonGraphic* Cook(GameObject* parent) {
    GameObject* cook =
        &build::Node("Cook", parent, build::CENTER, {0, -380}, {400, 500})->GetGameObject();
    // The 400 by 500 box is drawn at 600 by 750.
    cook->GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    auto* graphic = cook->AddComponent<SkeletonGraphic>();
    graphic->SetRaycastTarget(false);
    graphic->SetStartingAnimation("idle", true);
    graphic->SetSkeletonData(SkeletonData::Find("cook"));
    cook->AddComponent<SkeletonManager>(graphic);
    return graphic;
}

}  // namespace

Template LoadingScreenTemplate() {
    return [](Transform* parent) {
        GameObject* root = Engine::Current().CreateObject("LoadingScreen", parent);
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<UIScaler>();
        build::Fill("Background", root)
            ->GetGameObject()
            .AddComponent<Image>()
            ->SetSprite("loading/background");
        build::AddImage("Title", root, "loading/title", build::CENTER, {0, 520}, {940, 420});
        SkeletonGraphic* cook = Cook(root);
        Slider* bar = ProgressBar(root);
        build::AddText("Loading", root, "Loading...", 48, build::BROWN, build::BOTTOM, {0, 200},
                       {600, 70});
        // Added last, once the bar and the cook exist to be handed to it.
        root->AddComponent<LoadingController>()->SetParts(bar, cook);
        return root;
    };
}
