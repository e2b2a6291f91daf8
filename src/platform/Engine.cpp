/*
 * Runs the frame and owns what takes part in it: systems, routines, the active and persistent
 * scenes, and a list of raw component pointers. Destroyed objects stay in memory until the last
 * stage of Step, so code still running inside one of them, and loops over the list, keep valid
 * pointers. While a scene or template is being built, wakes are queued and then flushed together.
 * Loading a scene sets the old one aside at once and frees it with the other destroyed objects.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/object/OwnerScope.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}  // namespace

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (_done)
        callback();
    else
        _completed.push_back(std::move(callback));
}

Engine::Engine()
    : _persistent(std::make_unique<Scene>(-1, "DontDestroyOnLoad")),
      _active(std::make_unique<Scene>(-2, "Empty")),
      _previous(g_current) {
    g_current = this;
}

Engine::~Engine() {
    // Destroy steps may look up the current engine, so this one takes the place back even if
    // another was created after it. Objects go before systems, so a destroy step that stops a
    // sound, say, can still reach its system.
    g_current = this;
    _active->DestroyAll();
    _persistent->DestroyAll();
    _routines.Clear();
    _graveyard.clear();
    _active.reset();
    _persistent.reset();
    _systemIndex.clear();
    _systems.clear();
    g_current = _previous;
}

Engine& Engine::Current() {
    return *g_current;
}
bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::Step(float unscaledDeltaTime) {
    _time.BeginFrame(unscaledDeltaTime);
    // Activation comes first, so the components of a new scene get their start step and first
    // update in this same frame.
    ActivatePendingScene();
    ForEachSystem(&EngineSystem::OnInput);
    RunStarts();
    ForEachLiveComponent([](Component& c) { c.Update(); });
    _routines.Advance(RoutineScheduler::Stage::Update, _time.FrameCount(), _time.DeltaTime(),
                      _time.UnscaledDeltaTime());
    ForEachSystem(&EngineSystem::OnTweens);
    ForEachLiveComponent([](Component& c) { c.LateUpdate(); });
    ForEachSystem(&EngineSystem::OnRender);
    _routines.Advance(RoutineScheduler::Stage::EndOfFrame, _time.FrameCount(), _time.DeltaTime(),
                      _time.UnscaledDeltaTime());
    ForEachSystem(&EngineSystem::OnEndOfFrame);
    FreeDestroyed();
}

// By index: a system may add another on first use (the text cache when the first label draws),
// which moves the list.
void Engine::ForEachSystem(void (EngineSystem::*hook)()) {
    // The size is read again on each pass, so a system added by a hook also gets that hook in this
    // frame.
    for (size_t i = 0; i < _systems.size(); ++i) (_systems[i].get()->*hook)();
}

template <class F>
void Engine::ForEachLiveComponent(F&& f) {
    // The count is taken once, so components registered during the pass wait for the next one.
    // Indexing stays valid when Register makes the vector grow, and entries are removed only in
    // FreeDestroyed.
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (!c || !c->_started || !c->IsActiveAndEnabled()) continue;
        OwnerScope scope(c);
        f(*c);
    }
}

// A component created by another's start step lies past the count and starts next frame; until
// then ForEachLiveComponent skips it.
void Engine::RunStarts() {
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        if (c && !c->_started && c->_awoken && c->IsActiveAndEnabled()) {
            // Set before the call, so Start is never entered twice for one component.
            c->_started = true;
            OwnerScope scope(c);
            c->Start();
        }
    }
}

void Engine::RegisterScene(int index, std::string name, SceneBuilder builder) {
    _sceneTable[index] = {std::move(name), std::move(builder)};
}

int Engine::SceneIndexByName(const std::string& name) const {
    for (auto& [index, entry] : _sceneTable)
        if (entry.name == name) return index;
    // No scene index should be -1, as that is the answer for an unknown name.
    return -1;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    op->_sceneIndex = index;
    if (!_sceneTable.contains(index)) {
        LogError("no scene with index {}", index);
        // A load that cannot begin counts as done, so a caller waiting on the operation does not
        // wait forever; its progress stays 0.
        op->_done = true;
        return op;
    }
    _pendingLoad = op;
    return op;
}

void Engine::LoadScene(int index) {
    if (!_sceneTable.contains(index)) {
        LogError("no scene with index {}", index);
        return;
    }
    // An immediate load cancels the pending one, which would otherwise replace this scene a few
    // frames later.
    _pendingLoad.reset();
    SwapScene(index);
}

void Engine::ActivatePendingScene() {
    if (!_pendingLoad) return;
    auto op = _pendingLoad;
    // With 0.3 per frame the progress goes 0.3, 0.6, 0.9 over three frames, and the swap happens
    // on the fourth at the earliest. It rests at 0.9 for as long as activation is not allowed.
    if (op->_progress < 0.9f) {
        op->_progress = std::min(0.9f, op->_progress + _loadProgressPerFrame);
        return;
    }
    if (!op->_allowActivation) return;
    // Emptied before the swap, so a load requested by the scene builder or a callback stays
    // pending.
    _pendingLoad.reset();
    SwapScene(op->_sceneIndex);
    op->_progress = 1;
    op->_done = true;
    // Callbacks may add callbacks: those run at once, as the operation is done.
    auto callbacks = std::move(op->_completed);
    op->_completed.clear();
    for (auto& callback : callbacks) callback();
}

void Engine::SwapScene(int index) {
    // The caller may be a component of the scene being replaced, so its objects move to the
    // graveyard and the scene itself is kept until FreeDestroyed.
    _active->DestroyAll();
    _active->CollectDestroyed(_graveyard);
    _deadScenes.push_back(std::move(_active));
    const SceneEntry& entry = _sceneTable.at(index);
    _active = std::make_unique<Scene>(index, entry.name);
    // Holds back wakes, so no creation step sees a half-built scene.
    ++_buildDepth;
    entry.builder(*_active);
    --_buildDepth;
    FlushPendingAwake();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    if (object.RefusesAsDestroyed("DontDestroyOnLoad")) return;
    // A child brings its whole tree along, since the move is made from the topmost parent.
    Transform* root = &object.GetTransform();
    while (root->Parent()) root = root->Parent();
    Scene& from = root->Owner().GetScene();
    if (&from == _persistent.get()) return;
    auto& roots = from._roots;
    roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    from.MoveTo(root->Owner(), *_persistent);
    _persistent->_roots.push_back(root);
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    return _active->CreateObject(std::move(name), parent);
}

GameObject* Engine::Instantiate(const Template& build, Transform* parent) {
    const bool deadParent = parent && parent->Owner().RefusesAsDestroyed("Instantiate under it");
    ++_buildDepth;
    // Under a destroyed parent the tree is built apart and destroyed before it wakes, so the
    // caller still gets an object to read.
    GameObject* root = build(deadParent ? nullptr : parent);
    if (deadParent && root) root->DestroyNow();
    --_buildDepth;
    // A template may instantiate others while it builds; only the outermost call wakes the tree.
    if (_buildDepth == 0) FlushPendingAwake();
    return root;
}

void Engine::FlushPendingAwake() {
    // The queue is taken over first, because a creation step may queue more components while this
    // loop runs.
    auto pending = std::move(_pendingAwake);
    _pendingAwake.clear();
    for (auto& ref : pending)
        if (Component* c = ref.Get()) WakeNow(*c);
}

void Engine::Wake(Component& component) {
    if (IsBuilding())
        _pendingAwake.emplace_back(&component);
    else
        WakeNow(component);
}

void Engine::WakeNow(Component& c) {
    if (!c.GetGameObject().ActiveInHierarchy()) return;
    c.RunAwake();
    // Checked again because the creation step may have destroyed or disabled the component, or
    // deactivated its object.
    if (!c.IsDestroyed() && c.Enabled() && c.GetGameObject().ActiveInHierarchy()) c.RunEnable();
}

void Engine::Destroy(GameObject* object) {
    if (object) object->DestroyNow();
}

void Engine::Destroy(Component* component) {
    if (component && !component->IsDestroyed())
        component->GetGameObject().RemoveComponent(*component);
}

// Reaches only components that are started, active and enabled, as updates do.
void Engine::SetApplicationFocus(bool focused) {
    ForEachLiveComponent([&](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SetApplicationPaused(bool paused) {
    ForEachLiveComponent([&](Component& c) { c.OnApplicationPause(paused); });
}

// Clears the raw pointers before the objects behind them are freed.
void Engine::FreeDestroyed() {
    bool anyDead = false;
    for (Component*& c : _components) {
        if (!c || !c->IsDestroyed()) continue;
        GameObject& owner = c->GetGameObject();
        // A component removed from a living object is freed here, by erasing it from its owner's
        // list. One whose object is destroyed too goes with that object when the graveyard is
        // cleared.
        if (!owner.IsDestroyed()) {
            auto& list = owner._components;
            list.erase(
                std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }),
                list.end());
        }
        c = nullptr;
        anyDead = true;
    }
    if (anyDead)
        _components.erase(std::remove(_components.begin(), _components.end(), nullptr),
                          _components.end());
    _active->CollectDestroyed(_graveyard);
    _persistent->CollectDestroyed(_graveyard);
    _graveyard.clear();
    _deadScenes.clear();
}

}  // namespace engine
