#include "services/MediationManager.h"

namespace HalvaneSDK {

void MediationManager::ShowInterstitials(bool /*isResume*/, const Callback& callBack,
                                         bool /*isSkipLevel*/) {
    if (callBack) callBack(false);
}

void MediationManager::ShowRewarded(const Callback& callBack) {
    if (callBack) callBack(true);
}

void MediationManager::ShowBanner(bool /*isEnable*/) {}

void MediationManager::ShowMrec(bool /*isEnable*/) {}

void MediationManager::Awake() {
    engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
}

}  // namespace HalvaneSDK
