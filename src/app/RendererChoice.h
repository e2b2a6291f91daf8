#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// How the window draws: through OpenGL, or with SDL's software renderer into the window's own
// pixels. Auto takes GL only where a GPU runs it: a software GL driver (llvmpipe) costs many
// times what the software renderer does for a 2D game, in threads, memory and time.
enum class RendererKind { Auto, Gl, Software };

// "auto", "gl" or "software"; nothing for any other text.
std::optional<RendererKind> ParseRendererKind(std::string_view text);

// The GL_RENDERER string names a driver that draws on the CPU.
bool IsSoftwareGl(std::string_view glRenderer);

// What the environment says about where GL would run: the video driver, the display, Mesa's
// own overrides and the GPU device nodes (made again at each boot). A verdict is kept for one
// such key only.
std::string DisplayKey();

// The GL renderer string kept for that key in the folder; nothing when none is kept for it.
std::optional<std::string> LoadGlRenderer(const std::filesystem::path& folder,
                                          std::string_view key);
void StoreGlRenderer(const std::filesystem::path& folder, std::string_view key,
                     std::string_view glRenderer);

// Whether the window draws in software, with the one line that says why. Asks GL for its
// renderer string only for Auto, once per display key (the answer is kept in `cacheFolder`):
// opening a GL context maps the driver, which costs more memory than the game itself.
struct RendererDecision {
    bool software = false;
    std::string reason;
};
RendererDecision ChooseRenderer(RendererKind asked, const std::filesystem::path& cacheFolder);

}  // namespace app
