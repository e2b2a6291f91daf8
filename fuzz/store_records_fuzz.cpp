// Whatever text a store key holds (a torn write, an older build, a hand-edited profile) as each
// JSON record of the profile reads it: no crash, and a record that reads writes back the same.
#include <cstdlib>

#include "FuzzInput.h"
#include "game/progression/CommonData.h"
#include "game/progression/DailyTaskData.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace {

void HeartTimes(const std::string& text) {
    engine::Store().SetString("heart_time_key", text);
    const std::vector<engine::Ticks> times = CommonData::HeartTime();
    // The game's own updates run over whatever was read.
    CommonData::SetHeart(CommonData::Heart() - 1);
    CommonData::RemoveHeartTime();
    if (!times.empty() && CommonData::HeartTime().size() != times.size()) std::abort();
}

void DailyTasks(const std::string& text) {
    engine::Store().SetString("DailyTaskData", text);
    DailyTaskData::ResetCache();
    const DailyTaskData read = DailyTaskData::GetData();
    DailyTaskData::SaveData();
    DailyTaskData::ResetCache();
    const DailyTaskData& back = DailyTaskData::GetData();
    if (back.TasksClaimed != read.TasksClaimed || back.TaskDetails != read.TaskDetails ||
        back.LastDay != read.LastDay)
        std::abort();
    DailyTaskData::ResetCache();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::QuietLog quiet;
    const std::string text = fuzz::Text(data, size);
    engine::SetStore(std::make_unique<engine::MemoryKeyValueStore>());
    HeartTimes(text);
    DailyTasks(text);
    return 0;
}
