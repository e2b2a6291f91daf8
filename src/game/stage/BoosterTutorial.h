#pragma once

#include <string>

#include "core/EventManager.h"
#include "game/shell/WiredParts.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine
class GameButton;

// A booster's introduction, on a tutorial object its level switches on. After some seconds of
// play it pauses the level, pops the booster's icon up and hops it onto its button, then either
// spotlights the button until the booster is used or flashes a short pointer at it.
class BoosterTutorial : public engine::Component, public WiredParts {
  public:
    static constexpr float ICON_POP_TIME = 0.5f;
    static constexpr float ICON_HOLD_TIME = 1;
    static constexpr float HOP_TIME = 0.5f;
    static constexpr float HOP_HOLD_TIME = 0.5f;
    // The arc's height over the straight line, in canvas units.
    static constexpr float HOP_HEIGHT = 320;
    static constexpr float FOCUS_TIME = 0.25f;
    static constexpr float POINTER_TIME = 0.25f;
    static constexpr float POINTER_SHOW_TIME = 3;

    struct Parts {
        engine::CanvasGroup* canvasGroup = nullptr;
        engine::RectTransform* target = nullptr;
        EventManager::EVENT_TYPE eventType = EventManager::EVENT_TYPE::ACTIVE_BOOSTER1;
        engine::RectTransform* icon = nullptr;
        std::string dataKey;
        bool focus = true;
        engine::GameObject* onUIBooster = nullptr;
        engine::GameObject* offUIBooster = nullptr;
        // The booster's button: it works exactly while the booster looks unlocked (optional).
        GameButton* button = nullptr;
        engine::GameObject* uiInstanteFocus = nullptr;
        int delay = 5;
        engine::Image* bg = nullptr;
        bool activeRaycastTarget = true;
        // A label shown with the spotlight or the pointer and hidden when it ends (optional).
        engine::GameObject* caption = nullptr;
        // A booster that arms a mode before it acts (the tray sweep) is used once armed: the
        // spotlight ends then, so the board takes the pick.
        bool closeWhenArmed = false;
    };
    void SetParts(const Parts& parts);
    std::vector<std::string> MissingParts() const override;

    // The spotlight's end, on the booster's event.
    void OnCloseEvent();
    int Timer() const { return _timer; }
    bool IsSpotlightOn() const { return _spotlight; }

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  protected:
    // The button's looks while the tutorial waits.
    virtual void ShowWaitingLooks();
    // True when the tutorial is no longer needed once its time has come.
    virtual bool SkipAtFire() { return false; }
    // The button's looks once the icon has landed.
    virtual void ShowLandedLooks();

    // The unlocked or the padlocked look, and the button working exactly with the first.
    void ShowUsable(bool usable);

    engine::Ref<engine::GameObject> _onUIBooster, _offUIBooster;
    engine::Ref<GameButton> _button;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    engine::Routine Run();
    bool Counts() const;
    // False, with one log line, when the booster cannot act whatever the player does (its bar
    // has it locked: a damaged booster table, a level below its own): a spotlight on it would
    // never end, so the tutorial ends and the level plays on.
    bool BoosterUsable() const;
    void Fire();
    engine::Routine Hop();
    void FlashPointer();
    void MarkDone() const;
    void ListenForEnd(bool listen);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::RectTransform> _target;
    EventManager::EVENT_TYPE _eventType = EventManager::EVENT_TYPE::ACTIVE_BOOSTER1;
    engine::Ref<engine::RectTransform> _icon;
    std::string _dataKey;
    bool _focus = true;
    engine::Ref<engine::GameObject> _uiInstanteFocus;
    int _delay = 5;
    engine::Ref<engine::Image> _bg;
    bool _activeRaycastTarget = true;
    engine::Ref<engine::GameObject> _caption;
    bool _closeWhenArmed = false;
    int _timer = 0;
    bool _listening = false;
    bool _spotlight = false;
};

// The time booster's introduction: its button already looks unlocked, and it is skipped (and
// marked done) when the time booster was used before its time came.
class Booster3Tutorial : public BoosterTutorial {
  protected:
    void ShowWaitingLooks() override;
    bool SkipAtFire() override;
    void ShowLandedLooks() override {}
};
