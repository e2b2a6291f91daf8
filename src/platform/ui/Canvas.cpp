/*
 * Lays out, walks and draws the UI tree under a canvas. Layout and drawing both run over the
 * flattened node list, which is refreshed against the hierarchy before each pass. A walk carries
 * alpha, input switches and clip down from parent to child and hands each active object to a
 * visitor, here one that draws. Sizes and scale come from the outermost canvas, so nested canvases
 * share its units.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"
#include "platform/ui/UIEventSystem.h"

namespace engine {
namespace {

// Rectangles that don't overlap give a zero size, never a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width);
    const float y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Folds an object's own enabled groups into the state inherited from its parent.
UINodeState Enter(std::span<CanvasGroup* const> groups, UINodeState state) {
    for (CanvasGroup* group : groups) {
        if (!group->Enabled() || group->IsDestroyed()) continue;
        // Alpha and input switches start afresh, but the clip stays: it comes from masks, which a
        // group can't override.
        if (group->IgnoreParentGroups()) state = {1, true, true, state.clipped, state.clip, {}};
        state.alpha *= group->Alpha();
        state.interactable = state.interactable && group->Interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
    }
    return state;
}

// The clip the masks above `object` put on it.
UINodeState ClipFromAncestors(const GameObject& object) {
    UINodeState state;
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
        const GameObject& owner = t->Owner();
        auto* mask = owner.GetComponent<RectMask2D>();
        auto* rect = owner.GetComponent<RectTransform>();
        if (!mask || !mask->Enabled() || !rect) continue;
        state.clip = state.clipped ? Intersect(state.clip, rect->CanvasRect()) : rect->CanvasRect();
        state.clipped = true;
    }
    return state;
}

// Draws each visited object's graphics and passes mask clips to the renderer in screen pixels.
class DrawVisitor final : public UIVisitor {
  public:
    explicit DrawVisitor(UIDrawContext& context) : _context(context) {}
    void Visit(GameObject& /*object*/, const UINodeState& state) override {
        // Only this object's graphics are skipped. The walk still goes on to its children, as a
        // group below that ignores its parents can bring alpha back to 1.
        if (state.alpha <= 0) return;
        for (Graphic* graphic : state.graphics)
            if (graphic->Enabled() && !graphic->IsDestroyed()) graphic->Draw(_context, state.alpha);
    }
    void PushClip(const Rect& clip) override {
        // Canvas y points up and screen y down, so the top left corner on screen is the
        // rectangle's y plus its height.
        const Vec2 topLeft = _context.ToScreen({clip.x, clip.y + clip.height});
        const float s = _context.scale;
        _context.renderer.PushClip({topLeft.x, topLeft.y, clip.width * s, clip.height * s});
    }
    void PopClip() override { _context.renderer.PopClip(); }

  private:
    UIDrawContext& _context;
};

}  // namespace

Canvas::Canvas() {
    Registry().push_back(this);
}

// The registry holds plain pointers, so a canvas must leave it before its memory goes.
Canvas::~Canvas() {
    std::erase(Registry(), this);
}

std::vector<Canvas*>& Canvas::Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}

PixelSize Canvas::ScreenSize() {
    return RenderSystem::Current().GetRenderer().OutputSize();
}

// The pointer is looked up once and kept; an object without a rectangle is given one.
RectTransform& Canvas::GetRectTransform() const {
    if (!_rect) _rect = GetGameObject().GetComponent<RectTransform>();
    if (!_rect) _rect = GetGameObject().AddComponent<RectTransform>();
    return *_rect;
}

// Climbs to the top instead of stopping at the first canvas found, so the outermost one wins.
// Returns this canvas when none is above it.
const Canvas* Canvas::Root() const {
    const Canvas* root = this;
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent())
        if (auto* c = t->Owner().GetComponent<Canvas>()) root = c;
    return root;
}

Canvas& Canvas::RootCanvas() {
    return const_cast<Canvas&>(*Root());
}

PixelSize Canvas::Screen() const {
    const TextureId target = Root()->_targetTexture;
    return target ? RenderSystem::Current().GetRenderer().TextureSize(target) : ScreenSize();
}

float Canvas::ScaleFactor() const {
    const Canvas* root = Root();
    // Only a scaler on the root counts; one on a nested canvas has no effect here.
    auto* scaler = root->GetGameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(Screen()) : 1;
}

// On a screen 1920 high at scale 2, pixel (100, 1720) becomes (50, 100): 200 pixels above the
// bottom edge, halved.
Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    const float s = ScaleFactor();
    return {screen.x / s, (Screen().height - screen.y) / s};
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) const {
    const float s = ScaleFactor();
    return {canvas.x * s, Screen().height - canvas.y * s};
}

// Does nothing on a nested canvas, whose rectangle is left to its parent's layout. At scale 0.5 a
// 1080 x 1920 screen becomes 2160 x 3840 canvas units.
void Canvas::FitToScreen() {
    if (Root() != this) return;
    const PixelSize screen = Screen();
    const float s = ScaleFactor();
    const Vec2 size{screen.width / s, screen.height / s};
    RectTransform& rect = GetRectTransform();
    rect.Place({0.5f, 0.5f}, {0.5f, 0.5f}, size / 2, size);
    GetTransform().SetLocalScale(Vec3::One());
    GetTransform().SetLocalRotation(0);
}

// Applies the object's rectangle, then lets its layout groups arrange, and only then goes down, so
// children work from a settled parent. Inactive objects are skipped with all below them.
void Canvas::LayoutNode(uint32_t index) {
    // A copy: a callee that changes the hierarchy rebuilds the list under us.
    const CanvasNodes::Node node = _nodes.Nodes()[index];
    if (!node.object->ActiveInHierarchy()) return;
    if (node.rect && !node.rect->IsDestroyed()) node.rect->Apply();
    for (LayoutGroup* group : _nodes.Layouts(node))
        if (group->Enabled() && !group->IsDestroyed()) group->Arrange();
    // Each node's end is the index of its next sibling: if node 0 ends at 5 and node 1 at 4, the
    // children of node 0 are 1 and 4. The end is read after the recursive call, from the list as
    // it then stands.
    for (uint32_t child = index + 1; child < node.end; child = _nodes.Nodes()[child].end)
        LayoutNode(child);
}

void Canvas::UpdateLayout() {
    FitToScreen();
    // Refreshed after the fit, which may add a RectTransform that the list has to include.
    _nodes.Refresh(GetGameObject());
    LayoutNode(0);
}

// The state is passed by value, so what one branch changes doesn't reach its siblings.
void Canvas::WalkNode(uint32_t index, UINodeState state, UIVisitor& visitor) {
    // A copy: a callee that changes the hierarchy rebuilds the list under us.
    const CanvasNodes::Node node = _nodes.Nodes()[index];
    if (!node.object->ActiveInHierarchy()) return;
    // An enabled nested canvas is left to its own walk. Index 0 is the canvas being walked, so it
    // is exempt; below a disabled canvas, objects are walked as part of this one.
    if (index > 0 && node.canvas && node.canvas->Enabled() && !node.canvas->IsDestroyed()) return;
    state = Enter(_nodes.Groups(node), state);
    state.graphics = _nodes.Graphics(node);
    // Visited before its own mask is pushed, so a mask clips its children but not its own object's
    // graphics.
    visitor.Visit(*node.object, state);
    const bool clips = node.mask && node.mask->Enabled() && !node.mask->IsDestroyed() && node.rect;
    if (clips) {
        const Rect own = node.rect->CanvasRect();
        // Already narrowed by the masks above, so the visitor receives the whole clip in force and
        // not just this mask's share.
        state.clip = state.clipped ? Intersect(state.clip, own) : own;
        state.clipped = true;
        visitor.PushClip(state.clip);
    }
    for (uint32_t child = index + 1; child < node.end; child = _nodes.Nodes()[child].end)
        WalkNode(child, state, visitor);
    if (clips) visitor.PopClip();
}

// A nested canvas is walked from its own node, so the effect of masks and groups above it has to
// be gathered first.
void Canvas::Walk(UIVisitor& visitor) {
    UINodeState start = ClipFromAncestors(GetGameObject());
    // Taken from the parent because WalkNode applies the canvas's own groups; starting at the
    // canvas would count a group of alpha 0.5 twice, giving 0.25.
    const CanvasGroup::Effect above = GetTransform().Parent()
                                          ? CanvasGroup::EffectOn(GetTransform().Parent()->Owner())
                                          : CanvasGroup::Effect{};
    start.alpha = above.alpha;
    start.interactable = above.interactable;
    start.blocksRaycasts = above.blocksRaycasts;
    _nodes.Refresh(GetGameObject());
    WalkNode(0, start, visitor);
}

void Canvas::DrawOverlay(Renderer& renderer) {
    if (Root()->_targetTexture) return;
    UpdateLayout();
    UIDrawContext context{renderer, RenderSystem::Current().Textures(), ScaleFactor(),
                          static_cast<float>(renderer.OutputSize().height)};
    DrawVisitor visitor(context);
    Walk(visitor);
}

// Does nothing without a target or on a nested canvas. Layout is brought up to date here, so the
// caller needn't do it first.
void Canvas::RenderToTarget(Renderer& renderer, Color background) {
    if (!_targetTexture || Root() != this) return;
    const TextureId previous = renderer.RenderTarget();
    renderer.SetRenderTarget(_targetTexture);
    renderer.Clear(background);
    UpdateLayout();
    // The height is that of the target texture, not of the window, as Screen follows the root's
    // target.
    UIDrawContext context{renderer, RenderSystem::Current().Textures(), ScaleFactor(),
                          static_cast<float>(Screen().height)};
    DrawVisitor visitor(context);
    Walk(visitor);
    renderer.SetRenderTarget(previous);
}

void Canvas::Awake() {
    UIEventSystem::Current();
    // Called for its side effect of adding a missing rectangle.
    GetRectTransform();
    FitToScreen();
}

void Canvas::OnEnable() {
    // The flag pairs each AddOverlay with one RemoveOverlay, even if enabling or disabling is
    // repeated.
    if (_registered) return;
    RenderSystem::Current().AddOverlay(*this);
    _registered = true;
}

void Canvas::OnDisable() {
    if (!_registered) return;
    RenderSystem::Current().RemoveOverlay(*this);
    _registered = false;
}

}  // namespace engine
