#pragma once

#include <string>

#include "platform/math/Math.h"
#include "platform/object/Transform.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
class GameButton;

// What every popup template shares: a dark backdrop over the whole screen that takes the
// pointer, a cream panel (the part that slides), a coloured ribbon with the title, an optional
// close button, and the group alpha that fades it all. A template adds its popup component to
// `root`, wires `panel` as its main UI and builds its content under `body`.
struct PopupChrome {
    engine::GameObject* root = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::GameObject* body = nullptr;
    engine::Text* title = nullptr;
    GameButton* closeButton = nullptr;
};

struct PopupChromeStyle {
    engine::Vec2 panelSize{900, 1000};
    engine::Vec2 panelPosition{0, 0};
    bool closeButton = true;
};

// The root is named `name`, which the popup manager suffixes with "(Clone)".
PopupChrome BuildPopupChrome(engine::Transform* parent, const std::string& name,
                             const std::string& title, PopupChromeStyle style = {});
