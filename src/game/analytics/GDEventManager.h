#pragma once

#include <array>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

// Turns first-time moments on the event bus into one-shot analytics events, each guarded by a
// store key so it fires once per install, and counts the first run's play time in minutes.
class GDEventManager : public engine::Component {
  public:
    static constexpr std::string_view FIRST_MERGE_KEY = "firstMerge";
    static constexpr std::string_view FIRST_SESSION_COUNT_KEY = "firstSessionCount";
    static constexpr std::string_view FIRST_SESSION_KEY = "firstSession";
    static constexpr std::string_view FIRST_SHIPPER_COMPLETE_KEY = "firstShipperComplete";
    static constexpr std::string_view LEARN_USE_TOOL_KEY = "Learn_Use_Tool";
    static constexpr std::array<std::string_view, 4> ACTIVE_BOOSTER_COUNT_KEYS = {
        "activeBooster1Count", "activeBooster2Count", "activeBooster3Count", "activeBooster4Count"};
    // First-run starts of these levels are logged.
    static constexpr std::array<int, 3> LEVEL_LOG = {4, 7, 10};
    static constexpr int LAST_PLAY_TIME_SECOND = 3600;

    int SessionTime() const { return _sessionTime; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine CountFirstSession();
    void OnMergeAnyItem();
    void OnSpawnStage();
    void OnShipperComplete();
    void OnActiveBooster1();
    void OnActiveBooster2();
    void OnActiveBooster3();
    void OnActiveBooster4();
    void OnRevive();
    // Boosters 1 and 3: the second use ever logs its level event, and the first second use
    // of any booster logs "Learn_Use_Tool".
    void CountLearnedBooster(int booster, std::string_view levelEvent);
    // Boosters 2 and 4 only lead to "Learn_Use_Tool".
    void CountBooster(int booster);
    void LogLearnUseTool();

    int _sessionTime = 0;
    bool _activeLog = false;
};
