/*
 * Sets up notifications once per run and passes the game's requests on to the installed
 * NotificationService. Awake has to register the channel before SendNotification is used, since
 * LocalNotifications drops anything sent on a channel it does not know.
 */
#include "services/notifications/MobileNotificationManager.h"

#include "platform/Engine.h"
#include "services/notifications/NotificationService.h"

namespace HalvaneSDK {

void MobileNotificationManager::Awake() {
    // A duplicate leaves before touching the service, so only the surviving copy asks for
    // permission and registers the channel.
    if (_ins && _ins.Get() != this) {
        engine::Engine::Current().Destroy(&GetGameObject());
        return;
    }
    _ins = this;
    engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
    NotificationService& service = Notifications();
    if (!service.HasPermission(PERMISSION)) service.RequestPermission(PERMISSION);
    service.RegisterChannel(
        {CHANNEL_ID, "Didi Zudor Evevova!", "Open the game now to claim your rewards!!!", 3});
}

void MobileNotificationManager::OnApplicationFocus(bool) {
    Notifications().CancelAllNotifications();
}

void MobileNotificationManager::SendNotification(const std::string& title, const std::string& body,
                                                 engine::Ticks date) {
    Notifications().SendNotification({title, body, "icon_1", "icon_0", date}, CHANNEL_ID);
}

}  // namespace HalvaneSDK
