#pragma once

#include <vector>

#include "platform/Engine.h"
#include "platform/math/Math.h"
#include "platform/object/Object.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class Graphic;

// Delivers the pointer to the UI at the input stage of each frame: the topmost raycast target
// under the pointer (highest canvas order, then last drawn) gets press, release and click; a
// move past the drag threshold starts a drag on the nearest drag handler, which takes the
// pointer from a press below it (a list scrolled under a finger does not click its rows).
class UIEventSystem final : public EngineSystem {
  public:
    // Movement, as a fraction of the screen's shorter side, before a press becomes a drag.
    static constexpr float DRAG_THRESHOLD = 0.012f;

    UIEventSystem();
    static UIEventSystem& Current();

    // The topmost graphic the pointer would hit at a screen point, or nullptr.
    Graphic* Raycast(Vec2 screen);
    // Whether anything of the UI is under the current pointer position.
    static bool IsPointerOverUI();

    // What took the current press, and the current drag (empty when none).
    GameObject* PressedObject() const;
    GameObject* DraggedObject() const;
    uint64_t LastPressFrame() const { return _pressFrame; }

    // Brings every canvas's layout up to date (also done before each pointer pass).
    static void UpdateAllLayouts();

    void OnInput() override;

  private:
    template <class H>
    static Component* FindHandler(GameObject* from);
    template <class H, class F>
    static void Send(const Ref<Component>& target, F&& call);
    // Filled into a kept buffer, valid until the next call.
    const std::vector<Canvas*>& CanvasesTopFirst();

    void Press(const PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(const PointerEventData& data);

    Ref<Component> _press;
    Ref<Component> _click;
    Ref<Component> _drag;
    bool _dragging = false;
    bool _eligibleForClick = false;
    bool _held = false;
    Vec2 _pressPosition{};
    Vec2 _lastPosition{};
    uint64_t _pressFrame = 0;
    std::vector<Canvas*> _canvases;
};

}  // namespace engine
