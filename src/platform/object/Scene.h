#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"

namespace engine {

// Owns its objects. Root order and each transform's children give the hierarchy order.
class Scene {
  public:
    Scene(int index, std::string name) : _index(index), _name(std::move(name)) {}
    ~Scene();

    int Index() const { return _index; }
    const std::string& Name() const { return _name; }

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    const std::vector<Transform*>& Roots() const { return _roots; }
    // Every live object, in creation order.
    std::vector<GameObject*> Objects() const;

    template <class T>
    T* FindFirstOfType() const {
        for (auto& o : _objects)
            if (!o->IsDestroyed() && o->ActiveInHierarchy())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    GameObject* Find(const std::string& name) const;

    // Calls `visit` for each live object depth-first in hierarchy order.
    template <class F>
    void VisitHierarchy(F&& visit) const {
        for (Transform* root : _roots) VisitFrom(*root, visit);
    }

  private:
    friend class Engine;
    friend class Transform;
    friend class GameObject;

    template <class F>
    static void VisitFrom(Transform& t, F& visit) {
        visit(t.Owner());
        for (Transform* child : t.Children()) VisitFrom(*child, visit);
    }
    void MoveTo(GameObject& object, Scene& target);
    void DestroyAll();
    void CollectDestroyed(std::vector<std::unique_ptr<GameObject>>& graveyard);

    int _index;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Transform*> _roots;
};

}  // namespace engine
