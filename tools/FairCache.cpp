/*
 * Stores fairness results as small text files, one per key, in the folder given by --cache. Key
 * mixes the running tool, the options and the level's contents; Find reads the entry of that key
 * and Keep writes it. Without a folder the key is empty, which turns both Find and Keep into
 * no-ops.
 */
#include "FairCache.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "platform/math/Hash.h"

namespace {

std::string folder;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Any rebuild of the tool may play differently, so the tool's own file, by its size and time
// of writing, is part of the key (reading a sanitizer build whole would take longer than a game).
uint64_t ToolHash() {
    // Worked out once per run, on the first call, and shared by later calls from any thread. The
    // path is hashed as well, so a copy of the tool elsewhere gets other keys.
    static const uint64_t hash = [] {
        std::error_code error;
        const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
        const auto size = std::filesystem::file_size(self, error);
        const auto time = std::filesystem::last_write_time(self, error).time_since_epoch().count();
        return engine::Hash64(fmt::format("{} {} {}", self.string(), size, time));
    }();
    return hash;
}

std::filesystem::path PathOf(const std::string& key) {
    return std::filesystem::path(folder) / (key + ".txt");
}

}  // namespace

void FairCache::AddOption(CLI::App& app) {
    app.add_option("--cache", folder, "folder that keeps fairness games between runs");
}

std::string FairCache::Key(const std::filesystem::path& level, const FairPlay::Options& o) {
    if (folder.empty()) return {};
    const std::string options =
        fmt::format("{} {} {} {} {} {} {}", o.Arrangements, o.CustomerGames, o.Seed,
                    o.SecondsPerMove, o.PlanStates, o.ProofStates, o.Draws);
    // The level enters by its bytes, not its path, so a renamed file keeps its entry. The result
    // is 32 hex digits, also used as the file name.
    return fmt::format("{:016x}{:016x}", ToolHash(),
                       engine::Hash64(options, engine::Hash64(ReadAll(level))));
}

std::optional<FairPlay::Result> FairCache::Find(const std::string& key) {
    if (key.empty()) return std::nullopt;
    std::ifstream in(PathOf(key));
    FairPlay::Result r;
    size_t drags = 0;
    // The order must match what Keep writes. A missing file or one with too few numbers counts as
    // a miss, and the games are then played again.
    if (!(in >> r.HiddenSkewers >> r.Unproven >> r.Games >> r.Wins >> r.OrdersMissed >>
          r.WinsInTime >> drags))
        return std::nullopt;
    r.Drags.resize(drags);
    for (auto& d : r.Drags)
        if (!(in >> d)) return std::nullopt;
    return r;
}

void FairCache::Keep(const std::string& key, const FairPlay::Result& r) {
    if (key.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ostringstream text;
    text << r.HiddenSkewers << ' ' << r.Unproven << ' ' << r.Games << ' ' << r.Wins << ' '
         << r.OrdersMissed << ' ' << r.WinsInTime << ' ' << r.Drags.size();
    for (const int d : r.Drags) text << ' ' << d;
    text << '\n';
    // Written whole under another name first, so a reader never sees half a file.
    const auto path = PathOf(key);
    // The thread's hash in the name keeps two workers of one run that save the same key from
    // writing into the same partial file.
    const auto part = fmt::format("{}.{}.part", path.string(),
                                  std::hash<std::thread::id>{}(std::this_thread::get_id()));
    std::ofstream(part) << text.str();
    std::filesystem::rename(part, path, error);
}
