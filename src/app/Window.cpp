#include "app/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/QuitSignals.h"
#include "app/WindowPlacement.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/store/KeyValueStore.h"

namespace app {
namespace {

// A long stall (a dragged window, a debugger) must not throw the game forward.
constexpr float kMaxFrameTime = 0.1f;
// Unchanged frames in a row after which the screen counts as idle: half a second at 60 Hz.
constexpr int IDLE_FRAMES = 30;

// Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y, Ctrl+S: whole presses, sent when the key goes down.
std::optional<engine::Key> ShortcutOf(const SDL_Keysym& key) {
    if (!(key.mod & KMOD_CTRL)) return std::nullopt;
    switch (key.sym) {
        case SDLK_z:
            return (key.mod & KMOD_SHIFT) ? engine::Key::Redo : engine::Key::Undo;
        case SDLK_y:
            return engine::Key::Redo;
        case SDLK_s:
            return engine::Key::Save;
        default:
            return std::nullopt;
    }
}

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
        case SDLK_DELETE:
            return engine::Key::Delete;
        default:
            return std::nullopt;
    }
}

std::vector<WindowRect> UsableDisplays() {
    std::vector<WindowRect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return displays;
}

// Where the window opens: a size asked for with --size in the middle of the first display;
// otherwise where the player left it if that still shows on a display, else the default size
// in the middle.
WindowPlacement StartPlacement(const Options& options) {
    const std::vector<WindowRect> displays = UsableDisplays();
    const engine::PixelSize size = options.size;
    WindowPlacement placement{
        CentredOn(displays.empty() ? WindowRect{0, 0, size.width, size.height} : displays.front(),
                  size.width, size.height)};
    const bool sizeAskedFor = size != engine::RenderSystem::DEFAULT_SIZE;
    if (auto remembered = LoadWindowPlacement(engine::Store()); remembered && !sizeAskedFor)
        placement = *remembered;
    placement.rect = FitOnDisplays(placement.rect, displays);
    placement.fullscreen = placement.fullscreen || options.fullscreen;
    return placement;
}

void SetIcon(SDL_Window* window) {
    const std::string path = engine::AssetPath("sprites/icons/game_icon.svg");
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, 128, 128) : nullptr;
    if (file) SDL_RWclose(file);
    if (!icon) {
        engine::LogWarning("no window icon from {}: {}", path, SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

class Window {
  public:
    ~Window() {
        engine::RenderSystem::Current().SetRenderer(std::make_unique<engine::NullRenderer>());
        if (_window) {
            if (_placement != _saved) SaveWindowPlacement(engine::Store(), _placement);
            SDL_DestroyWindow(_window);
        }
        SDL_Quit();
    }

    bool Open(engine::Engine& engine, const Options& options) {
        // On Android the back button comes as a key instead of closing the app, and the loop
        // keeps running in the background, so it sees the app leave and come back in order.
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
        SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            engine::LogError("cannot start video: {}", SDL_GetError());
            return false;
        }
        const char* current = SDL_GetCurrentVideoDriver();
        const std::string_view driver = current ? current : "";
        // SDL falls back on a driver that shows nothing when it finds no display; a game nobody
        // can see would only hold the profile. A driver asked for by name is the caller's choice.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            engine::LogError("no display found: set DISPLAY, or run with --headless");
            return false;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            engine::LogWarning("no audio device: {}", SDL_GetError());
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        _placement = StartPlacement(options);
        _saved = _placement;
        const WindowRect& r = _placement.rect;
        _window = SDL_CreateWindow("Ember Trays", r.x, r.y, r.width, r.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) {
            engine::LogError("cannot open the window: {}", SDL_GetError());
            return false;
        }
        _vsync = engine.GetTime().VSyncCount() > 0;
        const RendererDecision choice =
            ChooseRenderer(options.renderer, CacheFolder(options) / "display");
        engine::Log("renderer: {}", choice.reason);
        auto renderer = engine::SdlRenderer::ForWindow(_window, _vsync, choice.software);
        if (!renderer) return false;
        // After the renderer, which may replace the first window with one it can draw into.
        SetIcon(_window);
        _renderer = renderer.get();
        engine::RenderSystem::Current().SetRenderer(std::move(renderer));
        if (_placement.fullscreen) SetFullscreen(true);
        return true;
    }

    int Loop(engine::Engine& engine, const Options& options) {
        _last = SDL_GetPerformanceCounter();
#ifdef __EMSCRIPTEN__
        LoopInBrowser(engine, options);
#endif
        for (int frame = 0; options.frames == 0 || frame < options.frames;) {
            const Uint64 start = SDL_GetPerformanceCounter();
            const Pass pass = RunPass(engine);
            if (pass == Pass::Quit) break;
            if (pass == Pass::Paused) {
                SDL_WaitEventTimeout(nullptr, 100);
                continue;
            }
            ++frame;
            const bool presented = pass == Pass::Presented;
            _unchanged = presented ? 0 : _unchanged + 1;
            WaitForFrame(start, FrameRate(engine, presented), _frequency,
                         _unchanged >= IDLE_FRAMES);
        }
        return 0;
    }

  private:
    enum class Pass { Paused, Stepped, Presented, Quit };

    // One pass of the loop: the events, then one step of the game and its picture.
    Pass RunPass(engine::Engine& engine) {
        if (!PumpEvents(engine) || QuitSignalled()) return Pass::Quit;
        if (const bool sleeping = Sleeping(); sleeping != _paused) {
            _paused = sleeping;
            engine.SetApplicationPaused(sleeping);
        }
        if (_paused) {
            _last = SDL_GetPerformanceCounter();
            return Pass::Paused;
        }
        ApplyVSync(engine.GetTime().VSyncCount() > 0);
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = std::min(kMaxFrameTime, static_cast<float>((now - _last) / _frequency));
        _last = now;
        engine.Step(dt);
        // An unchanged frame is not drawn, so nothing is presented and vsync paces nothing.
        const bool presented = engine::RenderSystem::Current().FrameDrawn();
        if (presented) _renderer->Present(engine::RenderSystem::Current().Damage());
        if (engine.QuitRequested()) return Pass::Quit;
        return presented ? Pass::Presented : Pass::Stepped;
    }

#ifdef __EMSCRIPTEN__
    // The browser calls each frame at its own display rate; nothing here may block. The stack
    // this is called from is kept, since the call never returns.
    void LoopInBrowser(engine::Engine& engine, const Options& options) {
        _browser = {&engine, options.frames, 0, false};
        emscripten_set_main_loop_arg(&Window::BrowserFrame, this, 0, true);
    }

    static void BrowserFrame(void* self) {
        auto& window = *static_cast<Window*>(self);
        BrowserLoop& loop = window._browser;
        const Pass pass = window.RunPass(*loop.engine);
        if (pass != Pass::Paused) ++loop.frame;
        // The page's loading cover and its tests wait for this.
        if (pass == Pass::Presented && !std::exchange(loop.shown, true))
            EM_ASM(Module.emberFirstFrame = performance.now(););
        if (pass == Pass::Quit || (loop.frames > 0 && loop.frame >= loop.frames))
            emscripten_cancel_main_loop();
    }

    struct BrowserLoop {
        engine::Engine* engine = nullptr;
        int frames = 0;
        int frame = 0;
        bool shown = false;
    };
    BrowserLoop _browser;
#endif

    bool Sleeping() const {
        return _background ||
               (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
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
        if (!_vsync) return 0;
        SDL_DisplayMode mode{};
        const bool known = SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0;
        const int rate = known ? mode.refresh_rate : 60;
        return presented && _renderer->PacedByVSync(1.0 / rate) ? 0 : rate;
    }

    // Sleeps, never spins: an idle game must cost next to nothing. A screen that has not changed
    // for a while is stepped at half the pace, and input wakes the loop at once.
    static void WaitForFrame(Uint64 start, int frameRate, double frequency, bool idle) {
        if (frameRate <= 0) return;
        const double end = static_cast<double>(start) + (idle ? 2 : 1) * frequency / frameRate;
        for (;;) {
            const double left =
                (end - static_cast<double>(SDL_GetPerformanceCounter())) / frequency;
            if (left <= 0.0005) return;
            const auto ms = std::max<Uint32>(1, static_cast<Uint32>(left * 1000));
            if (!idle)
                SDL_Delay(ms);
            else if (SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) == 1)
                return;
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
                    if (engine.MayQuit()) return false;
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    _background = true;
                    break;
                case SDL_APP_DIDENTERFOREGROUND:
                    _background = false;
                    break;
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
                    if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
                    if (auto shortcut = ShortcutOf(e.key.keysym)) {
                        engine::Input::InjectKeyDown(*shortcut);
                        engine::Input::InjectKeyUp(*shortcut);
                        break;
                    }
                    [[fallthrough]];
                case SDL_KEYUP:
                    if (auto key = KeyOf(e.key.keysym.sym); key && !e.key.repeat) {
                        if (e.type == SDL_KEYDOWN)
                            engine::Input::InjectKeyDown(*key);
                        else
                            engine::Input::InjectKeyUp(*key);
                    }
                    break;
                // The scene target, or every texture, lost its pixels.
                case SDL_RENDER_TARGETS_RESET:
                case SDL_RENDER_DEVICE_RESET:
                    engine::RenderSystem::Current().Redraw();
                    break;
                case SDL_TEXTINPUT:
                    engine::Input::InjectText(e.text.text);
                    break;
                case SDL_WINDOWEVENT:
                    OnWindowEvent(engine, e.window.event);
                    if (e.window.event == SDL_WINDOWEVENT_MOVED ||
                        e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        RememberWindowedRect();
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

    void ToggleFullscreen() { SetFullscreen(!_placement.fullscreen); }

    // Fullscreen is the window manager's to grant; with none (a bare X server, a kiosk) nobody
    // answers, and the window would keep its size while the game drew for the whole display.
    // So the window covers its display itself before it asks, and takes its plain rectangle
    // back itself after it leaves.
    void SetFullscreen(bool on) {
        _placement.fullscreen = on;
        if (on) CoverDisplay();
        if (SDL_SetWindowFullscreen(_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            engine::LogWarning("cannot change fullscreen: {}", SDL_GetError());
        if (on) return;
        // The rectangle is the frame's; the window is placed by its inside.
        const WindowRect& r = _placement.rect;
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(_window, &top, &left, nullptr, nullptr) != 0) top = left = 0;
        SDL_SetWindowSize(_window, r.width, r.height);
        SDL_SetWindowPosition(_window, r.x + left, r.y + top);
    }

    void CoverDisplay() {
        SDL_Rect bounds;
        const int display = SDL_GetWindowDisplayIndex(_window);
        if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return;
        SDL_SetWindowPosition(_window, bounds.x, bounds.y);
        SDL_SetWindowSize(_window, bounds.w, bounds.h);
    }

    // Only a plain window's rectangle is worth reopening at; fullscreen and maximised ones are
    // the display's.
    void RememberWindowedRect() {
        const Uint32 flags = SDL_GetWindowFlags(_window);
        if (_placement.fullscreen ||
            (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
            return;
        WindowRect& r = _placement.rect;
        SDL_GetWindowPosition(_window, &r.x, &r.y);
        SDL_GetWindowSize(_window, &r.width, &r.height);
        // A new window is placed by its frame's corner; keeping the inner one would creep down by
        // a title bar every run.
        int top = 0, left = 0;
        if (SDL_GetWindowBordersSize(_window, &top, &left, nullptr, nullptr) == 0) {
            r.x -= left;
            r.y -= top;
        }
    }

    SDL_Window* _window = nullptr;
    engine::SdlRenderer* _renderer = nullptr;
    WindowPlacement _placement;
    WindowPlacement _saved;
    bool _vsync = true;
    bool _paused = false;
    int _unchanged = 0;        // frames in a row that drew nothing new
    bool _background = false;  // a phone app out of sight, which has no window flag for it
    const double _frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 _last = 0;
};

}  // namespace

int RunWindow(engine::Engine& engine, int sceneIndex, const Options& options) {
    Window window;
    if (!window.Open(engine, options)) return 1;
    engine.LoadScene(sceneIndex);
    return window.Loop(engine, options);
}

}  // namespace app
