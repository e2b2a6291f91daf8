#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "levels/records/RecordResult.h"
#include "levels/records/StageDataConfig.h"

// One level asset. Its name is the asset's file name without extension.
class StageDataSO {
  public:
    StageDataConfig Config;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Editor check: one line "{name}, id: {id}, amount: {count}" per id whose count over all
    // trays (disabled ones included), rows and slots is not a multiple of 3. Lines are logged.
    std::vector<std::string> CheckMathItem() const;

    // Errors start with `source` (the file path when loading), or with the name when empty.
    static RecordResult<StageDataSO> Parse(std::string_view text, std::string name,
                                           std::string_view source = {});
    static RecordResult<StageDataSO> Load(const std::filesystem::path& file);
    std::string ToJsonText() const;

  private:
    std::string _name;
};
