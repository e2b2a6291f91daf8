#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "game/shell/WiredParts.h"
#include "platform/Engine.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
class GameButton;

// The in-level display: level number, stage timer, merged share of the skewers as a number
// pair and a bar, the low-time pulse and the time-added flash, and the settings and
// level-picker buttons (the picker only in debug runs). It only shows what the stage manager and
// the boosters tell it.
class GameplayUIManager : public Singleton<GameplayUIManager>, public WiredParts {
  public:
    static constexpr int WARNING_SECONDS = 30;

    struct Parts {
        engine::Text* timerText = nullptr;
        engine::Text* itemProgressInner = nullptr;
        engine::Text* itemProgressOuter = nullptr;
        engine::Text* stageTxt = nullptr;
        engine::Image* itemProgressFill = nullptr;
        GameButton* settingBtn = nullptr;
        GameButton* changeLevelBtn = nullptr;
        engine::CanvasGroup* warningGroup = nullptr;
        engine::GameObject* timerPanel = nullptr;
    };
    void SetParts(const Parts& parts);
    // The bar's movement over [0, 1]; its input is kept in [0, 1].
    void SetItemProgressCurve(std::function<float(float)> curve) {
        _itemProgressCurve = std::move(curve);
    }

    static std::string TimerText(int totalTime);
    static std::string ProgressText(int mergedCount, int totalItemCount);

    void UpdateTimerText(int totalTime);
    void UpdateItemProgress(int mergedCount, int totalItemCount);
    void UpdateStageText(int stage);
    // Levels without a countdown show no timer.
    void SetTimerShown(bool shown);
    void ActiveWarningEffect();
    void DisableWarningEffect();
    void AddTimeEffect();
    bool IsWarning() const { return _warningTween.IsActive(); }

    void Start() override;
    void OnDestroy() override;
    std::vector<std::string> MissingParts() const override;

  private:
    // The parts the template hands over, listed once for the copy and the check.
    static auto PartList();
    engine::Routine ProgressFillTween(float target, float duration);
    void OnClickSetting();
    void OnClickChangeLevel();

    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Text> _itemProgressInner;
    engine::Ref<engine::Text> _itemProgressOuter;
    engine::Ref<engine::Text> _stageTxt;
    engine::Ref<engine::Image> _itemProgressFill;
    std::function<float(float)> _itemProgressCurve;
    engine::Ref<GameButton> _settingBtn;
    engine::Ref<GameButton> _changeLevelBtn;
    engine::Ref<engine::CanvasGroup> _warningGroup;
    engine::Ref<engine::GameObject> _timerPanel;
    engine::Sequence _warningTween;
    engine::RoutineHandle _progressFillTween;
};

// The display's canvas: the top row, the progress bar and the warning overlay, drawn under the
// popups. `customerLane` receives the node the customers stand in.
engine::GameObject* BuildGameplayUI(engine::Scene& scene, engine::GameObject** customerLane);
