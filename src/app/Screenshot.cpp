/*
 * Steps a scene at a fixed rate into a software renderer, then saves its pixels; the result is 0
 * only when the PNG was written.
 */
#include "app/Screenshot.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "app/FixedStep.h"
#include "app/QuitSignals.h"
#include "platform/log/Log.h"
#include "platform/render/ImageFile.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"

namespace app {

int RunScreenshot(engine::Engine& engine, int sceneIndex, const Options& options) {
    auto renderer = engine::SdlRenderer::Software(options.size);
    if (!renderer) return 1;
    // Ownership moves to the render system below, so this reference is kept for ReadPixels.
    engine::SdlRenderer& software = *renderer;
    engine::RenderSystem& render = engine::RenderSystem::Current();
    render.SetRenderer(std::move(renderer));
    engine.LoadScene(sceneIndex);
    // 0.5 seconds gives 30 frames; zero still asks for one.
    const int frames = std::max(1, static_cast<int>(std::lround(options.after / FIXED_STEP)));
    for (int frame = 0; frame < frames && !engine.QuitRequested() && !QuitSignalled(); ++frame)
        engine.Step(FIXED_STEP);
    const bool written = engine::SavePng(software.ReadPixels(), options.screenshot);
    if (written) engine::Log("wrote {} after {} frames", options.screenshot, frames);
    // Replaces the SDL renderer before SDL_Quit, so it is not destroyed after SDL has shut down.
    render.SetRenderer(std::make_unique<engine::NullRenderer>());
    SDL_Quit();
    return written ? 0 : 1;
}

}  // namespace app
