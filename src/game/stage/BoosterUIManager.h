#pragma once

#include <array>

#include "core/Singleton.h"
#include "platform/Engine.h"

namespace engine {
class Text;
}  // namespace engine
class AttentionAnimation;
class BoosterDataSO;
class GameButton;

// The booster bar of the gameplay screen: four buttons with their stock badges, locked until
// their level, and the attention each one can draw when a booster is suggested.
class BoosterUIManager : public Singleton<BoosterUIManager> {
  public:
    static constexpr int BOOSTER_COUNT = 4;

    // One button's parts, as the template wires them.
    struct BoosterButton {
        GameButton* button = nullptr;
        engine::GameObject* plusObj = nullptr;
        engine::GameObject* amountObj = nullptr;
        engine::Text* amountTxt = nullptr;
        engine::GameObject* on = nullptr;
        engine::GameObject* off = nullptr;
        AttentionAnimation* anim = nullptr;
        engine::GameObject* hand = nullptr;
    };
    void SetParts(const BoosterDataSO* boosterData, const std::array<BoosterButton, 4>& buttons);

    void ShowSuggestBooster1(bool isShow) { ShowSuggestBooster(1, isShow); }
    void ShowSuggestBooster2(bool isShow) { ShowSuggestBooster(2, isShow); }
    void ShowSuggestBooster3(bool isShow) { ShowSuggestBooster(3, isShow); }
    void ShowSuggestBooster4(bool isShow) { ShowSuggestBooster(4, isShow); }
    // Booster 1 to 4.
    void ShowSuggestBooster(int booster, bool isShow);
    bool IsSuggestShown(int booster) const;

    void UpdateActiveBooster();
    void UpdateBoosterAmount();

    void ShowPopupBooster1Purchase() { ShowPopupBoosterPurchase(1); }
    void ShowPopupBooster2Purchase() { ShowPopupBoosterPurchase(2); }
    void ShowPopupBooster3Purchase() { ShowPopupBoosterPurchase(3); }
    void ShowPopupBooster4Purchase() { ShowPopupBoosterPurchase(4); }
    void ShowPopupBoosterPurchase(int booster);

    GameButton* Button(int booster) const;
    // Whether the booster behind `button` is open to the player: a table read and its level
    // reached. True for a button that is none of the bar's.
    bool IsUnlocked(const GameButton& button) const;

    void Start() override;
    void OnDestroy() override;

  private:
    struct Slot {
        engine::Ref<GameButton> button;
        engine::Ref<engine::GameObject> plusObj, amountObj, on, off, hand;
        engine::Ref<engine::Text> amountTxt;
        engine::Ref<AttentionAnimation> anim;
        engine::Vec2 handRest{};
    };
    const Slot* SlotOf(int booster) const;
    bool IsUnlocked(int booster) const;

    const BoosterDataSO* _boosterData = nullptr;
    std::array<Slot, 4> _boosters;
};

// The bar's template: a strip along the bottom of the screen with the four buttons, and
// booster 4's hint above it.
struct BoosterBar {
    engine::GameObject* root = nullptr;
    std::array<BoosterUIManager::BoosterButton, 4> buttons{};
    engine::GameObject* tutBooster4 = nullptr;
    engine::GameObject* tutBooster4First = nullptr;
};
BoosterBar BuildBoosterBar(engine::Transform* canvas, const BoosterDataSO* boosterData);
// Where booster 1 to 4's button sits: its centre from the bottom middle of the screen, in
// canvas units, and its size.
engine::Vec2 BoosterButtonCentre(int booster);
engine::Vec2 BoosterButtonSize();
