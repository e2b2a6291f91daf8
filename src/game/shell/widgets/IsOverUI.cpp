#include "game/shell/widgets/IsOverUI.h"

#include "platform/ui/UIEventSystem.h"

namespace Utils {

// Whether the pointer is over any element of the UI; the home screen's street drag ignores
// drags that start on a button.
bool IsOverUI() {
    return engine::UIEventSystem::IsPointerOverUI();
}

}  // namespace Utils
