#pragma once

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"

class GameButton;

// Music, sound and vibration switches, each with a mark that shows while it is off. Inside a
// level it also offers Home and Replay, which both cost a heart.
class SettingPopup : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/Setting";
    static constexpr const char* INTER_ON_REPLAY = "Show_Inter_retry_inlevel";

    struct Parts {
        GameButton* musicsBtn = nullptr;
        GameButton* vibrateBtn = nullptr;
        GameButton* soundBtn = nullptr;
        GameButton* homeBtn = nullptr;
        GameButton* replayBtn = nullptr;
        GameButton* closeBtn = nullptr;
        engine::GameObject* musicsOff = nullptr;
        engine::GameObject* vibrateOff = nullptr;
        engine::GameObject* soundOff = nullptr;
        engine::GameObject* optionGameplay = nullptr;
        engine::GameObject* heartCoinUI = nullptr;
    };
    void SetParts(const Parts& parts);
    std::vector<std::string> MissingParts() const override;

    void OnClickMusicBtn();
    void OnClickVibrateBtn();
    void OnClickSoundBtn();
    void OnClickHomeBtn();
    void OnClickReplayBtn();
    void OnClickClose();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    void UpdateSetting();
    void UpdateUI();
    void ReplaySteps();
    static void SpendHeart();

    engine::Ref<GameButton> _musicsBtn, _vibrateBtn, _soundBtn, _homeBtn, _replayBtn, _closeBtn;
    engine::Ref<engine::GameObject> _musicsOff, _vibrateOff, _soundOff;
    engine::Ref<engine::GameObject> _optionGameplay, _heartCoinUI;
};

engine::Template SettingPopupTemplate();
