#pragma once

#include <array>
#include <string_view>

namespace engine {

// The sorting layers, back to front. A sprite on a later layer draws over every sprite on an
// earlier one whatever their orders.
struct SortingLayers {
    static constexpr std::array<std::string_view, 6> NAMES = {"Default", "Board",  "Skewer",
                                                              "Drag",    "Effect", "UI"};
    // Index of the named layer; an unknown name is logged and reads as "Default" (0).
    static int IndexOf(std::string_view name);
    static std::string_view NameOf(int index);
};

}  // namespace engine
