/*
 * Checks that a window's placement survives a round trip through the key-value store and that a
 * remembered rectangle is brought back onto the displays present now. Loading yields nothing when
 * the stored size is unusable, while FitOnDisplays moves or shrinks the rectangle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/WindowPlacement.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace {

using app::FitOnDisplays;
using app::WindowPlacement;
using app::WindowRect;

TEST(WindowPlacement, ComesBackFromTheStoreAsSaved) {
    engine::MemoryKeyValueStore store;
    EXPECT_FALSE(app::LoadWindowPlacement(store)) << "a first run has nothing to reopen at";
    // A negative x is legitimate, as a display can lie left of the origin, so it must come back
    // unchanged.
    const WindowPlacement saved{{-300, 40, 450, 800}, true};
    app::SaveWindowPlacement(store, saved);
    EXPECT_EQ(app::LoadWindowPlacement(store), saved);
}

TEST(WindowPlacement, ASizeNoWindowCanHaveIsIgnored) {
    for (const auto& [width, height] : {std::pair{0, 800}, {450, -5}, {100000, 800}}) {
        engine::MemoryKeyValueStore store;
        app::SaveWindowPlacement(store, {{10, 10, width, height}, false});
        EXPECT_FALSE(app::LoadWindowPlacement(store)) << width << "x" << height;
    }
    engine::MemoryKeyValueStore textual;
    app::SaveWindowPlacement(textual, {{10, 10, 450, 800}, false});
    // Everything else in this store was saved properly, so the text width alone must make the load
    // fail.
    textual.SetString("WindowWidth", "wide");
    EXPECT_FALSE(app::LoadWindowPlacement(textual)) << "a width stored as text";
}

struct FitCase {
    const char* name;
    WindowRect remembered;
    WindowRect expected;
};

// A 1920 x 1050 desktop with a 1280 x 1024 one to its right.
const std::vector<WindowRect> DISPLAYS{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};

class FitOnDisplaysTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitOnDisplaysTest, KeepsTheWindowWhollyOnADisplay) {
    EXPECT_EQ(FitOnDisplays(GetParam().remembered, DISPLAYS), GetParam().expected);
}

// HangingOffAnEdge moves without resizing: x is 1920 - 540 = 1380 and y is 1050 - 960 = 90.
// TallerThanItsDisplay keeps its proportions: 1024 / 2000 = 0.512, and 600 * 0.512 = 307.2 gives
// 307. The last two touch no display and are centred on the first: (1920 - 540) / 2 = 690 and
// (1050 - 960) / 2 = 45.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitOnDisplaysTest,
    testing::Values(FitCase{"OnTheFirstDisplay", {100, 50, 540, 960}, {100, 50, 540, 960}},
                    FitCase{"OnTheSecondDisplay", {2000, 20, 540, 960}, {2000, 20, 540, 960}},
                    FitCase{"HangingOffAnEdge", {1600, 300, 540, 960}, {1380, 90, 540, 960}},
                    FitCase{"TallerThanItsDisplay", {2100, 0, 600, 2000}, {2100, 0, 307, 1024}},
                    FitCase{"OnADisplayNoLongerThere", {4000, 100, 540, 960}, {690, 45, 540, 960}},
                    FitCase{"AboveEveryDisplay", {100, -2000, 540, 960}, {690, 45, 540, 960}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(FitOnDisplays, WithoutDisplaysKeepsTheRectangle) {
    const WindowRect rect{5, 6, 540, 960};
    EXPECT_EQ(FitOnDisplays(rect, {}), rect);
}

}  // namespace
