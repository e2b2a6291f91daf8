/*
 * Keeps layer names in an array indexed by layer number, so a number finds its name directly and a
 * name is searched for.
 */
#include "platform/object/LayerNames.h"

namespace engine {

void LayerNames::Name(std::initializer_list<std::string_view> names) {
    size_t layer = 1;
    for (std::string_view name : names)
        if (layer < _names.size()) _names[layer++] = name;
    // After two names layer is 3, so 3 to 31 lose their earlier names.
    for (; layer < _names.size(); ++layer) _names[layer].clear();
}

int LayerNames::Find(std::string_view name) const {
    // An empty name matches nothing; otherwise it would find the first unnamed layer.
    for (size_t i = 0; i < _names.size() && !name.empty(); ++i)
        if (_names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string_view LayerNames::Of(int layer) const {
    return layer >= 0 && layer < COUNT ? std::string_view(_names[layer]) : std::string_view();
}

}  // namespace engine
