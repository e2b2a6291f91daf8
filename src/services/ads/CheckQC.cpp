/*
 * Decides once per run whether the advert services start. Awake seeds a stored switch and
 * subscribes to the remote-config signal; the first notification leads to the consent request, and
 * the settled consent leads to the switch being read. Only then are mediation and app-open adverts
 * started, so neither starts from here before consent has settled.
 */
#include "services/ads/CheckQC.h"

#include <fmt/format.h>

#include "platform/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "services/CloudServicesManager.h"
#include "services/HV_Data.h"
#include "services/HV_Utils.h"
#include "services/MediationManager.h"
#include "services/ServicesSettings.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/ConsentManager.h"

using HalvaneSDK::HV_Utils;

void CheckQC::Awake() {
    engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
    _instance = this;
    engine::KeyValueStore& store = engine::Store();
    // A first run seeds the switch from the build's settings.
    if (store.GetInt(REMOTE_CHECK_QC_KEY, 0) != 1) {
        const bool isEnableQC = HalvaneSDK::Settings().adsBeforeRemoteConfig;
        // Guarded by the marker key: once that holds 1, later launches keep the stored switch
        // instead of going back to the build's setting.
        store.SetInt(HIEN_QC_KEY, HV_Utils::BoolToInt(isEnableQC));
        store.SetInt(REMOTE_CHECK_QC_KEY, 1);
    }
    HalvaneSDK::CloudServicesManager::OnRemoteConfigFetched.Add(
        {this, &CheckQC::OnRemoteConfigFetched});
    _subscribed = true;
    _isAndroidPlatform = true;
}

void CheckQC::OnDestroy() {
    // After the first notification the handler has already removed itself, and the flag is false.
    if (_subscribed)
        HalvaneSDK::CloudServicesManager::OnRemoteConfigFetched.Remove(
            {this, &CheckQC::OnRemoteConfigFetched});
}

// Only the first notification counts, a failed fetch as much as a copy.
void CheckQC::OnRemoteConfigFetched(bool result) {
    // Unsubscribing before anything else makes this a one-time step, even when the consent manager
    // is absent and the method returns early.
    HalvaneSDK::CloudServicesManager::OnRemoteConfigFetched.Remove(
        {this, &CheckQC::OnRemoteConfigFetched});
    _subscribed = false;
    HV_Utils::Log(fmt::format("Check QC: remote config fetched, result {}", result));
    HalvaneSDK::ConsentManager* consent = HalvaneSDK::ConsentManager::Instance();
    if (!consent) {
        HV_Utils::Log("Check QC: no consent manager, adverts stay off", engine::LogLevel::Error);
        return;
    }
    // Consent can settle after this component is gone, so the callback checks the reference first.
    engine::Ref<CheckQC> self(this);
    consent->InitConsent(
        [self] {
            if (self) self->OnConsentSettled();
        },
        nullptr, nullptr);
}

void CheckQC::OnConsentSettled() {
    // The platform flag is true here, so the stored switch decides. It is read after consent, so a
    // value stored in the meantime counts.
    if (!_isAndroidPlatform || HalvaneSDK::HV_Data::GetBoolData(HIEN_QC_KEY)) {
        if (auto* mediation = HalvaneSDK::MediationManager::Instance())
            mediation->InitializeMediation();
        if (auto* appOpen = HalvaneSDK::AppOpenAdManager::Instance()) appOpen->InitAOA();
        HV_Utils::Log("Check QC Done, value t");
    } else {
        HV_Utils::Log("Check QC Done, value f");
    }
}
