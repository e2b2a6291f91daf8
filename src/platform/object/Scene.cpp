/*
 * Stores a scene's objects and keeps that storage apart from the hierarchy: _objects owns the
 * memory, while _roots lists the transforms without a parent. Destroying an object takes it out of
 * the hierarchy at once but leaves it in _objects, so lookups skip destroyed entries until
 * CollectDestroyed moves them out.
 */
#include "platform/object/Scene.h"

#include <algorithm>

#include "platform/Engine.h"

namespace engine {

Scene::~Scene() {
    DestroyAll();
}

// Under a destroyed parent the object is made apart and destroyed at once: the caller gets an
// object to read, but nothing live hangs under a dead parent.
GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    const bool deadParent = parent && parent->Owner().RefusesAsDestroyed("CreateObject under it");
    if (deadParent) parent = nullptr;
    // The parent's scene owns the new object, even when this is called on another scene.
    Scene& home = parent ? parent->Owner().GetScene() : *this;
    home._objects.push_back(std::make_unique<GameObject>(home, std::move(name)));
    GameObject* object = home._objects.back().get();
    if (parent)
        object->GetTransform().SetParent(parent, false);
    else
        home._roots.push_back(&object->GetTransform());
    if (deadParent) object->DestroyNow();
    return object;
}

std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> out;
    for (auto& o : _objects)
        if (!o->IsDestroyed()) out.push_back(o.get());
    return out;
}

GameObject* Scene::Find(const std::string& name) const {
    for (auto& o : _objects)
        if (!o->IsDestroyed() && o->Name() == name) return o.get();
    return nullptr;
}

// Moves ownership of the object and its whole subtree. The root and child lists are left to the
// caller, Transform::SetParent.
void Scene::MoveTo(GameObject& object, Scene& target) {
    if (&target == this) return;
    auto it =
        std::find_if(_objects.begin(), _objects.end(), [&](auto& o) { return o.get() == &object; });
    if (it == _objects.end()) return;
    target._objects.push_back(std::move(*it));
    // The moved-from pointer is now null and must go, since the loops over _objects dereference
    // every entry.
    _objects.erase(it);
    object._scene = &target;
    for (Transform* child : object.GetTransform().Children()) MoveTo(child->Owner(), target);
}

// DestroyNow detaches each root from _roots, which is what ends the loop.
void Scene::DestroyAll() {
    while (!_roots.empty()) _roots.back()->Owner().DestroyNow();
}

void Scene::CollectDestroyed(std::vector<std::unique_ptr<GameObject>>& graveyard) {
    // The stable partition keeps the live objects in their order, on which Objects and Find
    // depend.
    auto dead = std::stable_partition(_objects.begin(), _objects.end(),
                                      [](auto& o) { return !o->IsDestroyed(); });
    std::move(dead, _objects.end(), std::back_inserter(graveyard));
    _objects.erase(dead, _objects.end());
}

}  // namespace engine
