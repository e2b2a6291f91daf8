#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/stage/UITarget.h"

// One level's tutorial: a popup to show, an anchor to switch on, or both.
struct TutorialPopupConfig {
    int level = 0;  // 0-based
    UITargetType type = UITargetType::None;
    std::string path;  // resource path of a tutorial popup, or empty
    bool pauseOnShow = false;
};

// The tutorial table of a level list. Lookups take the first entry of the level.
class TutorialPopupDataSO {
  public:
    std::vector<TutorialPopupConfig> Tutorials;

    bool IsPauseOnShow(int level) const;
    std::string GetTutorialPath(int level) const;
    UITargetType GetTargetType(int level) const;

    // Reads a table asset; one log line and nothing when it is missing or damaged.
    static std::optional<TutorialPopupDataSO> Load(const std::string& assetPath);
    // The game's table for each level list, read once: allStages (the "stage_ta" switch on)
    // and allStages2. Their feature levels differ, so each list has its own.
    static const TutorialPopupDataSO* Game(bool stageTa);

  private:
    const TutorialPopupConfig* Find(int level) const;
};

void from_json(const nlohmann::json& j, TutorialPopupConfig& v);
void from_json(const nlohmann::json& j, TutorialPopupDataSO& v);
