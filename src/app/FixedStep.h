#pragma once

namespace app {

// Frame time of runs without a window: headless, screenshots, tests.
constexpr float FIXED_STEP = 1.0f / 60.0f;

}  // namespace app
