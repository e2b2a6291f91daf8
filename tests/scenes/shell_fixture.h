/*
 * Runs the whole app inside a test and lets the test act as its player. The constructor puts the
 * process-wide services into a known state and registers the scenes on engine_, but starts none: a
 * test first writes the profile it wants, then calls StartApp or loads scene 0 itself. From there
 * time moves through Frame, which Seconds, SecondsUntil, Press and PressKey all call, so a test
 * decides how many steps lie between an action and its check.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>

#include "core/Configs.h"
#include "game/shell/ResourceTable.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/GameplayScene.h"
#include "scenes/HomeScene.h"
#include "scenes/LoadingScene.h"
#include "services/CloudServicesManager.h"
#include "services/EventSink.h"
#include "services/MediationManager.h"
#include "services/MemoryEventSink.h"
#include "services/RemoteConfigService.h"
#include "services/SDKManager.h"

// A run of the app with its three real scenes on a fresh in-memory profile, stepped at 60
// frames a second with no window, and a pointer that presses buttons where they are drawn.
class ShellTest : public testing::Test {
  protected:
    static constexpr float kFrame = 1.f / 60;
    using Scene = Configs::SCENE_INDEX;

    // The store, the sinks and the level count are process-wide, so whatever an earlier test left
    // in them is replaced before any scene is built.
    ShellTest() {
        HalvaneSDK::CloudServicesManager::ResetQuit();
        HalvaneSDK::SDKManager::ResetQuit();
        HalvaneSDK::MediationManager::ResetQuit();
        engine::SetStore(nullptr);
        auto analytics = std::make_unique<HalvaneSDK::MemoryEventSink>();
        // Taken before the move gives ownership away; a test that installs another sink must not
        // use analytics_ afterwards.
        analytics_ = analytics.get();
        HalvaneSDK::SetAnalytics(std::move(analytics));
        HalvaneSDK::SetAttribution(std::make_unique<HalvaneSDK::MemoryEventSink>());
        auto remote = std::make_unique<HalvaneSDK::MemoryRemoteConfig>();
        remote->SetServerValues({{"enable_check_internet", true},
                                 {"show_banner", true},
                                 {"show_banner_home", true},
                                 {"Show_Inter_retry_inlevel", false}});
        HalvaneSDK::SetRemoteConfig(std::move(remote));
        engine::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        RegisterResources();
        GameManager::StartLevelCount = 0;
        GameManager::SetCurrentScene(Scene::LOAD);
        engine_.GetOrAddSystem<engine::Input>();
        engine_.GetOrAddSystem<engine::Physics2D>();
        engine_.GetOrAddSystem<engine::AudioSystem>().Open(true);
        // Pointer positions written out in tests are pixels of this 540 × 960 screen.
        engine_.GetOrAddSystem<engine::RenderSystem>().SetRenderer(
            std::make_unique<engine::NullRenderer>(engine::PixelSize{540, 960}));
        // The indices must equal the Scene values, because SecondsUntil compares the active index
        // with the cast enum.
        engine_.RegisterScene(0, "load", scenes::BuildLoadingScene);
        engine_.RegisterScene(1, "home", scenes::BuildHomeScene);
        engine_.RegisterScene(2, "gameplay", scenes::BuildGameplayScene);
    }
    // This body runs before engine_ is destroyed, so the override and the store are already reset
    // when the scenes go.
    ~ShellTest() override {
        engine::SetReachabilityOverride(std::nullopt);
        engine::SetStore(nullptr);
    }

    void Frame() { engine_.Step(kFrame); }
    void Seconds(float s) {
        // Rounded to the nearest frame: 0.55 s makes 33.5 before the cut, so 33 steps.
        for (int i = static_cast<int>(s * 60 + 0.5f); i > 0; --i) Frame();
    }
    int ActiveScene() { return engine_.ActiveScene().Index(); }
    // Seconds of game time until the scene is active; a negative number when it never came.
    float SecondsUntil(Scene scene, float limit = 20) {
        // A frame is stepped before the first look, so a scene that is already active gives 1/60,
        // still above 0. The default limit allows 1200 frames.
        for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
            Frame();
            if (ActiveScene() == static_cast<int>(scene)) return frame * kFrame;
        }
        return -1;
    }
    // Starts the app and waits until the loading screen has handed over.
    void StartApp(Scene expected) {
        engine_.LoadScene(0);
        ASSERT_GT(SecondsUntil(expected), 0);
        Seconds(1);
    }

    // The first active button of that name in the scene (or under `root`).
    GameButton* Button(std::string_view name, engine::GameObject* root = nullptr) {
        std::vector<GameButton*> buttons = root ? root->GetComponentsInChildren<GameButton>()
                                                : engine_.FindObjectsOfType<GameButton>();
        for (GameButton* button : buttons)
            if (button->GetGameObject().Name() == name) return button;
        return nullptr;
    }
    // A press and release over the button's centre, a few frames apart, as a finger would.
    void Press(GameButton* button) {
        // ASSERT returns from this function, so a button that was not found is reported here and
        // not dereferenced below.
        ASSERT_NE(button, nullptr);
        auto* rect = button->GetGameObject().GetComponent<engine::RectTransform>();
        // Input takes screen pixels while the rect is in canvas units, hence the conversion
        // through the root canvas.
        const engine::Vec2 at =
            rect->GetCanvas()->RootCanvas().CanvasToScreen(rect->CanvasRect().Center());
        engine::Input::InjectPointerDown(at);
        Frame();
        Frame();
        engine::Input::InjectPointerUp(at);
        Frame();
        Frame();
    }
    void PressKey(engine::Key key) {
        engine::Input::InjectKeyDown(key);
        Frame();
        engine::Input::InjectKeyUp(key);
        Frame();
    }
    // Empty both when there is no manager and when no popup is open; otherwise the object's full
    // name, such as "Quit(Clone)".
    std::string TopPopup() {
        UIManager* ui = UIManager::Instance();
        engine::GameObject* popup = ui ? ui->GetCurrentPopup() : nullptr;
        return popup ? popup->Name() : "";
    }

    engine::Engine engine_;
    HalvaneSDK::MemoryEventSink* analytics_ = nullptr;
};
