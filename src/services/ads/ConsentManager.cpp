/*
 * Runs one consent round as a chain of callbacks: information update, then the form if required,
 * then the caller's action. The three actions wait in members between the steps, so a second
 * InitConsent before the first has settled replaces them. Each service callback checks that the
 * component still exists.
 */
#include "services/ads/ConsentManager.h"

#include "platform/Engine.h"
#include "services/HV_Utils.h"
#include "services/ServicesSettings.h"
#include "services/ads/ConsentService.h"

namespace HalvaneSDK {
namespace {

// Calling an empty std::function throws, so actions passed as nullptr are skipped here.
void Run(const ConsentManager::Action& action) {
    if (action) action();
}

}  // namespace

void ConsentManager::Awake() {
    _instance = this;
    engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
}

void ConsentManager::InitConsent(Action callback, Action pauseFunc, Action resumeFunc) {
    _callback = std::move(callback);
    _pauseFunc = std::move(pauseFunc);
    _resumeFunc = std::move(resumeFunc);
    ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    if (Settings().consentDebug) {
        parameters.debugGeographyEea = true;
        parameters.testDeviceIds = Settings().consentTestDeviceIds;
    }
    engine::Ref<ConsentManager> self(this);
    Consent().RequestConsentInfoUpdate(parameters, [self](std::optional<std::string> error) {
        if (self) self->OnConsentInfoUpdated(error);
    });
}

void ConsentManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    // A failed update lets adverts go on without a form; nothing was paused yet, so nothing is
    // resumed.
    if (error) {
        HV_Utils::Log("consent update failed: " + *error, engine::LogLevel::Warning);
        Run(_callback);
        return;
    }
    Run(_pauseFunc);
    engine::Ref<ConsentManager> self(this);
    Consent().LoadAndShowConsentFormIfRequired([self](std::optional<std::string> formError) {
        if (self) self->OnFormDismissed(formError);
    });
}

void ConsentManager::OnFormDismissed(const std::optional<std::string>& error) {
    // Resume comes before the outcome is examined, so a declined or failed form also ends the
    // pause.
    Run(_resumeFunc);
    if (error) HV_Utils::Log("consent form failed: " + *error, engine::LogLevel::Warning);
    // An error passes without asking CanRequestAds; only an error-free refusal withholds the
    // callback.
    if (error || Consent().CanRequestAds())
        Run(_callback);
    else
        HV_Utils::Log("consent declined: adverts stay off for this run");
}

}  // namespace HalvaneSDK
