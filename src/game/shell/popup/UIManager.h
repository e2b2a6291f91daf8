#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/routine/Routine.h"

// The scene's popups: created once from the template registered under their resource path,
// kept and reused; the open ones on a stack, top = current. After every show and hide it decides
// whether the advert banner is wanted. Also shows toasts, at most one per 0.6 s of real time.
class UIManager : public Singleton<UIManager> {
  public:
    static constexpr float TOAST_INTERVAL = 0.6f;
    static constexpr float TOAST_HEIGHT = 300;
    static constexpr float TOAST_TIME = 2;

    // What the scene wires up.
    void SetParts(engine::Template toast, engine::GameObject* overlayUI, engine::Camera* uiCamera);

    // The popup at `path`, created on first use and pushed; null (one log line) when no
    // template is registered there.
    engine::GameObject* ShowPopup(const std::string& path);
    void HidePopup();
    // A popup that closed itself (its own Hide, not through the manager) no longer counts once
    // its exit has played and its object is inactive.
    bool IsShowingPopup() const;
    // The top live popup; destroyed and closed ones are dropped from the top first.
    engine::GameObject* GetCurrentPopup();
    void CheckAndShowBanner();
    // What the last banner check asked the advert service for.
    bool BannerWanted() const { return _bannerWanted; }
    void ShowToast(const std::string& message);
    engine::Camera* UICamera() const { return _uiCamera.Get(); }

    engine::GameObject* ShowWinPopup() { return ShowPopup("Popup/Win"); }
    void ShowLosePopup() { ShowPopup("Popup/Lose"); }
    void ShowAddTimePopup() { ShowPopup("Popup/AddTime"); }
    void ShowChangeLevelPopup() { ShowPopup("Popup/ChangeLevel"); }
    void ShowHeartRestore() { ShowPopup("Popup/HeartRestore"); }
    engine::GameObject* ShowRewardCollectPopup() { return ShowPopup("Popup/RewardCollect"); }
    engine::GameObject* ShowChestPopup() { return ShowPopup("Popup/Chest"); }
    void ShowRating() { ShowPopup("Popup/Rating"); }
    engine::GameObject* ShowBuyBoosterPopup() { return ShowPopup("Popup/BoosterPurchase"); }
    void ShowBooster3Effect() { ShowPopup("Popup/Booster3Effect"); }
    void ShowSetting() { ShowPopup("Popup/Setting"); }
    void ShowDailyPopup() { ShowPopup("Popup/Daily"); }
    void ShowDailyReward() { ShowPopup("Popup/DailyReward"); }
    void ShowDailyTask() { ShowPopup("Popup/DailyTask"); }
    void ShowOutfit() { ShowPopup("Popup/OutfitPopup"); }
    void ShowProfilePopup() { ShowPopup("Popup/Profile"); }
    void ShowAvatarPopup() { ShowPopup("Popup/Avatar"); }
    // The gallery is not stacked: it lives under the manager's own object and closes itself.
    void ShowGallery();
    // The gallery book while it is open, else null.
    engine::GameObject* OpenGallery() const;

  private:
    engine::Routine AllowToastLater();

    engine::Template _toast;
    engine::Ref<engine::GameObject> _overlayUI;
    engine::Ref<engine::Camera> _uiCamera;
    std::map<std::string, engine::Ref<engine::GameObject>> _popups;
    bool _allowToast = true;
    bool _bannerWanted = false;
    std::vector<engine::Ref<engine::GameObject>> _queuePopups;
    static constexpr std::array<std::string_view, 2> _popupForBanner{"Setting(Clone)",
                                                                     "Avatar(Clone)"};
};
