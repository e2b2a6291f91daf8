#pragma once

#include <map>
#include <string>

#include "platform/math/Math.h"

namespace engine {

// A picture hung on a slot's bone: the sprite (a name under assets/sprites) drawn width × height
// skeleton units, centred at the offset, turned and scaled about its centre.
struct RegionAttachment {
    std::string sprite;
    Vec2 offset{};
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 size{100, 100};
    Color color = Color::White();
};

// Attachments by slot and attachment name. A skin swaps whole parts: adding a skin replaces
// every slot it dresses, so of two skins for one slot the later wins.
class Skin {
  public:
    using SlotAttachments = std::map<std::string, RegionAttachment>;

    Skin() = default;
    explicit Skin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    void SetAttachment(int slot, const std::string& name, RegionAttachment attachment);
    const RegionAttachment* GetAttachment(int slot, const std::string& name) const;
    void AddSkin(const Skin& other);
    bool Dresses(int slot) const { return _slots.contains(slot); }
    const std::map<int, SlotAttachments>& Slots() const { return _slots; }

  private:
    std::string _name;
    std::map<int, SlotAttachments> _slots;
};

}  // namespace engine
