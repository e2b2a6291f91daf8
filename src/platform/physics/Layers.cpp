/*
 * Keeps one table of layer names for the whole process and turns names into numbers and masks.
 */
#include "platform/physics/Layers.h"

#include "platform/log/Log.h"
#include "platform/object/LayerNames.h"

namespace engine {
namespace {

// Built on the first call, so it does not depend on the order of static initialisation.
LayerNames& Names() {
    static LayerNames names;
    return names;
}

}  // namespace

void Layers::Name(std::initializer_list<std::string_view> names) {
    Names().Name(names);
}

int Layers::NameToLayer(std::string_view name) {
    const int layer = Names().Find(name);
    if (layer < 0) LogWarning("no physics layer named {}", name);
    return layer;
}

std::string_view Layers::LayerToName(int layer) {
    return Names().Of(layer);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // Layers 1 and 3 give 2 | 8 = 10.
    for (std::string_view name : names) mask |= Mask(NameToLayer(name));
    return mask;
}

}  // namespace engine
