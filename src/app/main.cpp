#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <string>
// On Android main becomes the SDL_main that SDL's activity calls.
#include <SDL_main.h>

#include "app/App.h"
#include "app/StartClock.h"

namespace {

// An empty path would quietly mean the default folder: the player's own profile.
const CLI::Validator NonEmptyPath(
    [](const std::string& text) { return text.empty() ? "an empty path names no folder" : ""; },
    "PATH", "NonEmptyPath");

// A range check alone lets "nan" through.
const CLI::Validator Seconds(
    [](const std::string& text) {
        double seconds = 0;
        const bool read = CLI::detail::lexical_cast(text, seconds);
        return read && seconds >= 0 && seconds <= 3600 ? "" : "wants seconds from 0 to 3600";
    },
    "SECONDS", "Seconds");

}  // namespace

// CLI11 throws from here only for an option declared twice, which every run of the binary in the
// tests would show; a parse error is answered by CLI11_PARSE.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    // Past a file-size limit a write then fails with an error the store and the sinks report,
    // instead of the signal ending the game without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    app::Options options;
    CLI::App cli{"Ember Trays: sort the skewers, merge three of a kind."};
    cli.add_option("--data-dir", options.dataDir, "Folder of the player's saved data")
        ->check(NonEmptyPath);
    cli.add_option("--assets", options.assetDir, "Folder of the game's assets")
        ->check(NonEmptyPath);
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_flag("--headless", options.headless, "No window and no sound");
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches)");
    cli.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", options.screenshot, "Write a PNG of the frame at --after")
        ->check(NonEmptyPath);
    cli.add_option("--after", options.after, "Seconds of game time before the screenshot")
        ->check(Seconds);
    cli.add_option("--scene", options.scene, "Start in this scene");
    cli.add_flag("--autoplay", options.autoplay, "A bot plays the levels through the pointer");
    cli.add_flag("--debug", options.debug,
                 "Debug keys (L opens the level picker) and cheat buttons");
    cli.add_option("--show", options.show,
                   "Open the popup at this resource path (\"Popup/Win\") over the scene");
    auto* edit = cli.add_option("--edit", options.editFile,
                                "Open the level editor on this level file (none: a new level); "
                                "with --autoplay the bot builds, proves and saves a level there")
                     ->expected(0, 1);
    cli.add_option("--levels", options.levels, "Levels for --autoplay, as A-B");
    cli.add_option("--level", options.level, "Start at this level")->check(CLI::Range(1, 1000000));
    cli.add_option("--bot-profile", options.botProfile,
                   "With --autoplay: the bot plays one sitting (today's gift, the next level, "
                   "home) on the profile kept in this folder, never the player's")
        ->check(NonEmptyPath);
    cli.add_option("--demo-data", options.demoData,
                   "Seed the profile from this JSON file of \"heart\", \"HeartTime\" and "
                   "\"DailyTaskData\" (a tester's starting point)")
        ->check(NonEmptyPath);
    cli.add_option("--services", options.servicesFile,
                   "Services settings (keys, ad unit ids, endpoints); default DATA/services.json")
        ->check(NonEmptyPath);
    cli.add_option("--remote-config", options.remoteConfigFile,
                   "JSON file of remote values; default DATA/remote_config.json")
        ->check(NonEmptyPath);
    std::string size;
    cli.add_option("--size", size, "Window and screenshot size in pixels, as WxH");
    cli.add_flag("--offline", options.offline, "Play as if the device had no internet");
    std::string renderer = "auto";
    cli.add_option("--renderer", renderer,
                   "How the window draws: auto (GL on a GPU, else software), gl or software");
    std::string clock;
    cli.add_option("--clock", clock,
                   "Start the wall clock at this UTC moment and let it run, as "
                   "2027-01-05T10:00:00Z (heart timers, daily gifts)");
    CLI11_PARSE(cli, argc, argv);
    options.edit = edit->count() > 0;
#ifdef __EMSCRIPTEN__
    // A page's storage is its own: the bot plays on it, so a reload shows what it kept.
    options.botOnProfile = options.autoplay;
#endif
    if (!size.empty()) {
        const auto parsed = app::ParseSize(size);
        if (!parsed) {
            std::fprintf(stderr, "--size wants WxH, not \"%s\"\n", size.c_str());
            return 2;
        }
        options.size = *parsed;
    }
    if (const auto kind = app::ParseRendererKind(renderer)) {
        options.renderer = *kind;
    } else {
        std::fprintf(stderr, "--renderer wants auto, gl or software, not \"%s\"\n",
                     renderer.c_str());
        return 2;
    }
    if (!clock.empty()) {
        options.clockStart = app::ParseClockStart(clock);
        if (!options.clockStart) {
            std::fprintf(stderr, "--clock wants a UTC moment as 2027-01-05T10:00:00Z, not \"%s\"\n",
                         clock.c_str());
            return 2;
        }
    }
    return app::Run(options);
}
