#pragma once

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"
#include "platform/routine/Routine.h"

namespace engine {
class Text;
}  // namespace engine
class GameButton;

// Sells one heart for a watched advert or for coins, and shows when the next one comes back.
class HeartRestorePopup : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/HeartRestore";
    static constexpr float REFRESH_INTERVAL = 1;
    // Hearts a debug run's cheat button gives.
    static constexpr int CHEAT_HEARTS = 5;

    // What the template wires up.
    void SetTexts(engine::Text* currentHeart, engine::Text* heartTime);
    void SetButtons(GameButton* ads, GameButton* gold, GameButton* close, GameButton* cheat);
    std::vector<std::string> MissingParts() const override;

    void OnAddHeartAds();
    void OnAddHeartGold();
    void OnClose();
    void OnCheat();

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    void SetButtonsInteractable(bool interactable);
    // Tells the lose popup waiting on it that a heart was bought.
    void AnnounceHeart();
    void Close();
    void Redraw();
    engine::Routine RedrawLoop();

    engine::Ref<engine::Text> _currentHeartTxt, _heartTimeTxt;
    engine::Ref<GameButton> _addHeartAdsBtn, _addHeartGoldBtn, _closeBtn, _cheatBtn;
};

engine::Template HeartRestorePopupTemplate();
