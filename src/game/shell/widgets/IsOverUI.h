#pragma once

namespace Utils {
// Whether the pointer is over any raycast target of the UI.
bool IsOverUI();
}  // namespace Utils
