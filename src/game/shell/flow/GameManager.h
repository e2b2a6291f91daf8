#pragma once

#include <functional>
#include <memory>

#include "core/Configs.h"
#include "core/Singleton.h"
#include "game/shell/flow/LoadingController.h"
#include "game/shell/flow/NoInternetView.h"
#include "platform/Engine.h"
#include "platform/routine/Routine.h"

// The one object that switches scenes, kept across scene loads. It applies the app's frame
// settings, counts the run's level starts for advert pacing, and checks the internet every half
// second of real time once the loading screen has handed over.
class GameManager : public Singleton<GameManager> {
  public:
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr float CHECK_INTERVAL = 0.5f;
    static constexpr const char* CHECK_INTERNET_KEY = "enable_check_internet";

    // Level starts from the home Play button and the daily task's Go button this run.
    static inline int StartLevelCount = 0;
    // Starts a level as the home Play button does: the second start of the run goes through an
    // interstitial first, whatever its answer. Hearts are the caller's to check.
    static void StartLevel();
    static Configs::SCENE_INDEX CurrentScene() { return _currentScene; }
    static void SetCurrentScene(Configs::SCENE_INDEX scene) { _currentScene = scene; }

    void SetParts(NoInternetView* noInternetView);
    LoadingController* Loading() const { return _loading.Get(); }
    void SetLoading(LoadingController* loading);
    NoInternetView* GetNoInternetView() const { return _noInternetView.Get(); }

    void LoadScene(Configs::SCENE_INDEX scene, std::function<void()> callback = {});
    std::shared_ptr<engine::AsyncOperation> LoadSceneAsync(Configs::SCENE_INDEX scene,
                                                           bool allowSceneActivation);
    void StartCheckConnection();
    static bool CheckInternetConnection();
    bool IsCheckingConnection() const { return _checking; }

    void Awake() override;
    void OnApplicationPause(bool paused) override;

  private:
    engine::Routine LoadRoutine(Configs::SCENE_INDEX scene, std::function<void()> callback);
    engine::Routine CheckConnectionLoop();

    static inline Configs::SCENE_INDEX _currentScene = Configs::SCENE_INDEX::LOAD;
    engine::Ref<LoadingController> _loading;
    engine::Ref<NoInternetView> _noInternetView;
    bool _checking = false;
};
