/*
 * Checks when presents may be taken to pace the frame loop, first from bare numbers and then on a
 * real window. The first test feeds lists of present times to a fresh PresentPacing and asks for
 * its verdict against a 60 Hz frame. The window test lets SDL's software renderer draw into a
 * hidden 40 by 30 window, presents it whole and then in boxes, and reads the pixels back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/PresentPacing.h"
#include "platform/render/SdlRenderer.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

TEST(PresentPacing, OnlyPresentsThatTakeMostOfADisplayFrameCountAsWaiting) {
    struct Case {
        const char* name;
        std::vector<double> presents;
        bool waits;
    };
    const std::vector<Case> cases = {
        {"none seen yet", {}, false},
        {"too few to judge", {0.016, 0.016, 0.016}, false},
        {"return at once", std::vector<double>(30, 0.0004), false},
        {"a copy's time", std::vector<double>(30, 0.003), false},
        {"wait for the display", std::vector<double>(30, 0.015), true},
        {"waits that stopped",
         [] {
             // Old waits must not outweigh what presents do now, so thirty quick ones turn the
             // verdict back.
             std::vector<double> v(30, 0.015);
             v.insert(v.end(), 30, 0.0005);
             return v;
         }(),
         false},
        {"one slow copy among quick ones",
         [] {
             std::vector<double> v(30, 0.0005);
             v[20] = 0.05;
             return v;
         }(),
         false},
    };
    for (const Case& c : cases) {
        PresentPacing pacing;
        for (double seconds : c.presents) pacing.Record(seconds);
        // A frame is about 16.7 ms: 15 ms is 90% of it and counts as waiting, 3 ms is 18% and does
        // not.
        EXPECT_EQ(pacing.Waits(kFrame), c.waits) << c.name;
    }
}

class WindowRenderer : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 40, 30, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
    }
    // GoogleTest runs this even after a failed assert in SetUp, so the window may still be null.
    // The renderer goes first because it draws into the window.
    void TearDown() override {
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

// SDL's software renderer grants vsync and never waits; a loop that believed it would draw as
// fast as it could.
TEST_F(WindowRenderer, InSoftwareItDrawsIntoTheWindowAndNeverClaimsToBePaced) {
    renderer = SdlRenderer::ForWindow(window, true, true);
    ASSERT_TRUE(renderer);
    EXPECT_TRUE(renderer->IsSoftware());
    EXPECT_TRUE(renderer->RedrawsInPart());
    for (int i = 0; i < 20; ++i) {
        renderer->Clear({0, 0, 1, 1});
        renderer->Present();
    }
    EXPECT_FALSE(renderer->PacedByVSync(kFrame));
    // A frame changed in one box is sent in that box, and the window keeps the rest.
    renderer->DrawQuad({.center = {10, 10}, .size = {4, 4}, .tint = {1, 0, 0, 1}});
    DamageRegion damage;
    damage.Add({8, 8, 12, 12});
    damage.Add({30, 20, 90, 90});  // reaches out of the window
    renderer->Present(damage);
    const PixelBuffer pixels = renderer->ReadPixels();
    ASSERT_EQ(pixels.width, 40);
    // Gives the red channel alone: the quad covers 8 to 12 and reads 255, the blue clear reads 0.
    auto at = [&](int x, int y) { return pixels.rgba[(static_cast<size_t>(y) * 40 + x) * 4]; };
    EXPECT_EQ(at(10, 10), 255);
    EXPECT_EQ(at(30, 25), 0);
}

}  // namespace
