#pragma once

namespace HalvaneSDK {

// Names of the analytics and attribution events the game sends. "{0}" is filled with
// fmt::format, e.g. fmt::format(AnalyticsEvents::START_LEVEL, level) gives "start_level_3".
// Level numbers are one-based.
struct AnalyticsEvents {
    // Analytics, queued until the service is ready (SDKManager::AddTrackingEvent).
    static constexpr const char* LOADING_SUCCESS = "Loading_Success";
    static constexpr const char* START_LEVEL = "start_level_{0}";
    static constexpr const char* GD_START_LEVEL = "GD_Start_level_{0}";
    static constexpr const char* WIN_LEVEL = "win_level_{0}";
    static constexpr const char* GD_FINISH_LEVEL = "GD_Finish_level_{0}";
    static constexpr const char* QUICK_PLAYER_LEVEL = "Quick_Player_level_{0}";
    static constexpr const char* STANDARD_PLAYER_LEVEL = "Standard_Player_level_{0}";
    static constexpr const char* SLOW_PLAYER_LEVEL = "Slow_Player_level_{0}";
    static constexpr const char* GD_LOSE_LEVEL = "GD_Lose_level_{0}";
    static constexpr const char* LEARN_CORRECT_PLACE = "Learn_Correct_Place_{0}";
    static constexpr const char* FIRST_PLAY_LEVEL = "First_Play_level_{0}";
    static constexpr const char* LEARN_SHIPPER = "Learn_Shipper";
    static constexpr const char* LEARN_TOOL_HINT_LEVEL = "Learn_Tool_Hint_Level_{0}";
    static constexpr const char* LEARN_TOOL_CLOCK_LEVEL = "Learn_Tool_Clock_Level_{0}";
    static constexpr const char* LEARN_USE_TOOL = "Learn_Use_Tool";
    static constexpr const char* CONTINUE_LEVEL = "Continue_level_{0}";
    static constexpr const char* FIRST_PLAY_TIME = "First_Play_time_{0}";
    static constexpr const char* DAILY_REWARD_DAY = "Daily_Reward_Day_{0}";

    // Analytics, straight to the service (CloudServicesManager::LogEventDirect): one parameter
    // "type" = "Choose_{0}_{1}" (touches of this skewer so far, then its raw kind).
    static constexpr const char* FI_LEVEL = "FI_Level_{0}";
    static constexpr const char* FI_LEVEL_PARAMETER = "type";
    static constexpr const char* FI_LEVEL_VALUE = "Choose_{0}_{1}";

    // Attribution (SDKManager::PushAFEvent).
    static constexpr const char* COMPLETED_LEVEL = "completed_level_{0}";
};

}  // namespace HalvaneSDK
