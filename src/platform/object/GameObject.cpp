#include "platform/object/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::RefusesAsDestroyed(const char* operation) const {
    if (!_destroyed) return false;
    LogError("{} on the destroyed object '{}' ignored", operation, _name);
    return true;
}

bool GameObject::ActiveInHierarchy() const {
    for (const Transform* t = &_transform; t; t = t->Parent())
        if (!t->Owner()._activeSelf) return false;
    return !_destroyed;
}

void GameObject::SetActive(bool active) {
    if (_destroyed || active == _activeSelf) return;
    const bool parentActive =
        !_transform.Parent() || _transform.Parent()->Owner().ActiveInHierarchy();
    _activeSelf = active;
    if (parentActive) PropagateActive(active);
}

// Runs the enable or disable steps of this subtree after its effective activity changed.
void GameObject::PropagateActive(bool nowActive) {
    if (_destroyed) return;
    if (nowActive) {
        for (size_t i = 0; i < _components.size(); ++i)
            if (!_components[i]->IsDestroyed()) Engine::Current().Wake(*_components[i]);
    } else {
        for (auto& c : _components) {
            if (c->IsDestroyed()) continue;
            c->RunDisable();
            c->StopAllRoutines();
        }
    }
    const auto children = _transform.Children();
    for (Transform* child : children)
        if (child->Owner()._activeSelf) child->Owner().PropagateActive(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->_gameObject = this;
    _components.push_back(std::move(component));
    if (RefusesAsDestroyed("AddComponent")) {
        // Never woken, its handles read empty; it is freed with this object.
        c->RunDestroy();
        return;
    }
    Engine::Current().Register(*c);
    Engine::Current().Wake(*c);
}

// Takes effect at once: steps run children first, handles read empty, the object leaves its
// parent. The memory is freed at the end of the frame. The object counts as destroyed from the
// first step on, so a step that destroys it again, or adds to it, is refused.
void GameObject::DestroyNow() {
    if (_destroyed) return;
    const bool wasActive = ActiveInHierarchy();
    _destroyed = true;
    while (!_transform.Children().empty()) _transform.Children().back()->Owner().DestroyNow();
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i].get();
        if (c->IsDestroyed()) continue;
        if (wasActive) c->RunDisable();
        c->RunDestroy();
    }
    _transform.Detach();
    Unregister();
}

void GameObject::RemoveComponent(Component& component) {
    if (component.IsDestroyed()) return;
    if (ActiveInHierarchy()) component.RunDisable();
    component.RunDestroy();
}

}  // namespace engine
