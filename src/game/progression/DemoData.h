#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "game/progression/DailyTaskData.h"
#include "platform/time/WallClock.h"

// A tester's view of the profile's hearts and daily tasks: the daily-task record, the heart count
// and the heart-time list, loaded from the store and written back. A file of the same three
// seeds a profile to start from (--demo-data FILE).
class DemoData {
  public:
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

    DailyTaskData dailyTaskData;
    int heart = 0;
    std::vector<engine::Ticks> heartTime;
    // The file gave its own list; otherwise the heart count keeps the profile's list in step.
    bool heartTimeGiven = false;

    // The profile's values now.
    static DemoData Load();
    // Writes the heart-time list back, as edited.
    void Save() const;

    // The values of a JSON object with any of "heart" (a whole number), "HeartTime" (local
    // ticks, oldest first) and "DailyTaskData" (the stored record); a field the file leaves out
    // keeps the profile's value. Nothing, with one logged line, when the file cannot be read or
    // does not hold such an object.
    static std::optional<DemoData> FromFile(const std::filesystem::path& file);
    // Writes all three into the profile in one transaction. Hearts never go below 0, and the
    // list keeps at most one time per heart of the capacity.
    void Seed() const;
};
