#pragma once

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"

namespace engine {
class Text;
}  // namespace engine

// The home screen's hearts, the time to the next heart, and coins, redrawn when they change
// and every second of real time for the timer.
class HomeTopBar : public engine::Component {
  public:
    static constexpr float REFRESH_INTERVAL = 1;

    void SetTexts(engine::Text* heartCount, engine::Text* heartTime, engine::Text* coinCount);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Redraw();
    engine::Routine RedrawLoop();

    engine::Ref<engine::Text> _heartCountTxt, _heartTimeTxt, _coinCountTxt;
};
