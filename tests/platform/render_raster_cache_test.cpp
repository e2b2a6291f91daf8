/*
 * Checks that SVG rasters kept on disk are used again by the next start, and that a damaged entry
 * costs one new rasterisation and leaves the picture unchanged. Each start in the fixture puts a
 * new renderer and a new process-wide cache over the same scratch folder, so the files carry over
 * while the hit and miss counts begin at zero. The last test leaves the renderer out and stores
 * entries straight into a cache with a byte limit, to see which files are dropped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/log/Log.h"
#include "platform/render/RasterDiskCache.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/Sprite.h"
#include "support/scratch_dir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Asked {
    const char* sprite;
    PixelSize size;
    Color tint;
};

// The loading screen's own art, and a tinted sprite beside its plain raster.
const Asked SCREEN[] = {
    {"loading/background", {135, 240}, Color::White()},
    {"loading/title", {120, 60}, Color::White()},
    {"test/disc", {40, 40}, Color::White()},
    {"test/disc", {40, 40}, Color::Hex(0x43B047, 0.5f)},
};

class RasterDiskCacheTest : public ::testing::Test {
  protected:
    // The installed cache is global and works in the scratch folder, so it is taken down here,
    // before the folder member is destroyed.
    ~RasterDiskCacheTest() override { SetSvgRasterCache(nullptr); }

    // One start of the game: a new renderer and cache draw every raster of the screen side by
    // side and read the picture back.
    PixelBuffer Start() {
        SetSvgRasterCache(std::make_unique<RasterDiskCache>(folder.Path()));
        auto renderer = SdlRenderer::Software({340, 240});
        renderer->Clear(Color::Hex(0x202020));
        // The four widths add up to 335, so the sprites fit side by side in the 340 pixel surface
        // without covering each other.
        float x = 0;
        for (const Asked& a : SCREEN) {
            const Sprite* sprite = Sprite::Find(a.sprite);
            EXPECT_NE(sprite, nullptr) << a.sprite;
            // EXPECT_NE does not stop the function, so a missing sprite has to be skipped before
            // it is dereferenced.
            if (!sprite) continue;
            Quad q;
            q.texture = renderer->LoadSvg(sprite->Source(), a.size, a.tint);
            EXPECT_NE(q.texture, 0u) << a.sprite;
            q.size = {float(a.size.width), float(a.size.height)};
            q.center = {x + q.size.x / 2, q.size.y / 2};
            renderer->DrawQuad(q);
            x += q.size.x;
        }
        return renderer->ReadPixels();
    }
    std::vector<fs::path> Files() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            files.push_back(entry.path());
        // A directory is listed in no fixed order. Sorting makes files[1] a definite entry and
        // lets two listings be compared.
        std::sort(files.begin(), files.end());
        return files;
    }

    ScratchDir folder{"raster-cache"};
};

TEST_F(RasterDiskCacheTest, ASecondStartRasterisesNothingAndDrawsTheSamePicture) {
    const PixelBuffer first = Start();
    EXPECT_EQ(SvgRasterCache()->Misses(), 4);
    EXPECT_EQ(SvgRasterCache()->Hits(), 0);
    ASSERT_EQ(Files().size(), 4u) << "the tinted raster is an entry of its own";

    const PixelBuffer second = Start();
    EXPECT_EQ(SvgRasterCache()->Misses(), 0);
    EXPECT_EQ(SvgRasterCache()->Hits(), 4);
    EXPECT_EQ(second.rgba, first.rgba);
}

TEST_F(RasterDiskCacheTest, ATornOrForeignEntryIsRasterisedAgainWithTheSamePicture) {
    const PixelBuffer sound = Start();
    const struct {
        const char* damage;
        std::function<void(const fs::path&)> apply;
    } cases[] = {
        {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"one pixel changed",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             // Overwrites a single byte near the end and keeps the file's length, so the damage
             // cannot be told from the size.
             io.seekp(-7, std::ios::end);
             io.put('\x5A');
         }},
        {"a byte more", [](const fs::path& f) { std::ofstream(f, std::ios::app) << 'x'; }},
        {"another file's bytes",
         [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << "not a raster"; }},
        {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        const std::vector<fs::path> files = Files();
        ASSERT_EQ(files.size(), 4u);
        // Only one of the four entries is damaged, hence one miss and one log line. The start that
        // follows writes it anew, so the next case begins with four good files again.
        c.apply(files[1]);
        LogCapture log;
        const PixelBuffer again = Start();
        EXPECT_EQ(SvgRasterCache()->Misses(), 1);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(files[1].filename().string()));
        EXPECT_EQ(again.rgba, sound.rgba);
        EXPECT_EQ(Files(), files) << "made again under its own name";
    }
    // The entry repaired after the last case must itself be readable, which four hits show.
    Start();
    EXPECT_EQ(SvgRasterCache()->Hits(), 4);
}

TEST_F(RasterDiskCacheTest, AWhollyTornFolderLogsOneLine) {
    Start();
    for (const fs::path& file : Files()) fs::resize_file(file, 3);
    LogCapture log;
    Start();
    EXPECT_EQ(SvgRasterCache()->Misses(), 4);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(RasterDiskCacheTest, TheFolderKeepsUnderItsLimitDroppingTheLeastRecentlyUsed) {
    constexpr PixelSize size{64, 64};
    // 64 × 64 × 4 is 16384 bytes of pixels, and 64 more make 16448, so the limit of ten entries is
    // 164480 bytes.
    const uint64_t entry = 64 * 64 * 4 + 64;
    RasterDiskCache cache(folder.Path(), entry * 10);
    const std::vector<uint8_t> pixels(64 * 64 * 4, 0x80);
    auto svg = [](int i) { return fmt::format("<svg viewBox=\"0 0 {} 1\"/>", i + 1); };
    // The pixels are the same for each entry; only the SVG text differs, and that gives each its
    // own file. 256 is the length of a row in bytes, 64 × 4.
    for (int i = 0; i < 9; ++i) cache.Store(svg(i), size, Color::White(), pixels.data(), 256);
    // The first one was read lately, so the second goes first.
    ASSERT_TRUE(cache.Load(svg(0), size, Color::White()));
    // Set back by an hour so that the order of use does not hang on how finely the file system
    // keeps time.
    fs::last_write_time(cache.PathOf(svg(1), size, Color::White()),
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    // Three more make twelve stored against room for ten, so something has to be dropped.
    for (int i = 9; i < 12; ++i) cache.Store(svg(i), size, Color::White(), pixels.data(), 256);

    uint64_t bytes = 0;
    for (const fs::path& f : Files()) bytes += fs::file_size(f);
    EXPECT_LE(bytes, entry * 10);
    EXPECT_FALSE(fs::exists(cache.PathOf(svg(1), size, Color::White())));
    EXPECT_TRUE(cache.Load(svg(0), size, Color::White()));
    EXPECT_TRUE(cache.Load(svg(11), size, Color::White()));
    EXPECT_FALSE(cache.Load(svg(11), {64, 32}, Color::White())) << "another size";
    EXPECT_FALSE(cache.Load(svg(11), size, Color::Hex(0xFF0000))) << "another tint";

    // A puff's few pixels are not worth a file.
    cache.Store(svg(11), {16, 16}, Color::White(), pixels.data(), 64);
    EXPECT_FALSE(fs::exists(cache.PathOf(svg(11), {16, 16}, Color::White())));
    EXPECT_FALSE(cache.Load(svg(11), {16, 16}, Color::White()));
    // The two are the loads with another size and another tint above; the 16 × 16 load adds none.
    EXPECT_EQ(cache.Misses(), 2) << "nor a miss";
}

}  // namespace
