#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "game/shell/WiredParts.h"
#include "platform/Engine.h"
#include "platform/object/Component.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class SkeletonGraphic;
class Slider;
}  // namespace engine

// The loading screen: the cook in the default look, a progress bar that takes between about
// 2.3 and 5.3 seconds of game time, and the load of the first real scene behind it. A new
// player who has hearts goes straight into the first level; everyone else goes home.
class LoadingController : public engine::Component, public WiredParts {
  public:
    static constexpr std::string_view IS_FIRST_LOADING_KEY = "IsFirstLoading";
    static constexpr std::string_view MIX_SKIN = "mix_skin";
    static constexpr std::array<std::string_view, 4> DEFAULT_SKINS{"grill/grill1", "hat/hat1",
                                                                   "head/head1", "outfit/outfit1"};
    static constexpr float FIRST_FILL = 0.7f;
    static constexpr float FIRST_FILL_TIME = 7;
    static constexpr float SHORTEST_WAIT = 2;
    static constexpr float LOADED = 0.9f;
    static constexpr float TIMER_START = 7;
    static constexpr float TIMER_END = 10;
    static constexpr float CREEP_RATE = 0.5f;
    static constexpr float FINISH_TIME = 0.3f;

    void SetParts(engine::Slider* progressBar, engine::SkeletonGraphic* character);
    std::vector<std::string> MissingParts() const override;

    static bool IsFirstLoading();
    static void SetIsFirstLoading(bool value);
    static bool IsLoadToGameplay();
    // Finishes at once (an app-open advert has just closed over the loading screen).
    void ForceLoading();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    void DressCharacter();
    engine::Routine Progress();
    void HandOver();
    float BarValue() const;
    void SetBarValue(float value);
    engine::TweenHandle TweenBar(float to, float duration);

    engine::Ref<engine::Slider> _progressBar;
    engine::Ref<engine::SkeletonGraphic> _character;
    engine::RoutineHandle _progress;
    std::shared_ptr<engine::AsyncOperation> _async;
    engine::TweenHandle _barTween;
    bool _handedOver = false;
};

engine::Template LoadingScreenTemplate();
