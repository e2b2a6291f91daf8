/*
 * Declares a popup that holds two contents under two tabs and shows one of them at a time. A
 * template fills a Parts and passes it to SetParts, after which the click handlers drive the
 * switch.
 */
#pragma once

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"

namespace engine {
class Image;
}  // namespace engine
class DailyRewardPopup;
class DailyTaskPopup;
class GameButton;

// The daily gifts and the daily tasks, one tab each.
class DailyPopup : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/Daily";

    // Plain pointers for the hand-over only; the popup keeps what it needs as Refs.
    struct Parts {
        engine::GameObject* taskActiveTab = nullptr;
        engine::GameObject* taskUnactiveTab = nullptr;
        engine::GameObject* rewardActiveTab = nullptr;
        engine::GameObject* rewardUnactiveTab = nullptr;
        GameButton* taskTabBtn = nullptr;
        GameButton* rewardTabBtn = nullptr;
        GameButton* closeBtn = nullptr;
        DailyTaskPopup* dailyTaskUI = nullptr;
        DailyRewardPopup* dailyRewardUI = nullptr;
    };
    void SetParts(const Parts& parts);
    std::vector<std::string> MissingParts() const override;

    void OnClickTaskTab();
    void OnClickRewardTab();
    void OnClickClose();
    bool IsRewardActive() const { return _isRewardActive; }

  protected:
    void Start() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    // Applies the choice without comparing it to the current tab; the click handlers do that
    // first.
    void ShowTab(bool reward);

    engine::Ref<engine::GameObject> _taskActiveTab, _taskUnactiveTab, _rewardActiveTab,
        _rewardUnactiveTab;
    engine::Ref<GameButton> _taskTabBtn, _rewardTabBtn, _closeBtn;
    engine::Ref<DailyTaskPopup> _dailyTaskUI;
    engine::Ref<DailyRewardPopup> _dailyRewardUI;
    // True from the start because the template leaves the gifts visible; ShowTab changes it
    // afterwards.
    bool _isRewardActive = true;
};

engine::Template DailyPopupTemplate();
