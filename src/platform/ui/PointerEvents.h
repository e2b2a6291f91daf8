#pragma once

#include "platform/math/Math.h"

namespace engine {

// The pointer as the UI event system delivers it. Positions are screen pixels (top-left origin,
// y down), as Input reports them.
struct PointerEventData {
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};  // since the previous frame
    bool dragging = false;
};

// Components that take pointer events implement these. The event system sends each event to the
// first enabled component up the parent chain of the hit object that handles it.
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A press and a release over the same handler, without a drag taking the pointer away.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    // On the press that may turn into a drag, whatever took the press itself.
    virtual void OnInitializePotentialDrag(const PointerEventData& /*data*/) {}
    virtual void OnBeginDrag(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& /*data*/) {}
};

}  // namespace engine
