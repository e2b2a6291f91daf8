#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/object/Transform.h"

namespace engine {

class Scene;

// A named node of a scene: an active flag, a transform and the components it owns.
class GameObject final : public Object {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Physics layer, 0 to 31: ray and overlap queries filter colliders by their object's layer.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer >= 0 && layer < 32 ? layer : 0; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }
    bool IsDestroyed() const { return _destroyed; }

    // Creates and attaches a component. Its creation step runs at once when the object is
    // active, except inside a template build, where it runs when the whole tree is built.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return out;
    }
    // Depth-first, this object first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.Children())
            if (T* t = child->Owner().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->Parent())
            if (T* c = t->Owner().GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend class Transform;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : _transform.Children())
            child->Owner().CollectInChildren(out, includeInactive);
    }
    // The one guard of every mutator: logs and answers true when this object is destroyed.
    bool RefusesAsDestroyed(const char* operation) const;
    void Attach(std::unique_ptr<Component> component);
    void PropagateActive(bool nowActive);
    void DestroyNow();
    void RemoveComponent(Component& component);

    Scene* _scene;
    std::string _name;
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyed = false;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace engine
