/*
 * Stores attachments by slot, then by name; lookups use find, so a miss adds no empty slot that
 * Dresses would count.
 */
#include "platform/skeleton/Skin.h"

namespace engine {

void Skin::SetAttachment(int slot, const std::string& name, RegionAttachment attachment) {
    _slots[slot][name] = std::move(attachment);
}

const RegionAttachment* Skin::GetAttachment(int slot, const std::string& name) const {
    auto s = _slots.find(slot);
    if (s == _slots.end()) return nullptr;
    auto a = s->second.find(name);
    return a == s->second.end() ? nullptr : &a->second;
}

void Skin::AddSkin(const Skin& other) {
    // Names that only the replaced slot map held are lost.
    for (const auto& [slot, attachments] : other._slots) _slots[slot] = attachments;
}

}  // namespace engine
