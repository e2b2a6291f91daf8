/*
 * Draws the book from back to front: backdrop, cover, pages, then the turning sheet. SetParts
 * supplies the parts, while enabling and disabling add the drawer to the render system's overlays
 * and take it off again. The camera comes from the gallery view, so without a view nothing is
 * drawn. The scale comes from this object's own transform and applies to everything but the
 * backdrop.
 */
#include "game/cosmetics/BookDrawer.h"

#include <cmath>

#include "game/cosmetics/BookMeshes.h"
#include "game/cosmetics/GalleryView.h"
#include "platform/object/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"

using namespace engine;

namespace {

constexpr Color BACKDROP = Color::Hex(0x264653, 0.8f);

}  // namespace

void BookDrawer::SetParts(GalleryView* view, std::array<PageMesh*, 2> pages, FlipMesh* flip,
                          CanvasGroup* fade) {
    _view = Ref<GalleryView>(view);
    for (size_t k = 0; k < pages.size(); ++k) _pages[k] = Ref<PageMesh>(pages[k]);
    _flip = Ref<FlipMesh>(flip);
    _fade = Ref<CanvasGroup>(fade);
}

void BookDrawer::OnEnable() {
    // The flag prevents a second registration and lets OnDisable remove the overlay only if it was
    // added.
    if (_registered) return;
    RenderSystem::Current().AddOverlay(*this);
    _registered = true;
}

void BookDrawer::OnDisable() {
    if (!_registered) return;
    RenderSystem::Current().RemoveOverlay(*this);
    _registered = false;
}

void BookDrawer::DrawOverlay(Renderer& renderer) {
    const GalleryView* view = _view.Get();
    if (!view) return;
    const BookCamera& camera = view->Camera();
    const PixelSize screen = renderer.OutputSize();
    Quad backdrop;
    backdrop.center = {screen.width / 2.f, screen.height / 2.f};
    backdrop.size = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    backdrop.tint = BACKDROP;
    // The group's alpha multiplies the backdrop's own 0.8, so a group at 0.5 gives 0.4. Without a
    // group it stays 0.8.
    backdrop.tint.a *= _fade ? _fade->Alpha() : 1;
    renderer.DrawQuad(backdrop);

    const float scale = GetTransform().LocalScale().x;
    // Below a hundredth of a pixel per book unit, and so at scale 0 too, only the backdrop is
    // drawn.
    if (scale * camera.pixelsPerUnit < 0.01f) return;
    // Two pages and a margin on each side: 27.4 by 19.4 units.
    const Vec2 cover{2 * BookSize::PAGE_SIZE.x + 2 * BookSize::COVER_MARGIN,
                     BookSize::PAGE_SIZE.y + 2 * BookSize::COVER_MARGIN};
    if (const Sprite* sprite = Sprite::Find("gallery/book")) {
        // One raster at the open book's size, stretched while the book grows or shrinks.
        const Vec2 full = cover * camera.pixelsPerUnit;
        Quad quad;
        quad.size = full * scale;
        quad.center = camera.ToScreen({0, 0}, scale);
        quad.texture = RenderSystem::Current().Textures().Get(
            *sprite,
            {static_cast<int>(std::lround(full.x)), static_cast<int>(std::lround(full.y))});
        if (quad.texture) renderer.DrawQuad(quad);
    }
    for (const auto& page : _pages)
        if (page && page->IsActiveAndEnabled()) page->Draw(renderer, camera, scale);
    if (FlipMesh* flip = _flip.Get(); flip && flip->IsActiveAndEnabled())
        flip->Draw(renderer, camera, scale);
}
