#pragma once

#include <span>
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/render/OverlayDrawer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasNodes.h"

namespace engine {

class GameObject;
class Graphic;
class RectTransform;

// What the groups and masks above a UI object leave of it.
struct UINodeState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip{};                         // canvas space, when clipped
    std::span<Graphic* const> graphics;  // the visited object's own, in component order

    bool Shows(Vec2 canvasPoint) const { return !clipped || clip.Contains(canvasPoint); }
};

// Walks a canvas's objects in drawing order: a parent before its children, siblings in order.
class UIVisitor {
  public:
    virtual ~UIVisitor() = default;
    virtual void Visit(GameObject& object, const UINodeState& state) = 0;
    // Around the children of a mask, with the clip now in force.
    virtual void PushClip(const Rect& /*canvasClip*/) {}
    virtual void PopClip() {}
};

// A screen-space overlay holding UI objects. The root canvas's rectangle is the screen measured in
// canvas units (screen pixels ÷ scale factor, from the CanvasScaler on it). A canvas nested in
// another lays out with its parent but draws on its own, at its sorting order.
class Canvas : public Component, public OverlayDrawer {
  public:
    Canvas();
    ~Canvas() override;
    // Every canvas alive, in the order they were made (the order the engine keeps them in), so
    // the event system finds them each frame without a search through all components.
    static const std::vector<Canvas*>& All();

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Pixels of the screen the UI is drawn on.
    static PixelSize ScreenSize();
    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    Canvas& RootCanvas();
    // Screen pixels (top-left origin, y down) to canvas space and back.
    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    RectTransform& GetRectTransform() const;
    // Fits the root rectangle to the screen and brings every rectangle and layout up to date.
    void UpdateLayout();
    void Walk(UIVisitor& visitor);

    // A canvas with a target texture is not drawn with the frame nor touched by the pointer: it
    // lays out for the target's size and is drawn into it by hand (a picture of a layout).
    TextureId TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(TextureId target) { _targetTexture = target; }
    // Clears the target and draws the canvas into it now; the renderer's own target is kept.
    void RenderToTarget(Renderer& renderer, Color background);

    int OverlayOrder() const override { return _sortingOrder; }
    void DrawOverlay(Renderer& renderer) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    static std::vector<Canvas*>& Registry();
    const Canvas* Root() const;
    // The screen of this canvas's root: its target texture, else the window.
    PixelSize Screen() const;
    void FitToScreen();
    void LayoutNode(uint32_t index);
    void WalkNode(uint32_t index, UINodeState state, UIVisitor& visitor);

    int _sortingOrder = 0;
    TextureId _targetTexture = 0;
    bool _registered = false;
    mutable RectTransform* _rect = nullptr;
    CanvasNodes _nodes;
};

}  // namespace engine
