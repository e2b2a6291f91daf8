/*
 * Loads the list of levels in two steps. StageContainerFiles reads the container's JSON and turns
 * its entries into paths without opening a level; StageContainerSO then loads every path of both
 * lists. The first failure ends the load and its message is handed up, so a caller gets a full
 * container or none.
 */
#include "levels/records/StageContainerSO.h"

#include <nlohmann/json.hpp>

#include "levels/records/RecordFile.h"

namespace {

// A list names files beside it or below it; an absolute path or a step up could reach any
// file on the device.
bool StaysInFolder(const std::filesystem::path& entry) {
    // An empty entry would resolve to the folder itself. A root path would make the join with the
    // parent folder drop that folder.
    if (entry.empty() || entry.has_root_path()) return false;
    // The test goes by the parts of the path as written, so "a/../b.json" is refused although it
    // would end up inside the folder.
    for (const auto& part : entry)
        if (part == "..") return false;
    return true;
}

// Returns the paths in file order. The key must be present and hold a list, unlike in the
// number-reading ReadList, which takes an absent key as empty; an empty list is accepted.
RecordResult<std::vector<std::filesystem::path>> ReadList(const nlohmann::json& json,
                                                          const char* key,
                                                          const std::filesystem::path& file) {
    using Result = RecordResult<std::vector<std::filesystem::path>>;
    auto it = json.find(key);
    if (it == json.end() || !it->is_array())
        return Result::Fail(file.string() + ": \"" + key + "\" is not a list of level files");
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : *it) {
        if (!entry.is_string())
            return Result::Fail(file.string() + ": \"" + key + "\" holds a non-text entry");
        const std::filesystem::path name = entry.get<std::string>();
        if (!StaysInFolder(name))
            return Result::Fail(file.string() + ": \"" + key + "\" entry \"" + name.string() +
                                "\" leaves the level folder; refused");
        // Joined to the container's own folder, so the result does not depend on the working
        // directory.
        paths.push_back(file.parent_path() / name);
    }
    return Result::Ok(std::move(paths));
}

RecordResult<std::vector<StageDataSO>> LoadStages(const std::vector<std::filesystem::path>& files) {
    std::vector<StageDataSO> stages;
    for (const auto& path : files) {
        auto stage = StageDataSO::Load(path);
        // The error already starts with the level's path, so none is added.
        if (!stage) return RecordResult<std::vector<StageDataSO>>::Fail(stage.Error());
        stages.push_back(std::move(stage).Value());
    }
    return RecordResult<std::vector<StageDataSO>>::Ok(std::move(stages));
}

}  // namespace

RecordResult<StageContainerFiles> StageContainerFiles::Load(const std::filesystem::path& file) {
    using Result = RecordResult<StageContainerFiles>;
    return LoadRecordFile<StageContainerFiles>(file, [&](const std::string& text) {
        // A parse error thrown here is caught by LoadRecordFile, which puts the path in front.
        const nlohmann::json json = engine::ParseJson(text);
        if (!json.is_object()) return Result::Fail(file.string() + ": not a JSON object");
        auto first = ReadList(json, "allStages", file);
        if (!first) return Result::Fail(first.Error());
        auto second = ReadList(json, "allStages2", file);
        if (!second) return Result::Fail(second.Error());
        return Result::Ok({std::move(first).Value(), std::move(second).Value()});
    });
}

RecordResult<StageContainerSO> StageContainerSO::Load(const std::filesystem::path& file) {
    using Result = RecordResult<StageContainerSO>;
    auto files = StageContainerFiles::Load(file);
    if (!files) return Result::Fail(files.Error());
    auto first = LoadStages(files.Value().allStages);
    if (!first) return Result::Fail(first.Error());
    // A level named in both lists is loaded twice, and each list owns its own copy.
    auto second = LoadStages(files.Value().allStages2);
    if (!second) return Result::Fail(second.Error());
    StageContainerSO container;
    container.allStages = std::move(first).Value();
    container.allStages2 = std::move(second).Value();
    return Result::Ok(std::move(container));
}
