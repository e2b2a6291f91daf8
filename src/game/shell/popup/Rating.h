#pragma once

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"

class GameButton;

// Asks the player to rate the game; "yes" runs the store's in-app review flow and hides the
// popup once it went through. A failed review leaves the popup up for another try or a close.
class Rating : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/Rating";

    // What the template wires up.
    void SetButtons(GameButton* no, GameButton* yes, GameButton* close);
    std::vector<std::string> MissingParts() const override;

    void OnRate();

  protected:
    void Awake() override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    void Close();

    engine::Ref<GameButton> _btnNo, _btnYes, _btnClose;
};

engine::Template RatingTemplate();
