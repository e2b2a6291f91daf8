#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/WallClock.h"

namespace HalvaneSDK {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;  // default

    bool operator==(const NotificationChannel&) const = default;
};

struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    engine::Ticks FireTime = 0;  // local time

    bool operator==(const Notification&) const = default;
};

// The phone's local notification service.
class NotificationService {
  public:
    virtual ~NotificationService() = default;
    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void SendNotification(const Notification& notification,
                                  const std::string& channelId) = 0;
    // Both the scheduled notifications and the ones on show.
    virtual void CancelAllNotifications() = 0;
};

// Keeps the granted permissions, the channels and the scheduled notifications in one JSON file
// (in the data folder), rewritten whole on every change so a kill leaves the old or the new
// contents. A request for a permission grants it. A damaged file starts empty, said in one
// line. Without a file (tests) everything stays in memory.
class LocalNotifications final : public NotificationService {
  public:
    struct Scheduled {
        Notification notification;
        std::string channelId;

        bool operator==(const Scheduled&) const = default;
    };

    explicit LocalNotifications(std::filesystem::path file = {});

    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void SendNotification(const Notification& notification, const std::string& channelId) override;
    void CancelAllNotifications() override;

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<Scheduled>& ScheduledNotifications() const { return _scheduled; }
    int Cancels() const { return _cancels; }

  private:
    void Load();
    void Save() const;

    std::filesystem::path _file;
    std::vector<std::string> _permissions;
    std::vector<NotificationChannel> _channels;
    std::vector<Scheduled> _scheduled;
    int _cancels = 0;
};

NotificationService& Notifications();
// Null installs a fresh LocalNotifications kept in memory.
void SetNotifications(std::unique_ptr<NotificationService> service);

}  // namespace HalvaneSDK
