/*
 * Reads a demo state from a JSON file and writes it into the player's stored progress. FromFile
 * lays the file's values over the state Load finds, and Seed then stores the result as one
 * transaction. Save is narrower and writes back only the heart times.
 */
#include "game/progression/DemoData.h"

#include <algorithm>

#include "core/Configs.h"
#include "game/progression/CommonData.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

DemoData DemoData::Load() {
    DemoData data;
    data.dailyTaskData = DailyTaskData::GetData();
    data.heart = CommonData::Heart();
    data.heartTime = CommonData::HeartTime();
    return data;
}

void DemoData::Save() const {
    CommonData::StoreHeartTime(heartTime);
}

std::optional<DemoData> DemoData::FromFile(const std::filesystem::path& file) {
    std::string problem;
    const std::optional<std::string> text = engine::ReadTextFile(file, MAX_FILE_BYTES, problem);
    if (!text) {
        // A null text with no problem given is reported as a missing file.
        engine::LogError("demo data {}: {}", file.string(),
                         problem.empty() ? "no such file" : problem);
        return std::nullopt;
    }
    DemoData data = Load();
    try {
        const StoredJson::Json json = engine::ParseJson<StoredJson::Json>(*text);
        if (!json.is_object()) throw StoredJson::Damaged("not a JSON object");
        StoredJson::ReadField(json, "heart", data.heart);
        StoredJson::ReadField(json, "HeartTime", data.heartTime);
        // Load has already filled heartTime, so only this flag tells Seed whether the times came
        // from the file.
        data.heartTimeGiven = json.contains("HeartTime");
        if (auto record = json.find("DailyTaskData"); record != json.end()) {
            if (!record->is_object()) throw StoredJson::Damaged("DailyTaskData is not an object");
            // The record is built from a fresh DailyTaskData, so it replaces the loaded one whole
            // and is not merged with it.
            data.dailyTaskData = record->get<DailyTaskData>();
        }
    } catch (const StoredJson::Json::exception& error) {
        engine::LogError("demo data {}: {}", file.string(), error.what());
        return std::nullopt;
    } catch (const StoredJson::Damaged& error) {
        engine::LogError("demo data {}: {}", file.string(), error.what());
        return std::nullopt;
    }
    return data;
}

void DemoData::Seed() const {
    std::vector<engine::Ticks> times = heartTime;
    // A negative maximum is raised to 0 before the cast, which would otherwise turn it into a huge
    // capacity. With a capacity of 5, a file with 7 times keeps the first 5.
    const auto capacity = static_cast<std::size_t>(std::max(Configs::HEART_MAX(), 0));
    if (times.size() > capacity) {
        engine::LogWarning("demo data: {} heart times for a capacity of {}; the first {} kept",
                           times.size(), capacity, capacity);
        times.resize(capacity);
    }
    engine::StoreTransaction together;
    // The setter keeps the times in step with the count; a list of the file's own replaces them.
    CommonData::SetHeart(std::max(heart, 0));
    if (heartTimeGiven) CommonData::StoreHeartTime(times);
    // Assigning through the reference changes the cached record in place, so SaveData writes the
    // new values.
    DailyTaskData::GetData() = dailyTaskData;
    DailyTaskData::SaveData();
}
