#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/routine/Routine.h"
#include "platform/time/Time.h"

namespace engine {

// A subsystem that takes part in the frame: input, tweens, rendering, audio...
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void OnInput() {}
    virtual void OnTweens() {}
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}
};

// Builds what an editor would have stored for a scene or a template.
using SceneBuilder = std::function<void(Scene&)>;
using Template = std::function<GameObject*(Transform* parent)>;

// Progress of an asynchronous scene load: 0 to 0.9 while loading; the swap waits for
// AllowSceneActivation and then completes (progress 1, done).
class AsyncOperation {
  public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    int SceneIndex() const { return _sceneIndex; }
    // Runs when the new scene is active; at once if it already is.
    void OnCompleted(std::function<void()> callback);

  private:
    friend class Engine;
    int _sceneIndex = 0;
    float _progress = 0;
    bool _done = false;
    bool _allowActivation = true;
    std::vector<std::function<void()>> _completed;
};

// The frame, in this fixed order:
//   scene activation → input → start steps → updates → routines → tweens → late updates →
//   render → end-of-frame routines → free destroyed objects.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    void Step(float unscaledDeltaTime);

    Time& GetTime() { return _time; }
    RoutineScheduler& Routines() { return _routines; }

    template <class T>
    T& GetOrAddSystem() {
        auto it = _systemIndex.find(typeid(T));
        if (it != _systemIndex.end()) return static_cast<T&>(*it->second);
        auto system = std::make_unique<T>();
        T& ref = *system;
        _systemIndex[typeid(T)] = system.get();
        _systems.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        auto it = _systemIndex.find(typeid(T));
        return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& SetSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        if (auto it = _systemIndex.find(typeid(T)); it != _systemIndex.end()) {
            for (auto& s : _systems)
                if (s.get() == it->second) s = std::move(system);
        } else {
            _systems.push_back(std::move(system));
        }
        _systemIndex[typeid(T)] = &ref;
        return ref;
    }

    // Scenes by index.
    void RegisterScene(int index, std::string name, SceneBuilder builder);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    // Replaces the current scene now (start-up and tests).
    void LoadScene(int index);
    // How far an asynchronous load gets each frame (0.3 unless a test wants a slow load).
    void SetLoadProgressPerFrame(float progress) { _loadProgressPerFrame = progress; }
    Scene& ActiveScene() { return *_active; }
    Scene& PersistentScene() { return *_persistent; }
    int SceneIndexByName(const std::string& name) const;
    // Keeps the object (a root) alive across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Builds a template's tree; creation and enable steps run once the whole tree exists.
    GameObject* Instantiate(const Template& build, Transform* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);

    // The first component of type T on an active object in the loaded scenes.
    template <class T>
    T* FindFirstObjectOfType() const {
        if (T* t = _active->FindFirstOfType<T>()) return t;
        return _persistent->FindFirstOfType<T>();
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : _components)
            if (c && !c->IsDestroyed() && c->GetGameObject().ActiveInHierarchy())
                if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }

    void SetApplicationFocus(bool focused);
    void SetApplicationPaused(bool paused);
    void Quit() { _quitRequested = true; }
    // Asked when the window is closed: false keeps the game running (a scene with unsaved work
    // asks the player first, and quits by itself once answered).
    void SetQuitGuard(std::function<bool()> guard) { _quitGuard = std::move(guard); }
    bool MayQuit() const { return !_quitGuard || _quitGuard(); }
    bool QuitRequested() const { return _quitRequested; }

    // Used by GameObject: the creation step, then the enable step if it is still enabled and
    // active; inside a template build both wait until the whole tree is built.
    bool IsBuilding() const { return _buildDepth > 0; }
    void Wake(Component& component);
    void Register(Component& component) { _components.push_back(&component); }

  private:
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    void ActivatePendingScene();
    void SwapScene(int index);
    void FlushPendingAwake();
    void WakeNow(Component& component);
    void RunStarts();
    void ForEachSystem(void (EngineSystem::*hook)());
    template <class F>
    void ForEachLiveComponent(F&& f);
    void FreeDestroyed();

    Time _time;
    RoutineScheduler _routines;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    std::unordered_map<std::type_index, EngineSystem*> _systemIndex;
    std::unordered_map<int, SceneEntry> _sceneTable;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    std::shared_ptr<AsyncOperation> _pendingLoad;
    std::vector<Component*> _components;
    std::vector<Ref<Component>> _pendingAwake;
    std::vector<std::unique_ptr<GameObject>> _graveyard;
    std::vector<std::unique_ptr<Scene>> _deadScenes;
    int _buildDepth = 0;
    float _loadProgressPerFrame = 0.3f;
    bool _quitRequested = false;
    std::function<bool()> _quitGuard;
    Engine* _previous = nullptr;
};

}  // namespace engine
