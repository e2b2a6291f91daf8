#pragma once

#include <array>
#include <string_view>

#include "platform/math/Math.h"

// Constants of the game and the enumerations that other parts name by value.
namespace Configs {

enum class SCENE_INDEX { LOAD = 0, HOME = 1, GAMEPLAY = 2 };
enum class GameState { PLAYING = 0, PAUSED = 1, OVER = 2 };
enum class SceneMode { GAME = 0, EDIT = 1 };
enum class SOUND_INDEX {
    BUTTON_UI = 0,
    SKEWER_UP = 1,
    SKEWER_DOWN = 2,
    CHEST_OPEN = 3,
    LOSE = 4,
    MERGE = 5,
    WIN = 6,
    REWARD_COLLECT = 7
};
enum class MUSIC_INDEX { HOME_1 = 0, HOME_2 = 1, GAME_PLAY = 2 };
enum class SKIN_SLOT { FACE = 0, GRILLER = 1, HAT = 2, OUTFIT = 3 };

// The slot's name as it is written inside store keys ("HAT"); empty for an unknown value.
std::string_view SkinSlotName(SKIN_SLOT slot);

// Dish k of a tray's dish stack sits k offsets above the first.
inline constexpr engine::Vec3 DISH_OFFSET_POINT{0, 0.075f, 0};
// Where the 1st, 2nd and 3rd skewer of a merge land, relative to the merge point.
inline constexpr std::array<engine::Vec3, 3> MERGE_POINTS{
    engine::Vec3{-0.19f, 0.14f, 0}, engine::Vec3{0.19f, -0.14f, 0}, engine::Vec3{0, 0.11f, 0}};
// Where the merge dish comes from and goes back to, relative to the merge point.
inline constexpr engine::Vec3 DISH_MERGE_START_OFFSET{6.32f, 0, 0};

// Store keys of the daily gifts.
inline constexpr std::string_view TIME_DAILY_REWARD = "DailyCountReward";
inline constexpr std::string_view DAILY_REWARD_COUNT = "DailyRewardCount";
// Store key of the extra heart capacity granted by rewards.
inline constexpr std::string_view UPPER_LIMIT_AMOUNT_KEY = "upper_limit_amount";

// Minutes for one missing heart to come back.
inline constexpr int RESET_TIME_HEART = 30;
inline constexpr int BASE_HEART_MAX = 5;

// Heart capacity: BASE_HEART_MAX plus the stored extra capacity, read once per run so that a
// capacity reward takes effect at the next start.
int HEART_MAX();
// Forgets the capacity read this run; the next HEART_MAX() reads the store again, as a new run
// of the app would (tests of restarts).
void ResetHeartMax();

// A run started with --debug: designers' shortcuts (cheat buttons, level keys) show.
bool IsDebugRun();
void SetDebugRun(bool debug);

namespace Gameplay {

inline constexpr int ADD_TIME_PRICE = 300;
inline constexpr int TIME_BONUS = 60;
inline constexpr int WIN_COIN_REWARD = 20;
inline constexpr int ADD_HEART_PRICE = 100;
// Minutes, as RESET_TIME_HEART.
inline constexpr float TIME_ADD_HEART = 30.0f;
// Anchored positions in the shipper container: where a shipper stands and where it drives off.
inline constexpr engine::Vec2 SHIPPER_ANCHOR{-233, 0};
inline constexpr engine::Vec2 SHIPPER_ANCHOR_END{1000, 0};

}  // namespace Gameplay
}  // namespace Configs
