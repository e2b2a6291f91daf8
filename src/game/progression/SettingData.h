#pragma once

// The player's music, sound and vibration switches in the store; all on when never set. Every
// write emits SETTING_CHANGE.
class SettingData {
  public:
    static bool ActiveMusic();
    static void SetActiveMusic(bool value);
    static bool ActiveSound();
    static void SetActiveSound(bool value);
    static bool ActiveVibrate();
    static void SetActiveVibrate(bool value);
};
