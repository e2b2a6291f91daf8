#pragma once

#include "game/shell/WiredParts.h"
#include "platform/Engine.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

class GameButton;

// Holds the whole game still behind a full-screen notice while the device has no internet;
// Retry lets it go once the internet is back. The view's own object is the one shown and
// hidden, so it starts inactive.
class NoInternetView : public engine::Component, public WiredParts {
  public:
    static constexpr const char* RESOURCE_PATH = "UI/NoInternet";
    static constexpr const char* NO_INTERNET_TEXT = "No Internet Connection";
    // Above the popups and toasts of every scene.
    static constexpr int SORTING_ORDER = 500;

    void SetParts(GameButton* retryBtn);
    std::vector<std::string> MissingParts() const override;

    void Show();
    void Hide();
    void OnClickRetry();

    void Start() override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    void ShowToast();
    engine::Routine AllowToastLater();

    engine::Ref<GameButton> _retryBtn;
    bool _allowToast = true;
};

engine::Template NoInternetViewTemplate();
