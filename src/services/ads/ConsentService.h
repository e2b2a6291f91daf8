#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HalvaneSDK {

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    // Test settings: behave as for a user in the European Economic Area on these devices.
    bool debugGeographyEea = false;
    std::vector<std::string> testDeviceIds;
};

// The consent service. Answers come on the main thread: nothing on success, else the error.
class ConsentService {
  public:
    using Answer = std::function<void(std::optional<std::string> error)>;

    virtual ~ConsentService() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                          Answer answer) = 0;
    // Shows the form when the service needs one; answers once it was dismissed or not needed.
    virtual void LoadAndShowConsentFormIfRequired(Answer answer) = 0;
    virtual bool CanRequestAds() const = 0;
};

// How the local consent service behaves: `updateError` makes the information update fail,
// `formError` the form.
struct LocalConsentOptions {
    bool formRequired = false;
    bool granted = true;
    std::optional<std::string> updateError;
    std::optional<std::string> formError;
};

// The consent service on this machine. No form is needed unless `formRequired`; a form, when
// needed, is answered at once with the player's choice `granted`.
class LocalConsent final : public ConsentService {
  public:
    using Options = LocalConsentOptions;

    explicit LocalConsent(Options options = {}) : _options(std::move(options)) {}

    void RequestConsentInfoUpdate(const ConsentRequestParameters& parameters,
                                  Answer answer) override;
    void LoadAndShowConsentFormIfRequired(Answer answer) override;
    bool CanRequestAds() const override;

    int FormsShown() const { return _formsShown; }
    const ConsentRequestParameters& LastParameters() const { return _parameters; }

  private:
    Options _options;
    ConsentRequestParameters _parameters;
    bool _updated = false;
    bool _answeredForm = false;
    int _formsShown = 0;
};

ConsentService& Consent();
// Null installs a fresh LocalConsent with its defaults.
void SetConsent(std::unique_ptr<ConsentService> service);

}  // namespace HalvaneSDK
