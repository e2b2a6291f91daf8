/*
 * Switches scenes and runs the work that must outlast them, on an object Awake keeps across loads.
 * LoadScene waits for a load to finish and then calls back, while LoadSceneAsync hands the load to
 * its caller, who decides when it activates. The connection check is a routine on the same object,
 * started once and polling from then on.
 */
#include "game/shell/flow/GameManager.h"

#include "game/progression/UserData.h"
#include "game/shell/SFXManager.h"
#include "game/shell/SceneFlow.h"
#include "game/shell/flow/LoadingController.h"
#include "game/shell/flow/NoInternetView.h"
#include "platform/net/Reachability.h"
#include "services/HV_Data.h"
#include "services/MediationManager.h"

using namespace engine;

void GameManager::Awake() {
    Singleton<GameManager>::Awake();
    // The base Awake may leave this object destroyed; stopping here keeps such a copy from
    // counting another session.
    if (IsDestroyed()) return;
    UserData::SetSessionCount(UserData::SessionCount() + 1);
    Time& time = Engine::Current().GetTime();
    time.SetTargetFrameRate(TARGET_FRAME_RATE);
    time.SetVSyncCount(0);
    time.SetMultiTouchEnabled(false);
    Engine::Current().DontDestroyOnLoad(GetGameObject());
}

void GameManager::StartLevel() {
    // The count is read before it is raised, so the first start sees 0 and the second sees 1, the
    // one that shows the interstitial. With no ads manager the second start loads directly.
    const int count = StartLevelCount++;
    auto* ads = HalvaneSDK::MediationManager::Instance();
    if (count == 1 && ads) {
        ads->ShowInterstitials(
            false, [](bool) { LoadGameScene(Configs::SCENE_INDEX::GAMEPLAY); }, false);
        return;
    }
    LoadGameScene(Configs::SCENE_INDEX::GAMEPLAY);
}

void GameManager::SetParts(NoInternetView* noInternetView) {
    _noInternetView = noInternetView;
}

void GameManager::SetLoading(LoadingController* loading) {
    _loading = loading;
}

void GameManager::LoadScene(Configs::SCENE_INDEX scene, std::function<void()> callback) {
    StartRoutine(LoadRoutine(scene, std::move(callback)));
}

Routine GameManager::LoadRoutine(Configs::SCENE_INDEX scene, std::function<void()> callback) {
    std::shared_ptr<AsyncOperation> load =
        Engine::Current().LoadSceneAsync(static_cast<int>(scene));
    load->SetAllowSceneActivation(true);
    while (!load->IsDone()) co_await Wait::NextFrame();
    // Set only after the load is done, so the callback already sees the new scene as current.
    _currentScene = scene;
    if (callback) callback();
}

std::shared_ptr<AsyncOperation> GameManager::LoadSceneAsync(Configs::SCENE_INDEX scene,
                                                            bool allowSceneActivation) {
    std::shared_ptr<AsyncOperation> load =
        Engine::Current().LoadSceneAsync(static_cast<int>(scene));
    load->SetAllowSceneActivation(allowSceneActivation);
    // Set at once, even when activation is held back and the old scene is still showing.
    _currentScene = scene;
    return load;
}

void GameManager::StartCheckConnection() {
    // _checking is not cleared again, so repeated calls cannot start a second loop.
    if (_checking || !HalvaneSDK::HV_Data::GetBoolData(CHECK_INTERNET_KEY)) return;
    _checking = true;
    StartRoutine(CheckConnectionLoop());
}

bool GameManager::CheckInternetConnection() {
    return InternetReachability() != NetworkReachability::NotReachable;
}

// Real time: the check goes on while the offline view holds the game still.
Routine GameManager::CheckConnectionLoop() {
    while (true) {
        co_await Wait::RealSeconds(CHECK_INTERVAL);
        if (!CheckInternetConnection())
            if (NoInternetView* view = _noInternetView.Get()) view->Show();
    }
}

// Out of sight the music stops with the frames, and starts again where it was.
void GameManager::OnApplicationPause(bool paused) {
    if (SFXManager* sound = SFXManager::Instance()) sound->PauseAudio(paused);
}
