#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/time/WallClock.h"

namespace HalvaneSDK {

// The one notification bridge of the run: asks for the right to post, registers the game's
// channel, and clears every notification whenever the app gains or loses focus. A second copy
// (in a later scene) removes its own object.
class MobileNotificationManager : public engine::Component {
  public:
    static constexpr const char* PERMISSION = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* CHANNEL_ID = "default_channel";

    static MobileNotificationManager* Ins() { return _ins.Get(); }

    // Schedules one notification on the game's channel.
    void SendNotification(const std::string& title, const std::string& body, engine::Ticks date);

  protected:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

  private:
    static inline engine::Ref<MobileNotificationManager> _ins;
};

}  // namespace HalvaneSDK
