#pragma once

#include <vector>

#include "platform/math/Math.h"

namespace engine {

class GameObject;

// Position, rotation (degrees about the view axis) and scale relative to the parent, plus the
// ordered children. Lives inside its GameObject.
class Transform {
  public:
    explicit Transform(GameObject& owner) : _owner(owner) {}

    GameObject& Owner() const { return _owner; }

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 p) { _localPosition = p; }
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 s) { _localScale = s; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;

    // Maps a point from this transform's local space to the world and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* Parent() const { return _parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;

  private:
    friend class GameObject;
    friend class Scene;
    void Detach();
    std::vector<Transform*>& SiblingList();

    GameObject& _owner;
    Vec3 _localPosition{};
    float _localRotation = 0;
    Vec3 _localScale = Vec3::One();
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace engine
