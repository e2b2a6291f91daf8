#include "platform/object/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/object/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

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
        Engine& engine = Engine::Current();
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            if (c->IsDestroyed()) continue;
            if (engine.IsBuilding()) {
                engine.DeferAwake(*c);
                continue;
            }
            c->RunAwake();
            if (!c->IsDestroyed() && c->Enabled() && ActiveInHierarchy()) c->RunEnable();
        }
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
    Engine& engine = Engine::Current();
    engine.Register(*c);
    if (!ActiveInHierarchy()) return;
    if (engine.IsBuilding()) {
        engine.DeferAwake(*c);
        return;
    }
    c->RunAwake();
    if (!c->IsDestroyed() && c->Enabled() && ActiveInHierarchy()) c->RunEnable();
}

// Takes effect at once: steps run children first, handles read empty, the object leaves its
// parent. The memory is freed at the end of the frame.
void GameObject::DestroyNow() {
    if (_destroyed) return;
    while (!_transform.Children().empty()) _transform.Children().back()->Owner().DestroyNow();
    const bool wasActive = ActiveInHierarchy();
    for (auto& c : _components) {
        if (c->IsDestroyed()) continue;
        if (wasActive) c->RunDisable();
        c->RunDestroy();
    }
    _destroyed = true;
    _transform.Detach();
    Unregister();
}

void GameObject::RemoveComponent(Component& component) {
    if (component.IsDestroyed()) return;
    if (ActiveInHierarchy()) component.RunDisable();
    component.RunDestroy();
}

}  // namespace engine
