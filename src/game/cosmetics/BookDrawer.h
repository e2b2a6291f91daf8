#pragma once

#include <array>

#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/render/OverlayDrawer.h"

namespace engine {
class CanvasGroup;
}  // namespace engine
class FlipMesh;
class GalleryView;
class PageMesh;

// Draws the open book over the screen: the backdrop (faded with the book's overlay), the cover,
// both pages and, while a page turns, the turning sheet; all scaled with the book's object.
class BookDrawer : public engine::Component, public engine::OverlayDrawer {
  public:
    static constexpr int ORDER = 200;

    void SetParts(GalleryView* view, std::array<PageMesh*, 2> pages, FlipMesh* flip,
                  engine::CanvasGroup* fade);

    int OverlayOrder() const override { return ORDER; }
    void DrawOverlay(engine::Renderer& renderer) override;

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<GalleryView> _view;
    std::array<engine::Ref<PageMesh>, 2> _pages;
    engine::Ref<FlipMesh> _flip;
    engine::Ref<engine::CanvasGroup> _fade;
    bool _registered = false;
};
