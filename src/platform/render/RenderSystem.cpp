#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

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
// sprite whose size animates reuses a few rasters instead of making one per frame. Worked out
// from the unrounded size: a sprite scaled evenly keeps its shape, so each rung is one raster.
PixelSize LadderSize(Vec2 wanted) {
    const float longest = std::max(wanted.x, wanted.y);
    const float rung = std::exp2(std::ceil(std::log2(longest) * 16) / 16);
    const float scale = rung / longest;
    auto pixels = [](float v) { return std::max(1, static_cast<int>(std::ceil(v - 1e-3f))); };
    return {pixels(wanted.x * scale), pixels(wanted.y * scale)};
}

int Round(float v) {
    return static_cast<int>(v + 0.5f);
}  // v >= 0

}  // namespace

// Layer in the top bits, then the order moved to unsigned, then the position in the hierarchy.
uint64_t RenderSystem::DrawKey(const SpriteRenderer& sprite, size_t hierarchy) {
    const auto order = static_cast<uint16_t>(sprite._sortingOrder - SpriteRenderer::MIN_ORDER);
    return static_cast<uint64_t>(sprite._sortingLayer) << 48 | static_cast<uint64_t>(order) << 32 |
           static_cast<uint32_t>(hierarchy);
}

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
    _redraw = true;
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
        // The class is final: comparing the exact type is cheaper than a dynamic cast.
        Component& c = *component;
        if (typeid(c) != typeid(SpriteRenderer)) continue;
        auto* sprite = static_cast<SpriteRenderer*>(&c);
        if (sprite->Enabled() && !sprite->IsDestroyed() && sprite->_sprite)
            _drawList.push_back({DrawKey(*sprite, _drawList.size()), sprite});
    }
    for (Transform* child : transform.Children()) CollectFrom(*child);
}

void RenderSystem::CollectSprites() {
    _drawList.clear();
    Engine& engine = Engine::Current();
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()})
        for (Transform* root : scene->Roots()) CollectFrom(*root);
    std::sort(_drawList.begin(), _drawList.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
}

Vec2 RenderSystem::View::ToScreen(Vec3 world) const {
    return {screen.width / 2.f + (world.x - eye.x) * pixelsPerUnit,
            screen.height / 2.f - (world.y - eye.y) * pixelsPerUnit};
}

// An opaque quad laid straight over the whole target: nothing under it shows.
bool RenderSystem::Covers(const Renderer& out, const Quad& quad, PixelSize screen) {
    if (quad.rotation != 0 || quad.tint.a < 1 || !out.IsOpaque(quad.texture)) return false;
    constexpr float kEps = 0.01f;
    return quad.center.x - quad.size.x / 2 <= kEps && quad.center.y - quad.size.y / 2 <= kEps &&
           quad.center.x + quad.size.x / 2 >= screen.width - kEps &&
           quad.center.y + quad.size.y / 2 >= screen.height - kEps;
}

bool RenderSystem::DrawSprite(Renderer& out, const View& view, SpriteRenderer& renderer,
                              std::optional<Color>& clear) {
    const Sprite& sprite = *renderer._sprite;
    const Transform& transform = renderer.GetTransform();
    const Vec3 scale = transform.LossyScale();
    const Vec2 size{sprite.WorldSize().x * std::fabs(scale.x) * view.pixelsPerUnit,
                    sprite.WorldSize().y * std::fabs(scale.y) * view.pixelsPerUnit};
    // Past the largest side a raster can have, a size is damage (a skeleton scaled a million
    // times): rounding it to pixels would overflow.
    constexpr float MAX_SIDE = 16384;
    const bool drawable =
        size.x >= 0.5f && size.y >= 0.5f && size.x <= MAX_SIDE && size.y <= MAX_SIDE;
    if (!drawable || renderer._color.a <= 0) return false;

    const Vec2 origin = view.ToScreen(transform.Position());
    const float reach = size.x + size.y;  // a bound on the turned quad's extent from its origin
    if (origin.x + reach < 0 || origin.y + reach < 0 || origin.x - reach > view.screen.width ||
        origin.y - reach > view.screen.height)
        return false;

    RasterVariant drawn;
    drawn.size = {Round(size.x), Round(size.y)};
    drawn.rotation = -transform.Rotation();  // world turns counter-clockwise, the screen clockwise
    drawn.flipX = renderer._flipX != (scale.x < 0);
    drawn.flipY = renderer._flipY != (scale.y < 0);
    drawn.tint = renderer._color;
    // Drawn as last frame: bake the turn, mirroring and tint into an exact raster. While any of
    // them animates, the renderer applies them to a plain raster from the size ladder.
    const bool baked = drawn == renderer._lastDrawn && sprite.IsVector();
    renderer._lastDrawn = drawn;
    const RasterVariant raster = baked ? drawn : RasterVariant{LadderSize(size)};
    renderer._lastRaster = RasterBounds(raster);
    const TextureId texture = _textures->GetVariant(sprite, raster, renderer._texture);
    if (!texture) return false;

    // Flipping mirrors the picture about its origin; the quad turns about that origin.
    const Vec2 pivot{drawn.flipX ? 1 - sprite.Pivot().x : sprite.Pivot().x,
                     drawn.flipY ? 1 - sprite.Pivot().y : sprite.Pivot().y};
    const Vec2 offset{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    Quad quad;
    quad.texture = texture;
    if (baked) {
        const float c = std::cos(drawn.rotation * Deg2Rad), s = std::sin(drawn.rotation * Deg2Rad);
        quad.center = origin + Vec2{offset.x * c - offset.y * s, offset.x * s + offset.y * c};
        quad.size = {static_cast<float>(renderer._lastRaster.width),
                     static_cast<float>(renderer._lastRaster.height)};
    } else {
        quad.center = origin + offset;
        quad.size = size;
        quad.pivot = pivot;
        quad.rotation = drawn.rotation;
        quad.flipX = drawn.flipX;
        quad.flipY = drawn.flipY;
        quad.tint = drawn.tint;
    }
    // The background is usually the first sprite: clearing under it would fill every pixel
    // twice.
    if (clear && !Covers(out, quad, view.screen)) out.Clear(*clear);
    clear.reset();
    out.DrawQuad(quad);
    return true;
}

void RenderSystem::DrawSprites(Renderer& out, Camera& camera, std::optional<Color> clear) {
    const PixelSize screen = camera.TargetTexture() ? _renderer->TextureSize(camera.TargetTexture())
                                                    : _renderer->OutputSize();
    const View view{screen, screen.height / (2 * camera.OrthographicSize()),
                    camera.GetTransform().Position()};
    for (const DrawItem& item : _drawList) DrawSprite(out, view, *item.sprite, clear);
    if (clear) out.Clear(*clear);
}

void RenderSystem::RenderCamera(Camera& camera) {
    const TextureId previous = _renderer->RenderTarget();
    if (camera.TargetTexture() != previous) _renderer->SetRenderTarget(camera.TargetTexture());
    CollectSprites();
    _renderer->Clear(camera.BackgroundColor());
    DrawSprites(*_renderer, camera);
    if (camera.TargetTexture() != previous) _renderer->SetRenderTarget(previous);
    _redraw = true;
}

void RenderSystem::OnRender() {
    CollectSprites();
    // A target that keeps its pixels gets the frame only when it changed.
    const bool recording = _renderer->KeepsPixels();
    if (recording) _frame.Begin(*_renderer);
    Renderer& out = recording ? static_cast<Renderer&>(_frame) : *_renderer;
    _cameraOrder = _cameras;
    InsertionSort(_cameraOrder, [](Camera* c) { return c->Depth(); });
    for (Camera* camera : _cameraOrder) {
        if (!camera->TargetTexture()) continue;
        out.SetRenderTarget(camera->TargetTexture());
        out.Clear(camera->BackgroundColor());
        DrawSprites(out, *camera);
    }
    out.SetRenderTarget(0);
    bool cleared = false;
    for (Camera* camera : _cameraOrder) {
        if (camera->TargetTexture()) continue;
        // The first camera clears the window; later ones draw over it.
        DrawSprites(out, *camera,
                    cleared ? std::nullopt : std::optional<Color>(camera->BackgroundColor()));
        cleared = true;
    }
    if (!cleared) out.Clear({0, 0, 0, 1});
    _overlayOrder = _overlays;
    InsertionSort(_overlayOrder, [](OverlayDrawer* o) { return o->OverlayOrder(); });
    for (size_t i = 0; i < _overlayOrder.size(); ++i) _overlayOrder[i]->DrawOverlay(out);
    const PixelSize output = _renderer->OutputSize();
    _frameDrawn = !recording || _frame.End(_redraw || output != _lastOutput);
    _redraw = false;
    _lastOutput = output;
}

void RenderSystem::OnEndOfFrame() {
    _textures->EndFrame();
}

}  // namespace engine
