/*
 * Runs a component's life cycle: awake, enable, disable, destroy. The flags _awoken, _enableCalled
 * and _destroyed turn repeated or early Run calls into no-ops and keep OnEnable and OnDisable
 * paired, and an OwnerScope for this component surrounds the hooks.
 */
#include "platform/object/Component.h"

#include "platform/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/OwnerScope.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

bool Component::IsActiveAndEnabled() const {
    return !_destroyed && _enabled && _gameObject && _gameObject->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_destroyed || enabled == _enabled) return;
    _enabled = enabled;
    // On an inactive object or before awake only the flag changes; no hook runs.
    if (!_gameObject->ActiveInHierarchy() || !_awoken) return;
    if (enabled)
        RunEnable();
    else
        RunDisable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An inactive or disabled component gets an empty handle and the routine is not started.
    if (!IsActiveAndEnabled()) return {};
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    Engine::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    // Destruction also comes through here, and without a current engine there is nothing to ask.
    if (Engine::HasCurrent()) Engine::Current().Routines().StopAllOf(*this);
}

void Component::RunAwake() {
    if (_awoken || _destroyed) return;
    _awoken = true;
    OwnerScope scope(this);
    Awake();
}

void Component::RunEnable() {
    if (_enableCalled || _destroyed || !_awoken) return;
    _enableCalled = true;
    OwnerScope scope(this);
    OnEnable();
}

void Component::RunDisable() {
    if (!_enableCalled) return;
    _enableCalled = false;
    OwnerScope scope(this);
    OnDisable();
}

// Destroyed from the first step on, so an OnDestroy that destroys this again returns here.
void Component::RunDestroy() {
    if (_destroyed) return;
    RunDisable();
    _destroyed = true;
    StopAllRoutines();
    // A component that never awoke gets no OnDestroy.
    if (_awoken) {
        OwnerScope scope(this);
        OnDestroy();
    }
    StopAllRoutines();
    Unregister();
}

}  // namespace engine
