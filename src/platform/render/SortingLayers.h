#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/object/LayerNames.h"

namespace engine {

// The sorting layers by number, back to front: a sprite on a later layer draws over every sprite
// on an earlier one whatever their orders. Layer 0 is "Default"; the game names the rest once at
// start, for sprites that name their layer.
struct SortingLayers {
    static constexpr int COUNT = LayerNames::COUNT;

    // Names layers 1, 2, ... in order; a later call names them afresh.
    static void Name(std::initializer_list<std::string_view> names);
    // Index of the named layer; an unknown name is logged and reads as "Default" (0).
    static int IndexOf(std::string_view name);
    // The layer's name; "Default" out of range, empty for a layer nobody named.
    static std::string_view NameOf(int index);
};

}  // namespace engine
