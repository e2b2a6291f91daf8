#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "levels/records/RecordResult.h"
#include "levels/records/StageContainerSO.h"
#include "levels/records/StageDataSO.h"

// The two level lists as the game plays them. Level files are read when first asked for and
// checked against the rules the board relies on, so a broken file costs only its own level.
class StageCatalog {
  public:
    // Reads the container asset (the list of level files); the levels themselves come later.
    // A kind without a picture does not break a level: its skewers are drawn without one.
    static RecordResult<StageCatalog> Load(const std::filesystem::path& containerFile);
    // Levels already in memory (tests and tools).
    static StageCatalog FromStages(std::vector<StageDataSO> allStages,
                                   std::vector<StageDataSO> allStages2);

    // Length of the active list: allStages when the remote switch "stage_ta" is on, allStages2
    // otherwise. The switch is read on every call.
    int Count() const;
    // Entry `index` of the active list, or null when its file does not load or breaks a rule;
    // the fault is logged once, naming the file.
    const StageDataSO* Stage(int index);

  private:
    struct Entry {
        std::filesystem::path file;
        bool loaded = false;
        std::optional<StageDataSO> stage;
    };
    std::vector<Entry>& ActiveList();
    const std::vector<Entry>& ActiveList() const;
    void LoadEntry(Entry& entry);

    std::vector<Entry> _allStages;
    std::vector<Entry> _allStages2;
};
