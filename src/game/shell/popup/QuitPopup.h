#pragma once

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"

class GameButton;

// Asked on the home screen before the game closes: stay or quit.
class QuitPopup : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/Quit";

    void SetButtons(GameButton* quit, GameButton* stay, GameButton* close);
    std::vector<std::string> MissingParts() const override;

    void OnClickQuit();
    void OnClickStay();

  protected:
    void Start() override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    engine::Ref<GameButton> _quitBtn, _stayBtn, _closeBtn;
};

engine::Template QuitPopupTemplate();
