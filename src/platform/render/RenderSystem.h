#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/FrameRecorder.h"
#include "platform/render/OverlayDrawer.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"

namespace engine {

class Camera;
class SpriteRenderer;
class Transform;

// Draws the frame: every camera with a target texture into it, then the cameras of the window
// (clear, sprites sorted by sorting layer, order in layer and hierarchy order), then the
// overlays (the UI). A frame whose draws equal the last frame's is not drawn again; presenting
// is left to the window loop, which asks FrameDrawn. Starts with a null renderer of the default
// window size, so tests and headless runs need no setup.
class RenderSystem final : public EngineSystem {
  public:
    static constexpr PixelSize DEFAULT_SIZE{540, 960};

    RenderSystem();
    ~RenderSystem() override;

    // The render system of the running engine (created on first use).
    static RenderSystem& Current();

    Renderer& GetRenderer() { return *_renderer; }
    // Replaces the renderer; every texture of the old one is forgotten.
    void SetRenderer(std::unique_ptr<Renderer> renderer);
    TextureCache& Textures() { return *_textures; }

    void AddOverlay(OverlayDrawer& overlay);
    void RemoveOverlay(OverlayDrawer& overlay);

    // Draws the camera's view into its target now (the window when it has none), without the
    // overlays. Used for captures; the frame does this by itself for every enabled camera.
    void RenderCamera(Camera& camera);

    // Whether the last frame reached the renderer (false: it equalled the one before).
    bool FrameDrawn() const { return _frameDrawn; }
    // Where the last drawn frame changed; empty when it was drawn whole.
    const DamageRegion& Damage() const { return _frame.Damage(); }
    // The next frame is drawn even if unchanged: the window lost its pixels.
    void Redraw() { _redraw = true; }

    void OnRender() override;
    void OnEndOfFrame() override;

    // The enabled camera drawing to the window with the lowest depth, or nullptr.
    Camera* MainCamera() const;
    // Cameras register themselves while enabled.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);

  private:
    // Sorting layer, order in layer and hierarchy position packed so one compare sorts.
    struct DrawItem {
        uint64_t key;
        SpriteRenderer* sprite;
    };
    // What a camera shows, worked out once per camera draw.
    struct View {
        PixelSize screen;
        float pixelsPerUnit;
        Vec3 eye;
        Vec2 ToScreen(Vec3 world) const;
    };
    static uint64_t DrawKey(const SpriteRenderer& sprite, size_t hierarchy);
    static bool Covers(const Renderer& out, const Quad& quad, PixelSize screen);
    void CollectSprites();
    void CollectFrom(Transform& transform);
    // With `clear`, the target is cleared first unless the first sprite drawn hides it all.
    void DrawSprites(Renderer& out, Camera& camera, std::optional<Color> clear = std::nullopt);
    // False when the sprite draws nothing.
    bool DrawSprite(Renderer& out, const View& view, SpriteRenderer& sprite,
                    std::optional<Color>& clear);

    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<TextureCache> _textures;
    std::vector<OverlayDrawer*> _overlays;
    std::vector<OverlayDrawer*> _overlayOrder;
    std::vector<Camera*> _cameras;
    std::vector<Camera*> _cameraOrder;
    std::vector<DrawItem> _drawList;
    FrameRecorder _frame;
    PixelSize _lastOutput{};
    bool _frameDrawn = false;
    bool _redraw = true;
};

}  // namespace engine
