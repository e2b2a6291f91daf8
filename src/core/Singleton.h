#pragma once

#include "platform/Engine.h"
#include "platform/object/Component.h"

// Base of a manager that lives in one scene and goes away with it. Instance() finds the
// scene's component on first use and never creates one. A derived class that overrides Awake
// or OnDestroy replaces the base step and calls Singleton<T>::Awake()/OnDestroy() where it
// wants it to run.
template <class T>
class Singleton : public engine::Component {
  public:
    // The registered component, or the first active T in the loaded scenes; null if none.
    static T* Instance() {
        if (!_instance) _instance = Find();
        return _instance.Get();
    }
    // True when a live component is registered; does not search.
    static bool Exists() { return static_cast<bool>(_instance); }
    static void Reset() { _instance.Reset(); }

  protected:
    // Creation step: a second copy removes itself (the component only; its object stays).
    void Awake() override {
        if (_instance && _instance.Get() != this) {
            engine::Engine::Current().Destroy(this);
            return;
        }
        _instance = Find();
    }
    // Destruction step: ends every routine this component started.
    void OnDestroy() override { StopAllRoutines(); }

  private:
    static engine::Ref<T> Find() {
        if (!engine::Engine::HasCurrent()) return {};
        return engine::Engine::Current().FindFirstObjectOfType<T>();
    }

    // Held as a handle, so it reads as empty once the registered component has been destroyed.
    static inline engine::Ref<T> _instance;
};
