#pragma once

#include "platform/object/Object.h"
#include "platform/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;

// Behaviour attached to a GameObject. The engine calls the lifecycle steps:
// Awake (creation) → OnEnable → Start (before the first Update) → Update → LateUpdate each
// frame → OnDisable → OnDestroy. A routine belongs to the component that started it.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }

    // Runs the routine at once up to its first wait; it then advances every frame until it ends,
    // it is stopped, or this component is destroyed or deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroyed = false;
};

}  // namespace engine
