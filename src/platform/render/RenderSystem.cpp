#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

// Sorts a short list by key, keeping the order of equal keys, without allocating.
template <class T, class Key>
void InsertionSort(std::vector<T>& items, Key key) {
    for (size_t i = 1; i < items.size(); ++i)
        for (size_t j = i; j > 0 && key(items[j]) < key(items[j - 1]); --j)
            std::swap(items[j], items[j - 1]);
}

// A raster size close above the wanted one, from a geometric ladder of 2^(1/16) steps, so a
// sprite whose size animates reuses a few rasters instead of making one per frame.
PixelSize LadderSize(PixelSize wanted) {
    const int longest = std::max(wanted.width, wanted.height);
    const float rung = std::exp2(std::ceil(std::log2(static_cast<float>(longest)) * 16) / 16);
    const float scale = rung / longest;
    return {static_cast<int>(std::ceil(wanted.width * scale)),
            static_cast<int>(std::ceil(wanted.height * scale))};
}

}  // namespace

RenderSystem::RenderSystem()
    : _renderer(std::make_unique<NullRenderer>(DEFAULT_SIZE)),
      _textures(std::make_unique<TextureCache>(*_renderer)) {}

RenderSystem::~RenderSystem() {
    _textures.reset();
}

RenderSystem& RenderSystem::Current() {
    return Engine::Current().GetOrAddSystem<RenderSystem>();
}

void RenderSystem::SetRenderer(std::unique_ptr<Renderer> renderer) {
    _textures.reset();
    _renderer = std::move(renderer);
    _textures = std::make_unique<TextureCache>(*_renderer);
}

void RenderSystem::AddOverlay(OverlayDrawer& overlay) {
    if (std::find(_overlays.begin(), _overlays.end(), &overlay) == _overlays.end())
        _overlays.push_back(&overlay);
}

void RenderSystem::RemoveOverlay(OverlayDrawer& overlay) {
    std::erase(_overlays, &overlay);
    std::erase(_overlayOrder, &overlay);
}

void RenderSystem::AddCamera(Camera& camera) {
    if (std::find(_cameras.begin(), _cameras.end(), &camera) == _cameras.end())
        _cameras.push_back(&camera);
}

void RenderSystem::RemoveCamera(Camera& camera) {
    std::erase(_cameras, &camera);
    std::erase(_cameraOrder, &camera);
}

Camera* RenderSystem::MainCamera() const {
    Camera* main = nullptr;
    for (Camera* c : _cameras)
        if (c->TargetTexture() == 0 && (!main || c->Depth() < main->Depth())) main = c;
    return main;
}

void RenderSystem::CollectFrom(Transform& transform) {
    GameObject& object = transform.Owner();
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (const auto& component : object.Components()) {
        auto* sprite = dynamic_cast<SpriteRenderer*>(component.get());
        if (sprite && sprite->Enabled() && !sprite->IsDestroyed() && sprite->_sprite)
            _drawList.push_back({sprite, sprite->_sortingLayer, sprite->_sortingOrder,
                                 static_cast<int>(_drawList.size())});
    }
    for (Transform* child : transform.Children()) CollectFrom(*child);
}

void RenderSystem::CollectSprites() {
    _drawList.clear();
    Engine& engine = Engine::Current();
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
        for (Transform* root : scene->Roots()) CollectFrom(*root);
    std::sort(_drawList.begin(), _drawList.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.hierarchy < b.hierarchy;
    });
}

void RenderSystem::DrawSprite(Camera& camera, SpriteRenderer& renderer) {
    const Sprite& sprite = *renderer._sprite;
    const Transform& transform = renderer.GetTransform();
    const Vec3 scale = transform.LossyScale();
    const float ppu = camera.PixelsPerUnit();
    const Vec2 size{sprite.WorldSize().x * std::fabs(scale.x) * ppu,
                    sprite.WorldSize().y * std::fabs(scale.y) * ppu};
    if (size.x < 0.5f || size.y < 0.5f || renderer._color.a <= 0) return;

    const Vec3 origin = camera.WorldToScreenPoint(transform.Position());
    const PixelSize screen = camera.ScreenSize();
    const float reach = size.x + size.y;  // a bound on the rotated quad's extent from its origin
    if (origin.x + reach < 0 || origin.y + reach < 0 || origin.x - reach > screen.width ||
        origin.y - reach > screen.height)
        return;

    const PixelSize wanted{static_cast<int>(std::lround(size.x)),
                           static_cast<int>(std::lround(size.y))};
    // Crisp at the exact size once the size holds still; ladder sizes while it animates.
    const PixelSize raster = wanted == renderer._lastWanted ? wanted : LadderSize(wanted);
    renderer._lastWanted = wanted;
    renderer._lastRaster = raster;
    const TextureId texture = _textures->Get(sprite, raster);
    if (!texture) return;

    Quad quad;
    quad.texture = texture;
    quad.size = size;
    quad.flipX = renderer._flipX != (scale.x < 0);
    quad.flipY = renderer._flipY != (scale.y < 0);
    // Flipping mirrors the picture about its origin.
    quad.pivot = {quad.flipX ? 1 - sprite.Pivot().x : sprite.Pivot().x,
                  quad.flipY ? 1 - sprite.Pivot().y : sprite.Pivot().y};
    quad.center = {origin.x + (0.5f - quad.pivot.x) * size.x,
                   origin.y + (0.5f - quad.pivot.y) * size.y};
    quad.rotation = -transform.Rotation();  // world turns counter-clockwise, the screen clockwise
    quad.tint = renderer._color;
    _renderer->DrawQuad(quad);
}

void RenderSystem::DrawSprites(Camera& camera) {
    for (const DrawItem& item : _drawList) DrawSprite(camera, *item.sprite);
}

void RenderSystem::RenderCamera(Camera& camera) {
    const TextureId previous = _renderer->RenderTarget();
    if (camera.TargetTexture() != previous) _renderer->SetRenderTarget(camera.TargetTexture());
    CollectSprites();
    _renderer->Clear(camera.BackgroundColor());
    DrawSprites(camera);
    if (camera.TargetTexture() != previous) _renderer->SetRenderTarget(previous);
}

void RenderSystem::OnRender() {
    if (!_drawingEnabled) return;
    CollectSprites();
    _cameraOrder = _cameras;
    InsertionSort(_cameraOrder, [](Camera* c) { return c->Depth(); });
    for (Camera* camera : _cameraOrder) {
        if (!camera->TargetTexture()) continue;
        _renderer->SetRenderTarget(camera->TargetTexture());
        _renderer->Clear(camera->BackgroundColor());
        DrawSprites(*camera);
    }
    _renderer->SetRenderTarget(0);
    bool cleared = false;
    for (Camera* camera : _cameraOrder) {
        if (camera->TargetTexture()) continue;
        // The first camera clears the window; later ones draw over it.
        if (!cleared) _renderer->Clear(camera->BackgroundColor());
        cleared = true;
        DrawSprites(*camera);
    }
    if (!cleared) _renderer->Clear({0, 0, 0, 1});
    _overlayOrder = _overlays;
    InsertionSort(_overlayOrder, [](OverlayDrawer* o) { return o->OverlayOrder(); });
    for (size_t i = 0; i < _overlayOrder.size(); ++i) _overlayOrder[i]->DrawOverlay(*_renderer);
}

void RenderSystem::OnEndOfFrame() {
    _textures->EndFrame();
}

}  // namespace engine
