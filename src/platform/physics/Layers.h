#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/object/LayerNames.h"

namespace engine {

// The physics layers colliders sit on, by number; masks have one bit per layer. Layer 0 is
// "Default"; the game names the rest once at start, for the lookups by name.
struct Layers {
    static constexpr int COUNT = LayerNames::COUNT;
    static constexpr uint32_t ALL = 0xFFFFFFFFu;

    // Names layers 1, 2, ... in order; a later call names them afresh.
    static void Name(std::initializer_list<std::string_view> names);
    // Index of the named layer, or -1 with one log line.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for a layer nobody named.
    static std::string_view LayerToName(int layer);
    static constexpr uint32_t Mask(int layer) {
        return layer >= 0 && layer < COUNT ? 1u << layer : 0;
    }
    // The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
