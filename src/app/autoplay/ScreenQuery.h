#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Math.h"

class GameButton;
namespace engine {
class GameObject;
}

namespace app {

// What the bot reads off the screen, as a player would see it.

// Shown, and done growing in: a button still popping in is not pressed yet.
bool DoneGrowing(const GameButton& button, const engine::GameObject& popup);
GameButton* FindButton(engine::GameObject& popup, std::string_view name);
// Whether an element of that name is anywhere under `root`.
bool ShownIn(engine::GameObject& root, std::string_view name);
// The screen point at the centre of a UI element.
std::optional<engine::Vec2> ScreenCentre(const engine::GameObject& object);
// The screen point of a world point, through the main camera.
engine::Vec2 Screen(engine::Vec3 world);
// The popup on top, or null.
engine::GameObject* OpenPopup();
// The board is in play and at rest: nothing dragged, no tray still growing in, no skewer busy.
bool BoardSettled();

}  // namespace app
