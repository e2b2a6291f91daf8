/*
 * Turns the pointer's state into handler calls once per input pass: layouts are refreshed first,
 * then press, move and release run in that order. A press raycasts the canvases from the top down
 * and remembers a press, a click and a drag handler, each found by climbing from the graphic that
 * was hit. Later steps send to those remembered handlers, whatever lies under the pointer by then.
 * Each send looks its target up again, so one that is gone or disabled is skipped.
 */
#include "platform/ui/UIEventSystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/OwnerScope.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace engine {
namespace {

class RaycastVisitor final : public UIVisitor {
  public:
    explicit RaycastVisitor(Vec2 point) : _point(point) {}
    void Visit(GameObject& /*object*/, const UINodeState& state) override {
        if (!state.blocksRaycasts || !state.Shows(_point)) return;
        // No early exit: a later hit replaces an earlier one, so the graphic visited last, the one
        // drawn on top, wins.
        for (Graphic* g : state.graphics)
            if (g->Enabled() && !g->IsDestroyed() && g->RaycastTarget() && g->Raycast(_point))
                hit = g;
    }
    Graphic* hit = nullptr;

  private:
    Vec2 _point;
};

}  // namespace

UIEventSystem::UIEventSystem() {
    // Input must read its events before this system looks at them.
    Input::Current();
}

UIEventSystem& UIEventSystem::Current() {
    return Engine::Current().GetOrAddSystem<UIEventSystem>();
}

namespace {

// Canvases whose root draws into a texture are left out, as they have no place of their own on the
// screen.
bool Live(Canvas& c) {
    return !c.IsDestroyed() && c.Enabled() && c.GetGameObject().ActiveInHierarchy() &&
           !c.RootCanvas().TargetTexture();
}

}  // namespace

const std::vector<Canvas*>& UIEventSystem::CanvasesTopFirst() {
    _canvases.clear();
    for (Canvas* c : Canvas::All())
        if (Live(*c)) _canvases.push_back(c);
    // Higher orders first; of the same order, later canvases draw over earlier ones.
    // An insertion sort: stable and, unlike std::stable_sort, free of a scratch allocation.
    std::reverse(_canvases.begin(), _canvases.end());
    // The strict comparison keeps equal orders in their reversed sequence: A(0), B(5), C(0) is
    // reversed to C, B, A and sorted to B, C, A.
    for (size_t i = 1; i < _canvases.size(); ++i)
        for (size_t j = i; j > 0 && _canvases[j - 1]->SortingOrder() < _canvases[j]->SortingOrder();
             --j)
            std::swap(_canvases[j - 1], _canvases[j]);
    return _canvases;
}

void UIEventSystem::UpdateAllLayouts() {
    const auto& canvases = Canvas::All();
    // Indexing and rereading the size keep the loop valid if the list grows during an update.
    // Nested canvases are passed over, since only a canvas that is its own root matches.
    for (size_t i = 0; i < canvases.size(); ++i)
        if (Canvas* c = canvases[i]; Live(*c) && &c->RootCanvas() == c) c->UpdateLayout();
}

Graphic* UIEventSystem::Raycast(Vec2 screen) {
    for (Canvas* canvas : CanvasesTopFirst()) {
        RaycastVisitor visitor(canvas->ScreenToCanvas(screen));
        canvas->Walk(visitor);
        if (visitor.hit) return visitor.hit;
    }
    return nullptr;
}

bool UIEventSystem::IsPointerOverUI() {
    return Current().Raycast(Input::PointerPosition()) != nullptr;
}

GameObject* UIEventSystem::PressedObject() const {
    Component* c = _press.Get();
    return c ? &c->GetGameObject() : nullptr;
}

GameObject* UIEventSystem::DraggedObject() const {
    Component* c = _dragging ? _drag.Get() : nullptr;
    return c ? &c->GetGameObject() : nullptr;
}

// Climbs from the object through its parents and returns the nearest active component that
// implements H. A disabled handler does not end the search, so a parent's may be found instead.
template <class H>
Component* UIEventSystem::FindHandler(GameObject* from) {
    for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->Parent())
        for (Component* c : t->Owner().GetComponents<Component>())
            if (dynamic_cast<H*>(c) && c->IsActiveAndEnabled()) return c;
    return nullptr;
}

// H need not be the interface the target was found by: the press target is found as a down handler
// but is also sent the up call, which is dropped if it does not implement it.
template <class H, class F>
void UIEventSystem::Send(const Ref<Component>& target, F&& call) {
    Component* c = target.Get();
    if (!c || !c->IsActiveAndEnabled()) return;
    auto* handler = dynamic_cast<H*>(c);
    if (!handler) return;
    OwnerScope scope(c);
    call(*handler);
}

void UIEventSystem::OnInput() {
    UpdateAllLayouts();
    PointerEventData data;
    data.position = Input::PointerPosition();
    data.pressPosition = _pressPosition;
    data.delta = data.position - _lastPosition;
    data.dragging = _dragging;
    // Press comes first and sets _held, so a press and release within one frame still deliver
    // both. A release without a press seen here is ignored.
    if (Input::GetPointerDown()) Press(data);
    if (_held && Input::GetPointer()) Move(data);
    if (Input::GetPointerUp() && _held) Release(data);
    _lastPosition = data.position;
}

void UIEventSystem::Press(const PointerEventData& event) {
    PointerEventData data = event;
    data.pressPosition = data.position;
    data.delta = {};
    _held = true;
    _dragging = false;
    _eligibleForClick = true;
    _pressPosition = data.position;
    _lastPosition = data.position;
    _pressFrame = Engine::Current().GetTime().FrameCount();
    Graphic* hit = Raycast(data.position);
    GameObject* hitObject = hit ? &hit->GetGameObject() : nullptr;
    // Three separate searches, as the handlers may sit on different objects: for a button in a
    // scrolling list, the button can take press and click while the list takes the drag.
    _press = FindHandler<IPointerDownHandler>(hitObject);
    _click = FindHandler<IPointerClickHandler>(hitObject);
    _drag = FindHandler<IDragHandler>(hitObject);
    Send<IDragHandler>(_drag, [&](IDragHandler& h) { h.OnInitializePotentialDrag(data); });
    Send<IPointerDownHandler>(_press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void UIEventSystem::Move(PointerEventData& data) {
    if (!_dragging && _drag) {
        const PixelSize screen = Canvas::ScreenSize();
        // On a 1080 x 1920 screen this is 0.012 * 1080, about 13 pixels.
        const float threshold = DRAG_THRESHOLD * std::min(screen.width, screen.height);
        if (Vec2::Distance(data.position, _pressPosition) < threshold) return;
        _dragging = true;
        data.dragging = true;
        Send<IDragHandler>(_drag, [&](IDragHandler& h) { h.OnBeginDrag(data); });
        // A drag owned by another component ends the press early and cancels the click. When one
        // component has both roles it keeps its press and can still be clicked on release.
        if (_press.Get() != _drag.Get()) {
            Send<IPointerUpHandler>(_press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            _press.Reset();
            _eligibleForClick = false;
        }
    }
    // Also runs in the frame the drag begins, so OnBeginDrag is followed at once by OnDrag if the
    // pointer moved.
    if (_dragging && (data.delta.x != 0 || data.delta.y != 0))
        Send<IDragHandler>(_drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void UIEventSystem::Release(const PointerEventData& data) {
    _held = false;
    Send<IPointerUpHandler>(_press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    Graphic* hit = Raycast(data.position);
    // The click needs the release to land on the same handler as the press; sliding off and back
    // again still counts.
    Component* clickHere = FindHandler<IPointerClickHandler>(hit ? &hit->GetGameObject() : nullptr);
    if (_eligibleForClick && clickHere && clickHere == _click.Get())
        Send<IPointerClickHandler>(_click,
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // The state is cleared after this call, so DraggedObject still answers while the handlers run.
    if (_dragging) Send<IDragHandler>(_drag, [&](IDragHandler& h) { h.OnEndDrag(data); });
    _press.Reset();
    _click.Reset();
    _drag.Reset();
    _dragging = false;
}

}  // namespace engine
