#pragma once

#include <array>
#include <vector>

#include "game/progression/RewardAssets.h"
#include "game/shell/WiredParts.h"
#include "platform/Engine.h"
#include "platform/object/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class GameButton;
class PreviewReward;

// One day card of the calendar: its day, its gift's previews, and whether it is next or taken.
class ItemDailyReward : public engine::Component {
  public:
    void SetParts(engine::GameObject* bgEligible, engine::GameObject* bgReceived,
                  engine::Text* txtDay, engine::GameObject* layout,
                  engine::Template previewTemplate);

    void SetInfo(const std::vector<RewardContent>& rewardData, int day);
    void UpdateState();

    int Index() const { return _index; }
    bool IsEligibleShown() const;
    bool IsReceivedShown() const;
    // Previews shown, in order.
    int ShownPreviews() const;

  private:
    // Lays the shown previews out in rows of two, a lone last one centred, each scaled down to
    // fit its cell and its picture to its box, whatever the gift's size or its pictures'.
    void ArrangePreviews();

    std::vector<RewardContent> _rewardData;
    engine::Ref<engine::GameObject> _bgEligible, _bgReceived, _layout;
    engine::Ref<engine::Text> _txtDay;
    std::vector<engine::Ref<PreviewReward>> _previewRewards;
    // What a card copies when a gift has more kinds than it has previews.
    engine::Template _previewTemplate;
    int _index = 0;
};

// The fortnight of daily gifts, a week of cards at a time, with the claim of today's gift.
class DailyRewardPopup : public engine::Component, public WiredParts {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/DailyReward";
    static constexpr int MAX_DAILY_REWARD = 7;

    struct Parts {
        std::array<ItemDailyReward*, MAX_DAILY_REWARD> items{};
        GameButton* btnClaim = nullptr;
        engine::GameObject* textTomorrow = nullptr;
        GameButton* skipDayCheatBtn = nullptr;
        engine::GameObject* endText = nullptr;
        engine::GameObject* mainUI = nullptr;
    };
    void SetParts(const Parts& parts);
    // The gifts, one group a day; the shipped fortnight unless a test gives its own.
    void SetRewardData(const std::vector<RewardGroupSO>* rewardData) { _rewardData = rewardData; }
    std::vector<std::string> MissingParts() const override;

    void UpdateState();
    void UpdateEndState();
    void OnClickClaim();
    void SetTimeStamp();
    void OnClickSkipDay();
    // Shown on its own, the calendar's close button closes the top popup.
    void OnClickClose();

    // The first day of the week on screen (0 or 7).
    int FirstDayShown() const { return _items[0] ? _items[0]->Index() : 0; }
    const std::array<engine::Ref<ItemDailyReward>, MAX_DAILY_REWARD>& Items() const {
        return _items;
    }
    const RewardGroupSO* CurrentRewardGroup() const { return _currentRewardGroup; }

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    const std::vector<RewardGroupSO>& RewardData() const;

    std::array<engine::Ref<ItemDailyReward>, MAX_DAILY_REWARD> _items;
    const std::vector<RewardGroupSO>* _rewardData = nullptr;
    engine::Ref<GameButton> _btnClaim, _skipDayCheatBtn;
    engine::Ref<engine::GameObject> _textTomorrow, _endText, _mainUI;
    const RewardGroupSO* _currentRewardGroup = nullptr;
};

// The calendar's content under `parent`, sized to fill it.
DailyRewardPopup* BuildDailyRewardUI(engine::GameObject* parent);
// The calendar shown on its own, in a popup of its own.
engine::Template DailyRewardPopupTemplate();
