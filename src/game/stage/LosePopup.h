#pragma once

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"

class GameButton;

// The level is lost: a heart is spent each time this opens. Restart replays the level while a
// heart is left (otherwise the heart shop opens); Home leaves the level.
class LosePopup : public Popup {
  public:
    static constexpr const char* INTER_ON_RETRY = "Show_Inter_lose_retry";
    static constexpr const char* INTER_ON_HOME = "Show_inter_from_lose_home";

    void SetParts(GameButton* restartButton, GameButton* homeBtn);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    std::vector<std::string> MissingParts() const override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    void OnClickRestart();
    void OnClickHome();
    void Replay();
    void ReplaySteps();

    engine::Ref<GameButton> _restartButton;
    engine::Ref<GameButton> _homeBtn;
    // Restart or Home has been chosen in this opening.
    bool _settled = false;
};

engine::Template LosePopupTemplate();
