/*
 * Turns level text into a named stage and back, and counts its items for the editor. Load reads
 * the file and passes its text to Parse, which reports bad JSON, bad numbers and lack of memory as
 * a failed result instead of throwing.
 */
#include "levels/records/StageDataSO.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "levels/records/RecordFile.h"
#include "levels/records/RecordNumbers.h"
#include "platform/log/Log.h"

std::vector<std::string> StageDataSO::CheckMathItem() const {
    std::map<int, int> counts;
    // Empty slots are tallied too, under their negative id, and the loop below skips that id.
    for (const auto& tray : Config.TrayData)
        for (const auto& row : tray.RowSkewerDatas)
            for (const auto& skewer : row.SkewerDatas) counts[skewer.ID] += 1;
    std::vector<std::string> lines;
    for (const auto& [id, amount] : counts) {
        // Four skewers of id 7 leave 4 % 3 = 1 and give a line; six leave 0 and give none.
        if (id < 0 || amount % 3 == 0) continue;
        lines.push_back(fmt::format("{0}, id: {1}, amount: {2}", _name, id, amount));
        engine::Log("{}", lines.back());
    }
    return lines;
}

RecordResult<StageDataSO> StageDataSO::Parse(std::string_view text, std::string name,
                                             std::string_view source) {
    // Copied before the name is moved into the stage, so the catch blocks can still use it. An
    // empty source falls back to the name.
    const std::string label(source.empty() ? std::string_view(name) : source);
    try {
        auto json = engine::ParseJson(text);
        if (!json.is_object() || !json.contains("Config"))
            return RecordResult<StageDataSO>::Fail(label + ": no \"Config\" object");
        StageDataSO stage;
        // Starts the chain of from_json calls down to the single slots; a range error from any of
        // them comes out here with its places already added.
        stage.Config = json.at("Config").get<StageDataConfig>();
        stage._name = std::move(name);
        return RecordResult<StageDataSO>::Ok(std::move(stage));
    } catch (const nlohmann::json::exception& e) {
        return RecordResult<StageDataSO>::Fail(label + ": " + e.what());
    } catch (const RecordRangeError& e) {
        return RecordResult<StageDataSO>::Fail(label + ": " + e.Describe());
    } catch (const std::bad_alloc&) {
        return RecordResult<StageDataSO>::Fail(label + ": does not fit in memory");
    }
}

RecordResult<StageDataSO> StageDataSO::Load(const std::filesystem::path& file) {
    return LoadRecordFile<StageDataSO>(file, [&](const std::string& text) {
        // Parse labels its errors with the full path itself, so LoadRecordFile hands the result on
        // unchanged.
        return Parse(text, file.stem().string(), file.string());
    });
}

std::string StageDataSO::ToJsonText() const {
    // The name is not written, since it comes from the file name on loading.
    return nlohmann::json{{"Config", Config}}.dump(2) + "\n";
}
