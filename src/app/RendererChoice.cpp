/*
 * Decides whether the window draws through OpenGL or in software. An explicit choice, a driver
 * hint given to SDL and a video driver without a display settle it, in that order; otherwise the
 * GL renderer's name does. That name comes from a small file kept under a key describing the
 * display, or from a probe whose answer is then stored there. Under Auto, SDL's video must already
 * be running, because the key reads its driver and the probe opens a window.
 */
#include "app/RendererChoice.h"

#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace app {
namespace {

constexpr const char* kVerdictFile = "gl_renderer";
// A key and a renderer string take a line each; anything longer is not ours.
constexpr std::streamsize kMaxVerdictBytes = 4096;
constexpr unsigned kGlRenderer = 0x1F01;

std::string Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, which a plain char may hold, hence the
    // unsigned parameter.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Restores an environment variable set for the length of a scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // Copied, because setenv may invalidate the text getenv returned. _old stays empty when
        // the variable was unset, so the destructor removes it instead of leaving it blank.
        if (const char* old = std::getenv(name)) _old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* _name;
    std::optional<std::string> _old;
};

// The GL_RENDERER string of a context on a hidden window; empty when GL cannot be had.
std::string ProbeGlRenderer() {
    // A software driver started only to be named needs none of its rasteriser threads.
    const ScopedEnv threads("LP_NUM_THREADS", "0");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return "";
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
        // Copied while the context lives, since GL owns the text.
        if (text) name = reinterpret_cast<const char*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(window);
    return name;
}

}  // namespace

std::optional<RendererKind> ParseRendererKind(std::string_view text) {
    if (text == "auto") return RendererKind::Auto;
    if (text == "gl") return RendererKind::Gl;
    if (text == "software") return RendererKind::Software;
    return std::nullopt;
}

bool IsSoftwareGl(std::string_view glRenderer) {
    const std::string name = Lower(glRenderer);
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

// Joins the fields with '|', an unset variable giving an empty one: on x11 with DISPLAY=:0,
// nothing else set and no /dev/dri, the key is x11|:0|||||-. A changed field makes the stored
// verdict miss, so GL is probed again.
std::string DisplayKey() {
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string key = driver ? driver : "";
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LIBGL_ALWAYS_SOFTWARE",
                             "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE"})
        key += '|' + Env(name);
    struct stat dri {};
    key += '|' + (stat("/dev/dri", &dri) == 0 ? std::to_string(dri.st_mtime) : std::string("-"));
    // The key is one line of the verdict file.
    std::replace(key.begin(), key.end(), '\n', ' ');
    return key;
}

std::optional<std::string> LoadGlRenderer(const std::filesystem::path& folder,
                                          std::string_view key) {
    std::error_code error;
    const std::filesystem::path path = folder / kVerdictFile;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::array<char, kMaxVerdictBytes> buffer{};
    in.read(buffer.data(), kMaxVerdictBytes);
    const std::string_view text(buffer.data(), static_cast<size_t>(in.gcount()));
    const size_t end = text.find('\n');
    if (end == std::string_view::npos || text.substr(0, end) != key) return std::nullopt;
    // The rest must be one line ended by a newline. A key followed by an empty line is valid and
    // yields an empty name, meaning that GL could not be had, unlike nullopt, which makes the
    // caller probe.
    std::string_view name = text.substr(end + 1);
    if (name.empty() || name.back() != '\n') return std::nullopt;  // torn or too long
    name.remove_suffix(1);
    if (name.find('\n') != std::string_view::npos) return std::nullopt;
    return std::string(name);
}

void StoreGlRenderer(const std::filesystem::path& folder, std::string_view key,
                     std::string_view glRenderer) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / kVerdictFile;
    // Written beside the old file and renamed over it once closed, so a reader does not find half
    // a verdict. Failures are not reported: without a matching verdict the next run probes again.
    const std::filesystem::path temporary = folder / (std::string(kVerdictFile) + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        std::string name(glRenderer);
        std::replace(name.begin(), name.end(), '\n', ' ');
        out << key << '\n' << name << '\n';
        if (!out.flush()) return;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
}

RendererDecision ChooseRenderer(RendererKind asked, const std::filesystem::path& cacheFolder) {
    if (asked == RendererKind::Software) return {true, "software, as asked"};
    if (asked == RendererKind::Gl) return {false, "gl, as asked"};
    // A driver named to SDL (the low-memory fallback names the software one) is taken as it is.
    if (const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER); hint && *hint)
        return {std::string_view(hint) == "software",
                std::string("as SDL_RENDER_DRIVER names: ") + hint};
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view video = driver ? driver : "";
    if (video == "dummy" || video == "offscreen") return {true, "software: no display"};
    const std::string key = DisplayKey();
    std::optional<std::string> name = LoadGlRenderer(cacheFolder, key);
    if (!name) {
        // A failed probe is stored too, as an empty name, so the next run with this key does not
        // try again.
        name = ProbeGlRenderer();
        StoreGlRenderer(cacheFolder, key, *name);
    }
    // Tested first, because IsSoftwareGl finds no driver name in an empty string and would let it
    // through as a GPU.
    if (name->empty()) return {true, "software: no GL here"};
    if (IsSoftwareGl(*name)) return {true, "software: GL draws on the CPU here (" + *name + ")"};
    return {false, "gl on " + *name};
}

}  // namespace app
