#pragma once

namespace engine {

class Renderer;

// Something drawn over the world once the sprites are done (the UI canvases). Registered with
// RenderSystem::AddOverlay; drawers draw in increasing OverlayOrder, ties in registration order.
class OverlayDrawer {
  public:
    virtual ~OverlayDrawer() = default;
    virtual int OverlayOrder() const { return 0; }
    virtual void DrawOverlay(Renderer& renderer) = 0;
};

}  // namespace engine
