// The files the game keeps in its data folder, as a damaged disk or a hand edit may leave them:
// the services settings, the scheduled notifications and the last good remote values. The
// first byte picks the file, the rest is its text.
#include "FuzzInput.h"
#include "services/LocalServices.h"
#include "services/ServicesSettings.h"
#include "services/http/HttpRemoteConfig.h"
#include "services/notifications/NotificationService.h"

using namespace HalvaneSDK;

namespace {

void ReadSettings(const std::filesystem::path& file) {
    LoadServicesSettings(file);
}

void ReadNotifications(const std::filesystem::path& file) {
    LocalNotifications notifications(file);
    for (const auto& scheduled : notifications.ScheduledNotifications())
        notifications.HasPermission(scheduled.channelId);
}

// The kept copy is read when the service starts; no request is made here.
void ReadRemoteCache(const std::filesystem::path& file) {
    HttpRemoteConfig remote("https://config.invalid/values.json", file, 1);
    remote.GetDouble("stage_ta");
    remote.GetBool("stage_ta");
    remote.GetString("stage_ta");
}

using Reader = void (*)(const std::filesystem::path& file);
// In the order of the seed files in fuzz/CMakeLists.txt, which start with 'a', 'b', ...
constexpr Reader kReaders[] = {ReadSettings, ReadNotifications, ReadRemoteCache};
constexpr size_t kKinds = sizeof(kReaders) / sizeof(kReaders[0]);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFile file("data.json");
    engine::QuietLog quiet;
    if (size == 0) return 0;
    const auto& path = file.Write(fuzz::Text(data + 1, size - 1));
    kReaders[static_cast<uint8_t>(data[0] - 'a') % kKinds](path);
    return 0;
}
