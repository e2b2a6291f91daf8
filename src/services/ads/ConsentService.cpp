/*
 * Holds the process's consent service and the local one, which gives each answer before the
 * requesting call returns. The update must succeed first: it sets the flag that both the form and
 * CanRequestAds depend on.
 */
#include "services/ads/ConsentService.h"

#include "services/HV_Utils.h"

namespace HalvaneSDK {
namespace {

std::unique_ptr<ConsentService>& Slot() {
    static std::unique_ptr<ConsentService> service = std::make_unique<LocalConsent>();
    return service;
}

}  // namespace

void LocalConsent::RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                            Answer answer) {
    _parameters = parameters;
    // With an update error set this stays false, so no form is counted and adverts may not be
    // requested.
    _updated = !_options.updateError;
    answer(_options.updateError);
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Answer answer) {
    if (_updated && _options.formRequired) {
        ++_formsShown;
        _answeredForm = true;
        HV_Utils::Log(_options.granted ? "consent form: the player agreed"
                                       : "consent form: the player declined");
    }
    // A form error is reported even if the form was skipped or has just been counted as answered.
    answer(_options.formError);
}

// Without a form nothing was asked, and adverts may be requested.
bool LocalConsent::CanRequestAds() const {
    if (!_updated) return false;
    // With formRequired true and granted false, this is false both before and after the form; with
    // granted true it turns true once the form is answered.
    return !_options.formRequired || (_answeredForm && _options.granted);
}

ConsentService& Consent() {
    return *Slot();
}

void SetConsent(std::unique_ptr<ConsentService> service) {
    Slot() = service ? std::move(service) : std::make_unique<LocalConsent>();
}

}  // namespace HalvaneSDK
