#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levels/records/RecordResult.h"
#include "levels/records/StageDataSO.h"

// The list of all levels. The asset file lists level files relative to its own folder, so the
// two lists can share level files.
class StageContainerSO {
  public:
    std::vector<StageDataSO> allStages;
    std::vector<StageDataSO> allStages2;

    // allStages when the "stage_ta" switch is on, allStages2 otherwise.
    const std::vector<StageDataSO>& AllStages(bool stageTa) const {
        return stageTa ? allStages : allStages2;
    }

    static RecordResult<StageContainerSO> Load(const std::filesystem::path& file);
};

// Level file paths as the container asset lists them, resolved against its folder.
struct StageContainerFiles {
    std::vector<std::filesystem::path> allStages;
    std::vector<std::filesystem::path> allStages2;

    static RecordResult<StageContainerFiles> Load(const std::filesystem::path& file);
};
