#pragma once

#include "core/TypeName.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Component.h"

// Base of a manager that lives for the whole run. Instance() creates it on first use on a new
// object kept across scene loads, unless a copy placed in a scene has registered itself first.
template <class T>
class SingletonDontDestroy : public engine::Component {
  public:
    // Always an instance while an engine runs (null only when there is no engine at all).
    static T* Instance() {
        if (!_instance) Create();
        return _instance.Get();
    }
    static bool Exists() { return static_cast<bool>(_instance); }

  protected:
    // Creation step: a second copy removes its whole object; the first registers itself and
    // keeps its object across scene loads.
    void Awake() override {
        if (_instance) {
            if (_instance.Get() != this) engine::Engine::Current().Destroy(&GetGameObject());
            return;
        }
        _instance = static_cast<T*>(this);
        engine::Engine::Current().DontDestroyOnLoad(GetGameObject());
    }

  private:
    static void Create() {
        if (!engine::Engine::HasCurrent()) {
            engine::LogError("{} is needed before the engine runs", TypeName<T>());
            return;
        }
        engine::Engine& engine = engine::Engine::Current();
        engine::GameObject* object = engine.CreateObject(TypeName<T>());
        T* component = object->AddComponent<T>();
        _instance = component;
        engine.DontDestroyOnLoad(*object);
    }

    static inline engine::Ref<T> _instance;
};
