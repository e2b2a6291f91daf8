#include "app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"

namespace app {
namespace {

// A long stall (a dragged window, a debugger) must not throw the game forward.
constexpr float kMaxFrameTime = 0.1f;

std::optional<engine::Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return engine::Key::Left;
        case SDLK_RIGHT:
            return engine::Key::Right;
        case SDLK_UP:
            return engine::Key::Up;
        case SDLK_DOWN:
            return engine::Key::Down;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return engine::Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return engine::Key::Enter;
        case SDLK_BACKSPACE:
            return engine::Key::Backspace;
        default:
            return std::nullopt;
    }
}

class Window {
  public:
    ~Window() {
        engine::RenderSystem::Current().SetRenderer(std::make_unique<engine::NullRenderer>());
        if (_window) SDL_DestroyWindow(_window);
        SDL_Quit();
    }

    bool Open(engine::Engine& engine, engine::PixelSize size) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            engine::LogError("cannot start video: {}", SDL_GetError());
            return false;
        }
        const char* current = SDL_GetCurrentVideoDriver();
        const std::string_view driver = current ? current : "";
        if (driver == "offscreen" || driver == "dummy")
            engine::LogWarning("no display found: running without a window");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            engine::LogWarning("no audio device: {}", SDL_GetError());
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        _window = SDL_CreateWindow("Ember Trays", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.width, size.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) {
            engine::LogError("cannot open the window: {}", SDL_GetError());
            return false;
        }
        _vsync = engine.GetTime().VSyncCount() > 0;
        auto renderer = engine::SdlRenderer::ForWindow(_window, _vsync);
        if (!renderer) return false;
        _renderer = renderer.get();
        engine::RenderSystem::Current().SetRenderer(std::move(renderer));
        return true;
    }

    int Loop(engine::Engine& engine, const Options& options) {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
            const Uint64 start = SDL_GetPerformanceCounter();
            if (!PumpEvents(engine)) break;
            if (const bool sleeping = Sleeping(); sleeping != _paused) {
                _paused = sleeping;
                engine.SetApplicationPaused(sleeping);
            }
            if (_paused) {
                SDL_WaitEventTimeout(nullptr, 100);
                last = SDL_GetPerformanceCounter();
                --frame;
                continue;
            }
            ApplyVSync(engine.GetTime().VSyncCount() > 0);
            const Uint64 now = SDL_GetPerformanceCounter();
            const float dt = std::min(kMaxFrameTime, static_cast<float>((now - last) / frequency));
            last = now;
            engine.Step(dt);
            // An unchanged frame is not drawn, so nothing is presented and vsync paces nothing.
            const bool presented = engine::RenderSystem::Current().FrameDrawn();
            if (presented) _renderer->Present();
            if (engine.QuitRequested()) break;
            WaitForFrame(start, FrameRate(engine, presented), frequency);
        }
        return 0;
    }

  private:
    bool Sleeping() const {
        return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    }

    void ApplyVSync(bool vsync) {
        if (vsync == _vsync) return;
        _vsync = vsync;
        _renderer->SetVSync(vsync);
    }

    // The pace the loop keeps itself: the target frame rate when one is set; with vsync asked,
    // the display's rate on frames that vsync did not pace (not presented, or no vsync to be had).
    int FrameRate(engine::Engine& engine, bool presented) const {
        if (const int target = engine.GetTime().TargetFrameRate(); target > 0) return target;
        if (!_vsync || (presented && _renderer->PacedByVSync())) return 0;
        SDL_DisplayMode mode{};
        const bool known = SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0;
        return known ? mode.refresh_rate : 60;
    }

    // Sleeps, never spins: an idle game must cost next to nothing.
    static void WaitForFrame(Uint64 start, int frameRate, double frequency) {
        if (frameRate <= 0) return;
        const double end = static_cast<double>(start) + frequency / frameRate;
        for (;;) {
            const double left =
                (end - static_cast<double>(SDL_GetPerformanceCounter())) / frequency;
            if (left <= 0.0005) return;
            SDL_Delay(std::max<Uint32>(1, static_cast<Uint32>(left * 1000)));
        }
    }

    // Window pixels per logical unit of mouse coordinates (2 on a high-DPI display).
    engine::Vec2 PixelScale() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        const engine::PixelSize pixels = _renderer->OutputSize();
        if (w <= 0 || h <= 0) return {1, 1};
        return {static_cast<float>(pixels.width) / w, static_cast<float>(pixels.height) / h};
    }

    engine::Vec2 ToPixels(int x, int y) const {
        const engine::Vec2 s = PixelScale();
        return {x * s.x, y * s.y};
    }

    bool PumpEvents(engine::Engine& engine) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    return false;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        engine::Input::InjectPointerDown(ToPixels(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        engine::Input::InjectPointerUp(ToPixels(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEMOTION:
                    engine::Input::InjectPointerMove(ToPixels(e.motion.x, e.motion.y));
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    if (auto key = KeyOf(e.key.keysym.sym); key && !e.key.repeat) {
                        if (e.type == SDL_KEYDOWN)
                            engine::Input::InjectKeyDown(*key);
                        else
                            engine::Input::InjectKeyUp(*key);
                    }
                    break;
                case SDL_TEXTINPUT:
                    engine::Input::InjectText(e.text.text);
                    break;
                case SDL_WINDOWEVENT:
                    OnWindowEvent(engine, e.window.event);
                    break;
                default:
                    break;
            }
        }
        return true;
    }

    static void OnWindowEvent(engine::Engine& engine, Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                engine.SetApplicationFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                engine.SetApplicationFocus(false);
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                engine::RenderSystem::Current().Redraw();
                break;
            default:
                break;
        }
    }

    SDL_Window* _window = nullptr;
    engine::SdlRenderer* _renderer = nullptr;
    bool _vsync = true;
    bool _paused = false;
};

}  // namespace

int RunWindow(engine::Engine& engine, int sceneIndex, const Options& options) {
    Window window;
    if (!window.Open(engine, options.size)) return 1;
    engine.LoadScene(sceneIndex);
    return window.Loop(engine, options);
}

}  // namespace app
