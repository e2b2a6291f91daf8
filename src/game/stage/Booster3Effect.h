#pragma once

#include "game/shell/popup/Popup.h"
#include "platform/Engine.h"
#include "platform/tween/Sequence.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The time booster's moment: a clock panel pops up with the time left, flashes green while it
// turns to the level's full time, and shrinks away; then the stage's time is reset.
class Booster3Effect : public Popup {
  public:
    static constexpr const char* RESOURCE_PATH = "Popup/Booster3Effect";
    // Pop in, wait, flash up and down, wait, shrink away.
    static constexpr float DURATION = 2.25f;

    void SetParts(engine::RectTransform* frame, engine::Text* timerTxt);
    std::vector<std::string> MissingParts() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The parts the template sets, listed once for the missing-part check.
    static auto PartList();
    void Finish();

    engine::Ref<engine::RectTransform> _frame;
    engine::Ref<engine::Text> _timerTxt;
    engine::Sequence _sequence;
};

engine::Template Booster3EffectTemplate();
