#include "platform/physics/Layers.h"

#include "platform/log/Log.h"

namespace engine {

int Layers::NameToLayer(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<int>(i);
    LogWarning("no physics layer named {}", name);
    return -1;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) mask |= Mask(NameToLayer(name));
    return mask;
}

}  // namespace engine
