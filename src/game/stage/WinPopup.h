#pragma once

#include <vector>

#include "game/progression/RewardData.h"
#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"
#include "platform/routine/Routine.h"

namespace engine {
class Image;
class Text;
class UIParticleEmitter;
}  // namespace engine
class GameButton;

// The level is won: the chest's progress, 20 coins with Next or Home, or 60 coins for a
// rewarded advert. Next goes on to the chest when this win earned one, otherwise to the next
// level.
class WinPopup : public Popup {
  public:
    static constexpr int TRIPLE_COIN_REWARD = 60;
    static constexpr float COUNT_DELAY = 1;
    static constexpr float COUNT_TIME = 0.5f;
    static constexpr float NEXT_DELAY = 2;
    static constexpr float CHEST_POPUP_DELAY = 0.5f;
    static constexpr float FILL_DELAY = 0.35f;
    static constexpr float FILL_TIME = 1;

    // What the template wires up.
    struct Parts {
        GameButton* nextButton = nullptr;
        GameButton* tripleBtn = nullptr;
        GameButton* homeBtn = nullptr;
        engine::Text* coinCountTxt = nullptr;
        engine::UIParticleEmitter* coinEffect = nullptr;
        engine::Image* chestProgressFill = nullptr;
        engine::Text* chestProgressInnerTxt = nullptr;
        engine::Text* chestProgressOuterTxt = nullptr;
    };
    void SetParts(const Parts& parts);

    // The chest's target, the wins counted towards it, the bar's fill, and the chest this win
    // earned (empty: none).
    void InitRewardStreak(int targetWinStreak, int winStreak, float progress,
                          std::vector<RewardData> rewardsData);
    void UpdateUIWinStreak();

    void Awake() override;
    void OnEnable() override;
    std::vector<std::string> MissingParts() const override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    void OnClickNext();
    void OnClickTriple();
    void OnClickHome();
    void UpdateCoin(int oldCoinAmount, int newCoinAmount);
    // The way on after a press, in order: the count runs NEXT_DELAY, then Next; a chest this win
    // earned opens CHEST_POPUP_DELAY after that. On the app's scheduler, so hiding the popup
    // does not cut it short; a popup destroyed meanwhile ends it.
    static engine::Routine LeadOn(engine::Ref<WinPopup> self);
    // True when it goes on to the chest.
    bool Next();
    static void ShowWinStreakRewardPopup(const std::vector<RewardData>& rewards);
    // Coins granted from the pressed button: the burst, the counter, the store.
    void Grant(GameButton& from, int coins);

    engine::Ref<GameButton> _nextButton;
    engine::Ref<GameButton> _tripleBtn;
    engine::Ref<GameButton> _homeBtn;
    engine::Ref<engine::Text> _coinCountTxt;
    engine::Ref<engine::UIParticleEmitter> _coinEffect;
    engine::Ref<engine::Image> _chestProgressFill;
    engine::Ref<engine::Text> _chestProgressInnerTxt;
    engine::Ref<engine::Text> _chestProgressOuterTxt;
    std::vector<RewardData> _rewardsData;  // empty: this win earned no chest
    int _targetWinStreak = 0;
    int _currentWinStreak = 0;
    float _progressWinStreak = 0;
    bool _backHome = false;
};

engine::Template WinPopupTemplate();
