#pragma once

#include "platform/object/Component.h"

namespace engine {

// Clips everything below its object to its rectangle (axis-aligned bounds), for drawing and for
// the pointer alike.
class RectMask2D : public Component {};

}  // namespace engine
