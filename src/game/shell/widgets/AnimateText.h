#pragma once

#include "platform/object/Component.h"
#include "platform/routine/Routine.h"

namespace engine {
class Text;
}

// A number label that counts to a new value over one second of real time, in the compact
// number format ("12.3K").
class AnimateText : public engine::Component {
  public:
    static constexpr float DURATION = 1.0f;

    // The label on the same object, found on first use.
    engine::Text* MyTex();
    int CurrentValue() const { return _currentValue; }
    void SetText(int value, bool isAnimate);

    void OnDisable() override;

  private:
    engine::Routine Count(int from, int to);
    void Show();

    engine::Text* _text = nullptr;
    int _currentValue = 0;
    engine::RoutineHandle _count;
};
