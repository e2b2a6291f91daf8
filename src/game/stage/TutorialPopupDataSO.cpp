/*
 * Answers which tutorial a level has, from tables read out of JSON assets. Game loads and keeps
 * both tables, Load and the from_json pair turn an asset into entries, and the lookups all go
 * through Find. A level without an entry gets a harmless answer: no pause, an empty path, no
 * anchor.
 */
#include "game/stage/TutorialPopupDataSO.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/resources/JsonInt.h"
#include "platform/resources/Resources.h"

// The pointer leads into Tutorials and goes stale when that vector changes.
const TutorialPopupConfig* TutorialPopupDataSO::Find(int level) const {
    for (const TutorialPopupConfig& entry : Tutorials)
        if (entry.level == level) return &entry;
    return nullptr;
}

bool TutorialPopupDataSO::IsPauseOnShow(int level) const {
    const TutorialPopupConfig* entry = Find(level);
    return entry && entry->pauseOnShow;
}

std::string TutorialPopupDataSO::GetTutorialPath(int level) const {
    const TutorialPopupConfig* entry = Find(level);
    return entry ? entry->path : std::string();
}

UITargetType TutorialPopupDataSO::GetTargetType(int level) const {
    const TutorialPopupConfig* entry = Find(level);
    return entry ? entry->type : UITargetType::None;
}

std::optional<TutorialPopupDataSO> TutorialPopupDataSO::Load(const std::string& assetPath) {
    engine::OneLinePerFile oneLine(assetPath);
    auto json = engine::LoadJsonAsset(assetPath);
    if (!json) return std::nullopt;
    // A missing key or a wrong type throws, so one bad entry rejects the whole table.
    try {
        return json->get<TutorialPopupDataSO>();
    } catch (const nlohmann::json::exception& e) {
        engine::LogError("{}: {}", assetPath, e.what());
    }
    return std::nullopt;
}

const TutorialPopupDataSO* TutorialPopupDataSO::Game(bool stageTa) {
    // Both tables load at the first call, whichever is asked for. A failed load is kept too and
    // gives null from then on.
    static const std::optional<TutorialPopupDataSO> first =
        Load("data/TutorialPopupDataSO_ta.json");
    static const std::optional<TutorialPopupDataSO> second = Load("data/TutorialPopupDataSO.json");
    const auto& table = stageTa ? first : second;
    return table ? &*table : nullptr;
}

void from_json(const nlohmann::json& j, TutorialPopupConfig& v) {
    v.level = engine::JsonInt(j.at("level"));
    const int type = engine::JsonInt(j.at("type"));
    // Clock must stay the last kind for this range check: 11 is accepted, while 12 becomes None
    // and is logged. The entry keeps its path either way.
    v.type = type >= 0 && type <= static_cast<int>(UITargetType::Clock) ? UITargetType(type)
                                                                        : UITargetType::None;
    if (v.type == UITargetType::None && type != 0)
        engine::LogError("tutorial of level {}: no anchor kind {}", v.level, type);
    v.path = j.at("path").get<std::string>();
    v.pauseOnShow = j.at("pauseOnShow").get<bool>();
}

void from_json(const nlohmann::json& j, TutorialPopupDataSO& v) {
    v.Tutorials = j.at("Tutorials").get<std::vector<TutorialPopupConfig>>();
}
