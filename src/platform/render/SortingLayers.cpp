#include "platform/render/SortingLayers.h"

#include "platform/log/Log.h"

namespace engine {

int SortingLayers::IndexOf(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<int>(i);
    LogWarning("no sorting layer named {}", name);
    return 0;
}

std::string_view SortingLayers::NameOf(int index) {
    return index >= 0 && index < static_cast<int>(NAMES.size()) ? NAMES[index] : NAMES[0];
}

}  // namespace engine
