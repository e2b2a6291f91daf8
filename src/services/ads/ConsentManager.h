#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/object/Component.h"

namespace HalvaneSDK {

// Asks the consent service whether a form must be shown, shows it when needed, and then lets
// adverts go on, unless the player declined.
class ConsentManager : public engine::Component {
  public:
    using Action = std::function<void()>;

    static ConsentManager* Instance() { return _instance.Get(); }

    // Any action may be empty. `callback` runs once consent allows adverts: after an update
    // error, a form error, or when the service says adverts may be requested.
    void InitConsent(Action callback, Action pauseFunc, Action resumeFunc);

  protected:
    void Awake() override;

  private:
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnFormDismissed(const std::optional<std::string>& error);

    static inline engine::Ref<ConsentManager> _instance;
    Action _callback, _pauseFunc, _resumeFunc;
};

}  // namespace HalvaneSDK
