#pragma once

#include <string>

namespace engine {
class GameObject;
}  // namespace engine

// The sprite the skeleton on `object` (world or canvas) shows on one of its slots, "" when it
// shows none. Apart from the fixtures, since the skeleton's key frames and the input's keys
// share the name Key.
std::string WornSprite(engine::GameObject* object, const char* slot);
