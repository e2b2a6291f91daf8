#pragma once

namespace engine {

// Easing curves (Robert Penner's set). Every curve maps 0 to 0 and 1 to 1; Back and Elastic
// overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

namespace Easing {

// The eased fraction for t in 0..1 (t is clamped).
float Evaluate(Ease ease, float t);

}  // namespace Easing
}  // namespace engine
