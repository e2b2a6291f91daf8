#pragma once

#include "game/shell/WiredParts.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace engine {
class Text;
}  // namespace engine
class GameButton;

// The home screen: wires its buttons, shows the level reached, plays one of the two home
// tracks, decides when the banner may show, and starts a level.
class HomeController : public engine::Component, public WiredParts {
  public:
    static constexpr const char* LEVEL_FORMAT = "LEVEL {0}";
    static constexpr const char* LEFT_UNFINISHED_FORMAT =
        "You left level {0} unfinished: 1 heart used";
    static constexpr const char* SHOW_BANNER = "show_banner";
    static constexpr const char* SHOW_BANNER_HOME = "show_banner_home";

    struct Parts {
        GameButton* galleryBtn = nullptr;
        GameButton* dailyTaskBtn = nullptr;
        GameButton* dailyRewardBtn = nullptr;
        GameButton* coinBtn = nullptr;
        GameButton* playBtn = nullptr;
        GameButton* outfitBtn = nullptr;
        GameButton* profileBtn = nullptr;
        GameButton* dailyBtn = nullptr;
        GameButton* settingBtn = nullptr;
        engine::Text* levelText = nullptr;
        // The line telling of a heart charged for a level the last run left unfinished.
        engine::Text* noticeText = nullptr;
    };
    void SetParts(const Parts& parts);
    std::vector<std::string> MissingParts() const override;

    void Play();
    void OnClickPlayBtn();
    void OnClickSettingBtn();
    void ShowBanner();
    void CheckAndShowBanner();

    void Start() override;
    void OnDestroy() override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    void WireButtons();
    // Tells once of the heart the last run's unfinished level cost.
    void ShowNotice();

    engine::Ref<GameButton> _galleryBtn, _dailyTaskBtn, _dailyRewardBtn, _coinBtn, _playBtn,
        _outfitBtn, _profileBtn, _dailyBtn, _settingBtn;
    engine::Ref<engine::Text> _levelText, _noticeText;
};
