#pragma once

#include <cstddef>

#include "platform/object/GameObject.h"

namespace engine {

// Visits an object's live components of type T without building a list, for paths run every
// frame. Components added during the visit wait for the next one, as with a copied list.
template <class T, class F>
void ForEachComponent(const GameObject& object, F&& visit) {
    const auto& components = object.Components();
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i].get();
        if (auto* t = dynamic_cast<T*>(c); t && !c->IsDestroyed()) visit(*t);
    }
}

}  // namespace engine
