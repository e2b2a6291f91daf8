/*
 * Draws with SDL's software renderer and compares the pixels, and checks how sprites, images and
 * JSON are loaded from the assets folder. Drawing tests share a 64 by 48 surface made anew for
 * each test: they draw, read the picture back and look at chosen pixels, with some tolerance
 * because blending and filtering round. Asset tests fill a scratch folder and point the asset root
 * at it. That root is shared by the whole process, so each of them has to put the old one back.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <set>

#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "platform/render/ImageFile.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "support/scratch_dir.h"

using namespace engine;

namespace {

using Rgba = std::array<int, 4>;

// Points the assets elsewhere for one test and puts the old root back, even after a failed assert,
// so the tests after it read the real assets.
class AssetRootScope {
  public:
    // The old root is saved in the initialiser list, before the body replaces it.
    explicit AssetRootScope(const std::string& root) : _previous(AssetRoot()) {
        SetAssetRoot(root);
    }
    ~AssetRootScope() { SetAssetRoot(_previous); }
    // A copy would put the root back a second time, perhaps over one that a later scope had set.
    AssetRootScope(const AssetRootScope&) = delete;
    AssetRootScope& operator=(const AssetRootScope&) = delete;

  private:
    std::string _previous;
};

// SDL's software renderer on a small surface: real pixels, no display.
class SdlRendererTest : public ::testing::Test {
  protected:
    SdlRendererTest() : renderer(SdlRenderer::Software({64, 48})) {}

    // Rows lie one after another with four bytes to a pixel: on a 64 wide buffer, (8, 8) starts at
    // byte (8 × 64 + 8) × 4 = 2080. The point must lie inside the buffer, as nothing checks it
    // here.
    static Rgba At(const PixelBuffer& p, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * p.width + x) * 4;
        return {p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]};
    }
    // Alpha is compared like the colours, so an expected value needs all four channels.
    static void ExpectColour(Rgba actual, Rgba expected, int tolerance = 2) {
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual[c], expected[c], tolerance) << "channel " << c;
    }
    TextureId Solid(PixelSize size, Rgba colour) {
        std::vector<uint8_t> rgba;
        for (int i = 0; i < size.width * size.height; ++i)
            for (int c : colour) rgba.push_back(static_cast<uint8_t>(c));
        return renderer->CreateTexture(size, rgba);
    }

    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlRendererTest, QuadsAreFilledTintedAndBlended) {
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->OutputSize(), (PixelSize{64, 48}));
    renderer->Clear(Color::Hex(0x000000));
    Quad fill;
    fill.center = {8, 8};
    fill.size = {16, 16};
    fill.tint = Color::Hex(0x43B047);
    renderer->DrawQuad(fill);

    Quad tinted;
    tinted.texture = Solid({4, 4}, {255, 255, 255, 255});
    tinted.center = {40, 8};
    tinted.size = {16, 16};
    // Half of 255 over black gives about 128 in red. Alpha still reads 255, because the surface
    // below is opaque.
    tinted.tint = Color::Hex(0xFF0000, 0.5f);  // half-transparent red over black
    renderer->DrawQuad(tinted);

    const PixelBuffer p = renderer->ReadPixels();
    ASSERT_EQ(p.width, 64);
    ExpectColour(At(p, 8, 8), {0x43, 0xB0, 0x47, 255});
    ExpectColour(At(p, 40, 8), {128, 0, 0, 255});
    // Just outside both quads: the fill ends at x 16, and the tinted one covers x 32 to 48 and y 0
    // to 16.
    ExpectColour(At(p, 20, 8), {0, 0, 0, 255});
    ExpectColour(At(p, 40, 20), {0, 0, 0, 255});
}

TEST_F(SdlRendererTest, AColourThatHoldsLooksTheSameFromItsTintedCopy) {
    // Drawn in one colour frame after frame, the texture is drawn from a copy with the colour
    // multiplied in: the picture must not change when that happens, in any channel.
    const TextureId texture = Solid({4, 4}, {200, 100, 50, 255});
    Quad q;
    q.texture = texture;
    q.center = {8, 8};
    q.size = {16, 16};
    q.tint = Color{0.5f, 1, 0.2f, 0.8f};
    std::vector<Rgba> seen;
    for (int frame = 0; frame < 3; ++frame) {
        renderer->Clear(Color::Hex(0x204060));
        renderer->DrawQuad(q);
        // Read before Present, since SDL treats the back buffer as invalid once it has been
        // presented.
        seen.push_back(At(renderer->ReadPixels(), 8, 8));
        renderer->Present();
    }
    // 0.8 × (200 × 0.5, 100, 50 × 0.2) over 0.2 × (0x20, 0x40, 0x60).
    ExpectColour(seen[0], {86, 93, 27, 255}, 3);
    // Later frames are held against the first one, so a change of method shows even where it would
    // still lie near the computed colour.
    ExpectColour(seen[1], seen[0], 3);
    ExpectColour(seen[2], seen[0], 3);
    // Destroyed after it was drawn in a held colour, then one more frame is presented, so letting
    // go of the texture must not upset the next present.
    renderer->DestroyTexture(texture);
    renderer->Present();
}

TEST_F(SdlRendererTest, AQuadTurnsAboutItsPivotAndFlips) {
    renderer->Clear(Color::Hex(0x000000));
    // A 20 × 4 bar from (10, 10) turned 90° clockwise about its left end hangs down from there.
    Quad bar;
    bar.center = {20, 12};
    bar.size = {20, 4};
    // The pivot is a fraction of the quad's size, so this is the middle of the left end, (10, 12).
    // After the turn the bar covers x 8 to 12 and y 12 to 32: (10, 25) becomes white, and (25,
    // 12), which the unturned bar would cover, stays black.
    bar.pivot = {0, 0.5f};
    bar.rotation = 90;
    bar.tint = Color::Hex(0xFFFFFF);
    renderer->DrawQuad(bar);
    // A texture half red, half blue, flipped: blue on the left.
    std::vector<uint8_t> halves;
    for (int x = 0; x < 2; ++x)
        halves.insert(halves.end(), {uint8_t(x ? 0 : 255), 0, uint8_t(x ? 255 : 0), 255});
    Quad flipped;
    flipped.texture = renderer->CreateTexture({2, 1}, halves);
    flipped.center = {48, 30};
    flipped.size = {16, 8};
    flipped.flipX = true;
    renderer->DrawQuad(flipped);

    const PixelBuffer p = renderer->ReadPixels();
    ExpectColour(At(p, 10, 25), {255, 255, 255, 255});
    ExpectColour(At(p, 25, 12), {0, 0, 0, 255});
    // The quad covers x 40 to 56. Both samples keep well away from its middle at 48, where
    // filtering may mix the two texels.
    EXPECT_GT(At(p, 42, 30)[2], 200);
    EXPECT_GT(At(p, 54, 30)[0], 200);
}

TEST_F(SdlRendererTest, SvgIsRasterisedAntiAliasedAtTheAskedSize) {
    const Sprite* disc = Sprite::Find("test/disc");
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->Size(), Vec2(120, 120));
    // The sprite's own size is 120 × 120, so a 40 × 40 texture shows that the asked size decides,
    // not the one in the file.
    const TextureId texture = renderer->LoadSvg(disc->Source(), {40, 40}, Color::White());
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(renderer->TextureSize(texture), (PixelSize{40, 40}));

    renderer->Clear(Color::Hex(0xFFFFFF));
    Quad q;
    q.texture = texture;
    q.center = {20, 20};
    q.size = {40, 40};
    renderer->DrawQuad(q);
    const PixelBuffer p = renderer->ReadPixels();
    // Along a row through the centre the outline blends into the white background: anti-aliased
    // edges give many shades, not just outline and background.
    std::set<int> shades;
    for (int x = 0; x < 10; ++x) shades.insert(At(p, x, 20)[0]);
    EXPECT_GE(shades.size(), 4u);
    // A disc leaves the corners of its square empty, so the white background must show through
    // there.
    ExpectColour(At(p, 0, 0), {255, 255, 255, 255});
    EXPECT_LT(At(p, 1, 20)[0] + At(p, 2, 20)[0], 2 * 255) << "the outline reaches the edge";

    // A stretched sprite is rasterised stretched, not fitted and then scaled.
    const Sprite* card = Sprite::Find("test/card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(renderer->TextureSize(renderer->LoadSvg(card->Source(), {90, 30}, Color::White())),
              (PixelSize{90, 30}));
    // Text that is no valid SVG gives id 0, the same id that stands for no texture in the draw
    // calls.
    EXPECT_EQ(renderer->LoadSvg("<svg broken", {10, 10}, Color::White()), 0u);
}

TEST_F(SdlRendererTest, ClipsIntersectAndPopBack) {
    renderer->Clear(Color::Hex(0x000000));
    Quad everything;
    everything.center = {32, 24};
    everything.size = {64, 48};
    renderer->PushClip({0, 0, 32, 48});
    renderer->PushClip({16, 0, 48, 24});  // leaves x 16..32, y 0..24
    everything.tint = Color::Hex(0xFF0000);
    renderer->DrawQuad(everything);
    renderer->PopClip();
    // With the inner clip popped, the outer one holds again and x 0 to 32 is painted. Half blue
    // over red gives (128, 0, 127) where the first draw landed, and over black (0, 0, 127).
    everything.tint = Color::Hex(0x0000FF, 0.5f);
    renderer->DrawQuad(everything);
    renderer->PopClip();
    renderer->PushClip({40, 40, 0, 0});  // empty: nothing at all
    renderer->DrawQuad(everything);
    renderer->PopClip();

    const PixelBuffer p = renderer->ReadPixels();
    ExpectColour(At(p, 20, 10), {128, 0, 127, 255});
    ExpectColour(At(p, 8, 10), {0, 0, 127, 255});
    ExpectColour(At(p, 20, 30), {0, 0, 127, 255});
    ExpectColour(At(p, 50, 10), {0, 0, 0, 255});
    // This point lies past the corner of the empty clip. It would turn blue if an empty clip were
    // taken to mean no clip.
    ExpectColour(At(p, 45, 45), {0, 0, 0, 255});
}

TEST_F(SdlRendererTest, TrianglesCarryColourAndTexture) {
    renderer->Clear(Color::Hex(0x000000));
    const Vertex square[4] = {{{0, 0}, Color::Hex(0x00FF00), {0, 0}},
                              {{32, 0}, Color::Hex(0x00FF00), {1, 0}},
                              {{32, 24}, Color::Hex(0x00FF00), {1, 1}},
                              {{0, 24}, Color::Hex(0x00FF00), {0, 1}}};
    // Two triangles that share the diagonal from corner 0 to corner 2 and together fill the
    // rectangle.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    renderer->DrawTriangles(0, square, indices);
    Vertex textured[3] = {{{32, 0}, Color::White(), {0, 0}},
                          {{64, 0}, Color::White(), {1, 0}},
                          {{64, 48}, Color::White(), {1, 1}}};
    // With no indices the vertices are taken in order, three to a triangle. The long edge runs
    // from (32, 0) to (64, 48), so (60, 10) lies inside and (36, 40) outside.
    renderer->DrawTriangles(Solid({2, 2}, {255, 0, 255, 255}), textured, {});
    // A rectangle laid as the UI lays it (y up, so v runs bottom to top), mirrored in u: red and
    // blue halves swap sides, and the lower half of the texture shows at the top.
    std::vector<uint8_t> quarters;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            quarters.insert(quarters.end(), {uint8_t(x ? 0 : 255), uint8_t(y ? 255 : 0),
                                             uint8_t(x ? 255 : 0), 255});
    // The top left corner, (0, 24), carries u 1 and v 1, which is the texel with both blue and
    // green. The bottom right corner, (32, 48), carries u 0 and v 0, which is plain red.
    const Vertex mirrored[4] = {{{0, 48}, Color::White(), {1, 0}},
                                {{0, 24}, Color::White(), {1, 1}},
                                {{32, 24}, Color::White(), {0, 1}},
                                {{32, 48}, Color::White(), {0, 0}}};
    renderer->DrawTriangles(renderer->CreateTexture({2, 2}, quarters), mirrored, indices);
    const PixelBuffer p = renderer->ReadPixels();
    ExpectColour(At(p, 10, 10), {0, 255, 0, 255});
    ExpectColour(At(p, 60, 10), {255, 0, 255, 255});
    ExpectColour(At(p, 36, 40), {0, 0, 0, 255});
    EXPECT_GT(At(p, 4, 28)[2], 200) << "blue on the left";
    EXPECT_GT(At(p, 4, 28)[1], 200) << "the texture's lower row on top";
    EXPECT_GT(At(p, 28, 44)[0], 200) << "red on the right";
    EXPECT_LT(At(p, 28, 44)[1], 50) << "the texture's upper row below";
}

TEST_F(SdlRendererTest, RectanglesThatMeetLeaveNoSeamAndThinMiddlesStillShow) {
    renderer->Clear(Color::Hex(0x000000));
    const TextureId white = Solid({4, 4}, {255, 255, 255, 255});
    auto rect = [&](float x0, float x1, float v0, float v1) {
        const Vertex corners[4] = {{{x0, 0}, Color::White(), {0, v0}},
                                   {{x1, 0}, Color::White(), {1, v0}},
                                   {{x1, 10}, Color::White(), {1, v1}},
                                   {{x0, 10}, Color::White(), {0, v1}}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        renderer->DrawTriangles(white, corners, indices);
    };
    // The shared edges at 10.5 and 20.5 fall on the centres of pixels 10 and 20. One of the two
    // neighbours has to cover such a pixel, or the black background shows as a seam.
    rect(0, 10.5f, 0, 0.5f);
    // The strip is 0.02 × 4 = 0.08 of a texel. Rounded to whole texels it could shrink to nothing
    // and leave a gap ten pixels wide.
    rect(10.5f, 20.5f, 0.5f, 0.52f);  // a twelfth of a texel, stretched over ten pixels
    rect(20.5f, 30, 0.52f, 1);
    const PixelBuffer p = renderer->ReadPixels();
    for (int x = 0; x < 30; ++x) ExpectColour(At(p, x, 5), {255, 255, 255, 255});
    ExpectColour(At(p, 31, 5), {0, 0, 0, 255});
}

TEST_F(SdlRendererTest, ARenderTargetIsDrawnIntoReadAndDrawnAgain) {
    const TextureId target = renderer->CreateRenderTarget({8, 8});
    ASSERT_NE(target, 0u);
    renderer->SetRenderTarget(target);
    EXPECT_EQ(renderer->RenderTarget(), target);
    EXPECT_EQ(renderer->OutputSize(), (PixelSize{64, 48})) << "the window's, not the target's";
    renderer->Clear(Color::Hex(0x3D8BFD));
    // Reading follows the current target, so the buffer is 8 wide here and 64 wide once the target
    // is back to 0.
    const PixelBuffer inside = renderer->ReadPixels();
    EXPECT_EQ(inside.width, 8);
    ExpectColour(At(inside, 4, 4), {0x3D, 0x8B, 0xFD, 255});

    renderer->SetRenderTarget(0);
    // This clear must reach the window only; the blue drawn from the target afterwards shows that
    // its contents were kept.
    renderer->Clear(Color::Hex(0x000000));
    Quad q;
    q.texture = target;
    q.center = {32, 24};
    q.size = {16, 16};
    renderer->DrawQuad(q);
    const PixelBuffer window = renderer->ReadPixels();
    EXPECT_EQ(window.width, 64);
    ExpectColour(At(window, 32, 24), {0x3D, 0x8B, 0xFD, 255});

    renderer->DestroyTexture(target);
    // An id that has been destroyed answers with an empty size.
    EXPECT_EQ(renderer->TextureSize(target), (PixelSize{}));
}

TEST_F(SdlRendererTest, APngSpriteIsFoundByNameAndLoadedAtItsOwnSize) {
    const ScratchDir scratch("ember_render_assets");
    const auto& root = scratch.Path();
    // The folder below sprites becomes part of the name, and the extension does not:
    // sprites/photo/grey.png is asked for as photo/grey.
    std::filesystem::create_directories(root / "sprites" / "photo");
    PixelBuffer pixels{5, 3, std::vector<uint8_t>(5 * 3 * 4, 200)};
    ASSERT_TRUE(SavePng(pixels, (root / "sprites" / "photo" / "grey.png").string()));
    const Sprite* sprite = nullptr;
    const Sprite* missing = nullptr;
    {
        // The scope closes before the checks, so the sprite must stay usable after the root has
        // changed back.
        const AssetRootScope assets(root.string());
        sprite = Sprite::Find("photo/grey");
        missing = Sprite::Find("photo/none");
    }

    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->IsVector());
    EXPECT_EQ(sprite->Size(), Vec2(5, 3));
    // The old root is in force again here and the scratch file is not under it, so the same
    // pointer can only come from what was already loaded.
    EXPECT_EQ(Sprite::Find("photo/grey"), sprite) << "loaded once";
    EXPECT_EQ(missing, nullptr);
    const TextureId texture = renderer->LoadPng(sprite->Source());
    EXPECT_EQ(renderer->TextureSize(texture), (PixelSize{5, 3}));
    std::filesystem::remove_all(root);
    // The sprite is still known, but LoadPng needs the file itself and gives 0 once that is gone.
    EXPECT_EQ(renderer->LoadPng(sprite->Source()), 0u);
}

TEST(AssetPaths, NamesThatReachOutsideTheAssetsAreRefusedWithOneLine) {
    const ScratchDir scratch("ember_asset_paths");
    const auto& root = scratch.Path();
    std::filesystem::create_directories(root / "assets" / "sprites");
    PixelBuffer pixels{2, 2, std::vector<uint8_t>(2 * 2 * 4, 90)};
    // The file really exists outside the assets, so a null sprite cannot be put down to a missing
    // file.
    ASSERT_TRUE(SavePng(pixels, (root / "secret.png").string()));
    std::ofstream(root / "secret.json") << "{}";
    const AssetRootScope assets((root / "assets").string());
    // From assets/sprites the first name climbs to the scratch root, where secret.png lies. The
    // second is an absolute path, which would replace the folder if std::filesystem joined the
    // two.
    for (const std::string& name : {std::string("../../secret"), (root / "secret").string()}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_EQ(Sprite::Find(name), nullptr);
        EXPECT_FALSE(LoadJsonAsset(name + ".json"));
        // One line for the sprite and one for the JSON file, counted afresh for each name.
        ASSERT_EQ(log.Lines().size(), 2u);
        for (const std::string& line : log.Lines())
            EXPECT_NE(line.find("leaves the assets folder"), std::string::npos) << line;
    }
}

// Damaged or hostile asset files each cost one line and give nothing; none reaches an
// exception, a stack overflow or an allocation the size of the file.
TEST(AssetPaths, HostileAssetFilesAreRefusedWithOneLine) {
    // Restored by hand on the last line of the test. The checks after the root is set are EXPECTs,
    // which carry on after a failure; an ASSERT among them could return early and leave the
    // scratch root set.
    const std::string previous = AssetRoot();
    const ScratchDir scratch("ember_hostile_assets");
    const auto root = scratch.Path() / "assets";
    // A directory with a sprite's file name: the path exists but holds nothing to read.
    std::filesystem::create_directories(root / "sprites" / "folder.svg");
    std::ofstream(root / "deep.json") << std::string(100000, '[') << std::string(100000, ']');
    std::ofstream(root / "huge.json");
    // Growing the file sets its length without writing the content, and one byte over the limit is
    // enough to be refused.
    std::filesystem::resize_file(root / "huge.json", MAX_JSON_FILE_BYTES + 1);
    std::ofstream(root / "sprites" / "huge.svg");
    std::filesystem::resize_file(root / "sprites" / "huge.svg", std::size_t{17} << 20);
    SetAssetRoot(root.string());
    const std::pair<std::function<bool()>, const char*> cases[] = {
        {[] { return LoadJsonAsset("deep.json").has_value(); }, "nests deeper than 64 levels"},
        {[] { return LoadJsonAsset("huge.json").has_value(); }, "is too large"},
        {[] { return Sprite::Find("huge") != nullptr; }, "is too large"},
        {[] { return Sprite::Find("folder") != nullptr; }, "is not a file"},
        {[] {
             // The loader throws what a failed allocation would throw, so the case needs no real
             // shortage of memory. Load has to turn the exception into a null result and a log
             // line.
             Resources::RegisterData("Test/Huge", []() -> std::any { throw std::bad_alloc(); });
             return Resources::Load<int>("Test/Huge") != nullptr;
         },
         "does not fit in memory"},
    };
    for (const auto& [load, reason] : cases) {
        SCOPED_TRACE(reason);
        LogCapture log;
        EXPECT_FALSE(load());
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(reason));
    }
    SetAssetRoot(previous);
}

TEST(ImageFileTest, APngWrittenReadsBackTheSame) {
    PixelBuffer image{3, 2, {}};
    // Each pixel has its own red (0, 40, up to 200) and its own alpha (255 down to 250), so
    // swapped pixels or a dropped alpha channel would show.
    for (int i = 0; i < 6; ++i)
        image.rgba.insert(image.rgba.end(), {uint8_t(i * 40), 7, 200, uint8_t(255 - i)});
    const ScratchDir scratch("ember_render_test");
    const std::string path = (scratch.Path() / "image.png").string();
    ASSERT_TRUE(SavePng(image, path));
    EXPECT_EQ(ReadPngSize(path), (PixelSize{3, 2}));
    const auto back = LoadImageFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rgba, image.rgba);
    std::filesystem::remove(path);
    EXPECT_FALSE(ReadPngSize(path));
    // An image without pixels is refused instead of being written as an empty file.
    EXPECT_FALSE(SavePng(PixelBuffer{}, path));
}

TEST_F(SdlRendererTest, AScaledDrawStaysFilteredWhenItsTextureIsThenLaidTexelOnPixel) {
    // One black and one white texel. Stretched, the middle blends; laid texel on pixel (sampled
    // nearest), each pixel is its texel. Both draws wait in SDL's queue until the read.
    const std::vector<uint8_t> rgba{0, 0, 0, 255, 255, 255, 255, 255};
    const TextureId texture = renderer->CreateTexture({2, 1}, rgba);
    renderer->Clear(Color::Hex(0x000000));
    Quad stretched;
    stretched.texture = texture;
    // Covers x 0 to 32, sixteen pixels to a texel, so the border between black and white lies at x
    // 16, where the middle is read.
    stretched.center = {16, 8};
    stretched.size = {32, 8};
    renderer->DrawQuad(stretched);
    Quad exact = stretched;
    // The half in y puts the quad on whole pixels: x 40 to 42 and y 30 to 31, one pixel to a
    // texel.
    exact.center = {41, 30.5f};
    exact.size = {2, 1};
    renderer->DrawQuad(exact);

    const PixelBuffer p = renderer->ReadPixels();
    const int middle = At(p, 16, 8)[0];
    // Nearest sampling would give 0 or 255 here. A grey in between shows that the second draw did
    // not change how the first, still queued, is sampled.
    EXPECT_GT(middle, 40);
    EXPECT_LT(middle, 215);
    ExpectColour(At(p, 40, 30), {0, 0, 0, 255});
    ExpectColour(At(p, 41, 30), {255, 255, 255, 255});
}

}  // namespace
