#pragma once

#include "core/TypeName.h"
#include "platform/Engine.h"
#include "platform/object/Component.h"

namespace HalvaneSDK {

// Base of the service managers: found in the scenes or created on first use, and never handed
// out again once a T has been destroyed (so nothing recreates a service while the app quits).
// Each service marks its own object to survive scene loads if it wants to.
template <class T>
class HV_Singleton : public engine::Component {
  public:
    // Null once a T has been destroyed, or when there is no engine.
    static T* Instance() {
        if (_isQuit || !engine::Engine::HasCurrent()) return nullptr;
        if (!_instance) {
            engine::Engine& engine = engine::Engine::Current();
            T* found = engine.FindFirstObjectOfType<T>();
            if (!found) found = engine.CreateObject(TypeName<T>())->template AddComponent<T>();
            _instance = found;
        }
        return _instance.Get();
    }
    static bool Exists() { return static_cast<bool>(_instance); }
    static void Reset() { _instance.Reset(); }
    // A new run of the app in the same process: Instance() may create a T again. Tests call it
    // first, since tearing down an engine destroys its services.
    static void ResetQuit() { _isQuit = false; }

  protected:
    // Destruction step.
    void OnDestroy() override { _isQuit = true; }

  private:
    static inline engine::Ref<T> _instance;
    static inline bool _isQuit = false;
};

}  // namespace HalvaneSDK
