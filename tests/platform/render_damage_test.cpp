// A changed frame drawn again only where it changed must show the same picture, pixel for pixel,
// as the whole frame drawn again.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/FrameRecorder.h"
#include "platform/render/SdlRenderer.h"

using namespace engine;

namespace {

constexpr PixelSize kScreen{96, 128};

// A disc fading out to its edge: filtering, blending and turns all show in its pixels.
std::vector<uint8_t> Disc(int size, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - size / 2.f, y + 0.5f - size / 2.f) / (size / 2.f);
            const auto a = static_cast<uint8_t>(255 * std::max(0.f, 1 - d * d));
            rgba.insert(rgba.end(), {r, g, b, a});
        }
    return rgba;
}

std::vector<uint8_t> Stripes(PixelSize size) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 3),
                                     static_cast<uint8_t>((x + y) % 2 ? 200 : 90), 255});
    return rgba;
}

// The same textures in both renderers: ids are handed out in order.
struct Art {
    explicit Art(Renderer& r)
        : background(r.CreateTexture(kScreen, Stripes(kScreen))),
          disc(r.CreateTexture({16, 16}, Disc(16, 250, 120, 30))),
          label1(r.CreateTexture({12, 8}, Disc(12, 20, 20, 240))),
          label2(r.CreateTexture({12, 8}, Disc(12, 240, 240, 20))),
          panel(r.CreateTexture({8, 8}, Disc(8, 255, 255, 255))) {}
    TextureId background, disc, label1, label2, panel;
};

Quad Sprite(TextureId texture, Vec2 center, Vec2 size, float rotation = 0) {
    Quad q;
    q.texture = texture;
    q.center = center;
    q.size = size;
    q.rotation = rotation;
    return q;
}

// Frame `f` of a short scene: a sprite moving by whole and part pixels, then turning; one that
// comes and goes; a list scrolling under a clip; a label changing; a popup dimming the screen.
void DrawFrame(Renderer& out, const Art& art, int f) {
    out.SetRenderTarget(0);
    out.Clear({0.1f, 0.2f, 0.3f, 1});
    out.DrawQuad(Sprite(art.background, {48, 64}, {96, 128}));
    out.DrawQuad(Sprite(art.disc, {20 + f * 1.5f, 30}, {20, 20}, f > 6 ? f * 9.f : 0));
    if (f >= 3 && f < 6) out.DrawQuad(Sprite(art.disc, {70, 100}, {14, 24}));
    out.PushClip({10, 60, 40, 25});
    for (int row = 0; row < 4; ++row)
        out.DrawQuad(Sprite(art.disc, {30, 58 + row * 9 - f * 0.7f}, {12, 12}));
    out.PopClip();
    out.DrawQuad(Sprite(f < 5 ? art.label1 : art.label2, {80, 10}, {12, 8}));
    if (f >= 9 && f < 11) {
        Quad dim;
        dim.center = {48, 64};
        dim.size = {96, 128};
        dim.tint = {0, 0, 0, 0.5f};
        out.DrawQuad(dim);
        const Vertex panel[4] = {{{20, 40}, Color::White(), {0, 0}},
                                 {{76, 40}, Color::White(), {1, 0}},
                                 {{76, 90}, Color::White(), {1, 1}},
                                 {{20, 90}, Color::White(), {0, 1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        out.DrawTriangles(art.panel, panel, indices);
    }
}

TEST(DamageTest, FramesDrawnInPartMatchFramesDrawnWholeByteForByte) {
    auto whole = SdlRenderer::Software(kScreen, true);
    auto inPart = SdlRenderer::Software(kScreen, true);
    ASSERT_TRUE(whole && inPart);
    ASSERT_TRUE(inPart->RedrawsInPart());
    const Art wholeArt(*whole), partArt(*inPart);
    ASSERT_EQ(wholeArt.panel, partArt.panel);
    FrameRecorder wholeFrames, partFrames;
    int drawnInPart = 0;
    for (int f = 0; f < 14; ++f) {
        wholeFrames.Begin(*whole);
        DrawFrame(wholeFrames, wholeArt, f);
        wholeFrames.End(true);
        whole->Present();
        partFrames.Begin(*inPart);
        DrawFrame(partFrames, partArt, f);
        const bool drawn = partFrames.End(f == 0);
        if (drawn) inPart->Present();
        if (!partFrames.Damage().Empty()) {
            ++drawnInPart;
            EXPECT_LT(partFrames.Damage().Area(), kScreen.width * kScreen.height / 2) << f;
        }
        const PixelBuffer expected = whole->ReadPixels(), seen = inPart->ReadPixels();
        ASSERT_EQ(seen.rgba.size(), expected.rgba.size());
        int wrong = 0;
        for (size_t i = 0; i < seen.rgba.size(); ++i) wrong += seen.rgba[i] != expected.rgba[i];
        EXPECT_EQ(wrong, 0) << "frame " << f;
    }
    // Every frame but the first, the dim and the dim going away was drawn in part.
    EXPECT_GE(drawnInPart, 10);
}

}  // namespace
