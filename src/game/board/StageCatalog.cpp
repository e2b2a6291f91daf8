/*
 * Keeps two lists of level entries and loads an entry the first time Stage asks for it. Count and
 * Stage each choose the list anew from the remote switch, so a count taken earlier may not fit a
 * later index; Stage checks the range itself and returns null outside it.
 */
#include "game/board/StageCatalog.h"

#include "levels/records/StageInvariants.h"
#include "platform/log/Log.h"
#include "services/HV_Data.h"

RecordResult<StageCatalog> StageCatalog::Load(const std::filesystem::path& containerFile) {
    auto files = StageContainerFiles::Load(containerFile);
    if (!files) return RecordResult<StageCatalog>::Fail(files.Error());
    StageCatalog catalog;
    for (const auto& path : files.Value().allStages)
        catalog._allStages.push_back({path, false, std::nullopt});
    for (const auto& path : files.Value().allStages2)
        catalog._allStages2.push_back({path, false, std::nullopt});
    return RecordResult<StageCatalog>::Ok(std::move(catalog));
}

StageCatalog StageCatalog::FromStages(std::vector<StageDataSO> allStages,
                                      std::vector<StageDataSO> allStages2) {
    StageCatalog catalog;
    // Marked as loaded with an empty path, so Stage never tries to read a file for these entries.
    for (auto& stage : allStages) catalog._allStages.push_back({{}, true, std::move(stage)});
    for (auto& stage : allStages2) catalog._allStages2.push_back({{}, true, std::move(stage)});
    return catalog;
}

int StageCatalog::Count() const {
    return static_cast<int>(ActiveList().size());
}

const StageDataSO* StageCatalog::Stage(int index) {
    auto& list = ActiveList();
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    Entry& entry = list[index];
    if (!entry.loaded) LoadEntry(entry);
    // The pointer leads into the catalog's own entry, so it must not outlive the catalog.
    return entry.stage ? &*entry.stage : nullptr;
}

std::vector<StageCatalog::Entry>& StageCatalog::ActiveList() {
    return HalvaneSDK::HV_Data::GetBoolData("stage_ta") ? _allStages : _allStages2;
}

const std::vector<StageCatalog::Entry>& StageCatalog::ActiveList() const {
    return HalvaneSDK::HV_Data::GetBoolData("stage_ta") ? _allStages : _allStages2;
}

void StageCatalog::LoadEntry(Entry& entry) {
    // Set before reading, so a failed level is not tried again: both early returns leave the stage
    // empty, and later calls get null without another log line.
    entry.loaded = true;
    auto stage = StageDataSO::Load(entry.file);
    if (!stage) {
        engine::LogError("level skipped: {}", stage.Error());
        return;
    }
    const auto issues = CheckStageInvariants(stage.Value(), entry.file.string());
    if (!issues.empty()) {
        engine::LogError("level skipped: {}", issues.front().ToString());
        return;
    }
    entry.stage = std::move(stage).Value();
}
