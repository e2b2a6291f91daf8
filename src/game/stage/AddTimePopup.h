#pragma once

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"

class GameButton;

// The stage's time ran out: 60 more seconds for a rewarded advert or for 300 coins, on the same
// board. Closing it loses the level.
class AddTimePopup : public Popup {
  public:
    void SetParts(GameButton* addTimeBtn, GameButton* addTimeGoldBtn, GameButton* closeBtn);

    void Awake() override;
    std::vector<std::string> MissingParts() const override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    void OnClickAddTimeAds();
    void OnClickAddTimeByGold();
    void AddTime(bool activeEvent);
    void OnClickClose();

    engine::Ref<GameButton> _addTimeBtn;
    engine::Ref<GameButton> _addTimeGoldBtn;
    engine::Ref<GameButton> _closeBtn;
};

engine::Template AddTimePopupTemplate();
