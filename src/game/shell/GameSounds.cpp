/*
 * Lists the game's clips and renders one by finding its score by name.
 */
#include "game/shell/GameSounds.h"

#include "game/shell/SoundScores.h"

engine::StereoBuffer GameSounds::Entry::Render() const {
    return SoundScores::Render(SoundScores::Find(name));
}

const std::vector<GameSounds::Entry>& GameSounds::Clips() {
    using enum GameSounds::Kind;
    // The constructor splits this list by kind without reordering it, so place decides index:
    // HOME_1 is 0 in Music().
    static const std::vector<Entry> clips{
        {"BUTTON_UI", Sound},  {"SKEWER_UP", Sound},      {"SKEWER_DOWN", Sound},
        {"CHEST_OPEN", Sound}, {"LOSE", Sound},           {"MERGE", Sound},
        {"WIN", Sound},        {"REWARD_COLLECT", Sound}, {"HOME_1", Music},
        {"HOME_2", Music},     {"GAME_PLAY", Music},
    };
    return clips;
}
