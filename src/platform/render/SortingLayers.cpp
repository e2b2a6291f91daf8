/*
 * Gives sorting layers their numbers and names by passing calls on to one shared LayerNames table,
 * built on first use.
 */
#include "platform/render/SortingLayers.h"

#include "platform/log/Log.h"
#include "platform/object/LayerNames.h"

namespace engine {
namespace {

LayerNames& Names() {
    static LayerNames names;
    return names;
}

}  // namespace

void SortingLayers::Name(std::initializer_list<std::string_view> names) {
    Names().Name(names);
}

int SortingLayers::IndexOf(std::string_view name) {
    const int layer = Names().Find(name);
    // Index 0 is a valid find, so only a negative result counts as unknown.
    if (layer >= 0) return layer;
    LogWarning("no sorting layer named {}", name);
    return 0;
}

std::string_view SortingLayers::NameOf(int index) {
    return index >= 0 && index < COUNT ? Names().Of(index) : Names().Of(0);
}

}  // namespace engine
