/*
 * Holds the process-wide notification service and its file-backed implementation.
 * LocalNotifications reads its three lists once at construction, then works on them in memory, and
 * each method that changes a list calls Save to write all three back. The JSON converters near the
 * top define the file format for both directions, so a key changed in a to_json must change in its
 * from_json too.
 */
#include "services/notifications/NotificationService.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/json/JsonText.h"
#include "platform/resources/JsonInt.h"
#include "services/FileText.h"
#include "services/HV_Utils.h"

namespace HalvaneSDK {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

// Built on first use, so it is ready whatever the order of static initialisation; Notifications
// and SetNotifications share this one pointer.
std::unique_ptr<NotificationService>& Slot() {
    static std::unique_ptr<NotificationService> service = std::make_unique<LocalNotifications>();
    return service;
}

}  // namespace

void to_json(nlohmann::json& j, const NotificationChannel& c) {
    j = {{"id", c.Id},
         {"name", c.Name},
         {"description", c.Description},
         {"importance", c.Importance}};
}
void from_json(const nlohmann::json& j, NotificationChannel& c) {
    // The id is required: at() throws when it is missing, and Load then discards the whole file.
    // The other fields fall back to defaults when absent.
    c.Id = j.at("id").get<std::string>();
    c.Name = j.value("name", std::string());
    c.Description = j.value("description", std::string());
    c.Importance = engine::JsonInt(j, "importance", 3);
}
void to_json(nlohmann::json& j, const LocalNotifications::Scheduled& s) {
    const Notification& n = s.notification;
    j = {{"channel", s.channelId},    {"title", n.Title},          {"text", n.Text},
         {"small_icon", n.SmallIcon}, {"large_icon", n.LargeIcon}, {"fire_time", n.FireTime}};
}
// The nested notification is stored flat beside its channel, and only the channel is required.
void from_json(const nlohmann::json& j, LocalNotifications::Scheduled& s) {
    s.channelId = j.at("channel").get<std::string>();
    Notification& n = s.notification;
    n.Title = j.value("title", std::string());
    n.Text = j.value("text", std::string());
    n.SmallIcon = j.value("small_icon", std::string());
    n.LargeIcon = j.value("large_icon", std::string());
    n.FireTime = engine::JsonInt64(j, "fire_time", engine::Ticks{0});
}

LocalNotifications::LocalNotifications(std::filesystem::path file) : _file(std::move(file)) {
    if (!_file.empty()) Load();
}

void LocalNotifications::Load() {
    std::string problem;
    const std::optional<std::string> text = engine::ReadTextFile(_file, MAX_FILE_BYTES, problem);
    if (!text) {
        // No text and no problem means there is nothing to report, so the start is empty without a
        // log line.
        if (!problem.empty())
            HV_Utils::Log(fmt::format("{} {}: notifications start empty", _file.string(), problem),
                          engine::LogLevel::Warning);
        return;
    }
    try {
        const nlohmann::json root = engine::ParseJson(*text);
        _permissions = root.value("permissions", std::vector<std::string>());
        _channels = root.value("channels", std::vector<NotificationChannel>());
        _scheduled = root.value("scheduled", std::vector<Scheduled>());
    } catch (const nlohmann::json::exception&) {
        // The lists are filled one after another, so a bad "scheduled" entry throws with
        // permissions and channels already loaded. Clearing all three avoids a half-read state.
        _permissions.clear();
        _channels.clear();
        _scheduled.clear();
        HV_Utils::Log(fmt::format("{} is damaged: notifications start empty", _file.string()),
                      engine::LogLevel::Warning);
    }
}

void LocalNotifications::Save() const {
    if (_file.empty()) return;
    const nlohmann::json root = {
        {"permissions", _permissions}, {"channels", _channels}, {"scheduled", _scheduled}};
    // A failed write is only logged; the lists in memory keep the change, and the next Save tries
    // again with everything.
    if (!WriteFileAtomically(_file, root.dump(2)))
        HV_Utils::Log(fmt::format("cannot keep notifications in {}", _file.string()),
                      engine::LogLevel::Warning);
}

bool LocalNotifications::HasPermission(const std::string& permission) const {
    return std::ranges::find(_permissions, permission) != _permissions.end();
}

void LocalNotifications::RequestPermission(const std::string& permission) {
    if (HasPermission(permission)) return;
    _permissions.push_back(permission);
    Save();
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto same = std::ranges::find(_channels, channel.Id, &NotificationChannel::Id);
    // Registering an identical channel again skips the file write; one with the same id but other
    // details replaces the old entry in place.
    if (same != _channels.end() && *same == channel) return;
    if (same != _channels.end())
        *same = channel;
    else
        _channels.push_back(channel);
    Save();
}

void LocalNotifications::SendNotification(const Notification& notification,
                                          const std::string& channelId) {
    if (std::ranges::find(_channels, channelId, &NotificationChannel::Id) == _channels.end()) {
        HV_Utils::Log("notification on unknown channel " + channelId + " dropped",
                      engine::LogLevel::Warning);
        return;
    }
    _scheduled.push_back({notification, channelId});
    Save();
}

void LocalNotifications::CancelAllNotifications() {
    // Counts calls, not cancelled notifications, so it goes up even when nothing is scheduled. The
    // file is then left alone, which matters because each focus change ends up here.
    ++_cancels;
    if (_scheduled.empty()) return;
    _scheduled.clear();
    Save();
}

NotificationService& Notifications() {
    return *Slot();
}

void SetNotifications(std::unique_ptr<NotificationService> service) {
    // The previous service is destroyed here, so a reference taken earlier from Notifications()
    // must not be used afterwards.
    Slot() = service ? std::move(service) : std::make_unique<LocalNotifications>();
}

}  // namespace HalvaneSDK
