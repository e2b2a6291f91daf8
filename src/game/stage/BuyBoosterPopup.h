#pragma once

#include "game/shell/popup/Popup.h"
#include "game/stage/BoosterDataSO.h"
#include "platform/Engine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class GameButton;

// Sells one booster for coins or a watched advert. Buying only adds to the stock: the player
// presses the booster again to use it.
class BuyBoosterPopup : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/BoosterPurchase";
    // Boosters a debug run's development button gives.
    static constexpr int CHEAT_AMOUNT = 99;

    // What the template wires up.
    void SetTexts(engine::Text* name, engine::Text* description, engine::Text* price,
                  engine::Image* icon);
    void SetButtons(GameButton* gold, GameButton* ads, GameButton* close, GameButton* cheat);
    std::vector<std::string> MissingParts() const override;

    void Init(const BoosterDataConfig& record);
    const BoosterDataConfig& Record() const { return _boosterDataConfig; }

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    void UpdateUI();
    void OnClickBuyByGold();
    void OnClickBuyByAds();
    void OnClickClose();
    void OnClickCheat();
    void AddBooster(int value);
    void SetButtonsInteractable(bool interactable);
    static void HideSelf();

    engine::Ref<engine::Text> _boosterNameTxt, _boosterDescriptionTxt, _boosterPriceTxt;
    engine::Ref<engine::Image> _boosterIcon;
    engine::Ref<GameButton> _buyByGoldBtn, _buyByAdsBtn, _closeBtn, _cheatBtn;
    BoosterDataConfig _boosterDataConfig;
    bool _hasRecord = false;
};

engine::Template BuyBoosterPopupTemplate();
// Opens the purchase popup for one booster's record.
void OpenBoosterPurchase(const BoosterDataConfig& record);
