#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// The physics layers colliders sit on, by index; masks have one bit per layer.
struct Layers {
    static constexpr std::array<std::string_view, 5> NAMES = {"Default", "UI", "Tray", "Skewer",
                                                              "Booster"};
    static constexpr uint32_t ALL = 0xFFFFFFFFu;

    // Index of the named layer, or -1 with one log line.
    static int NameToLayer(std::string_view name);
    static constexpr uint32_t Mask(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0; }
    // The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
