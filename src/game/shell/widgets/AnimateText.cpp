/*
 * Shows a number at once or counts up or down to it in a routine, with _currentValue holding what
 * the label displays. A new call therefore continues from the number on screen, even in the middle
 * of a count.
 */
#include "game/shell/widgets/AnimateText.h"

#include <algorithm>
#include <cmath>

#include "core/Utils.h"
#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Text.h"

using namespace engine;

Text* AnimateText::MyTex() {
    if (!_text) _text = GetGameObject().GetComponent<Text>();
    return _text;
}

void AnimateText::Show() {
    if (Text* text = MyTex())
        text->SetText(_currentValue == 0 ? "0" : Utils::FormatNumber(_currentValue));
}

void AnimateText::SetText(int value, bool isAnimate) {
    // The old count must stop first, or two routines would write the label in turn.
    StopRoutine(_count);
    _count = {};
    if (isAnimate && GetGameObject().ActiveInHierarchy() && Enabled()) {
        _count = StartRoutine(Count(_currentValue, value));
        return;
    }
    _currentValue = value;
    Show();
}

// Doubles keep big counts exact, so the last step lands on the value and never past it.
Routine AnimateText::Count(int from, int to) {
    const double span = static_cast<double>(to) - static_cast<double>(from);
    double t = 0, elapsed = 0;
    while (t < 1) {
        co_await Wait::NextFrame();
        elapsed += Engine::Current().GetTime().UnscaledDeltaTime();
        t = std::clamp(elapsed / DURATION, 0.0, 1.0);
        // Rounds up in both directions: at a quarter of the time, 0 to 10 shows 3 and 10 to 0
        // shows 8.
        _currentValue = static_cast<int>(std::ceil(from + span * t));
        Show();
    }
}

void AnimateText::OnDisable() {
    StopRoutine(_count);
    _count = {};
}
