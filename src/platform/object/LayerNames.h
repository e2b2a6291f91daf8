#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Names for numbered layers (physics or sorting): 0 is "Default", the rest are named by the game.
class LayerNames {
  public:
    static constexpr int COUNT = 32;

    // Names layers 1, 2, ... in order; a later call names them afresh.
    void Name(std::initializer_list<std::string_view> names);
    // The named layer's number, or -1.
    int Find(std::string_view name) const;
    // The layer's name; empty out of range or for a layer nobody named.
    std::string_view Of(int layer) const;

  private:
    std::array<std::string, COUNT> _names{"Default"};
};

}  // namespace engine
