/*
 * Adds a subcommand that works out the times in level files and rewrites the files that changed. A
 * pool of threads runs one lambda, which claims file indexes from a shared atomic counter, so a
 * slow level holds up only its own thread. Each file gets one line of output under a shared mutex,
 * and one that fails to load makes the result 1 without stopping the rest.
 */
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Commands.h"
#include "Workers.h"
#include "levels/records/StageDataSO.h"
#include "levels/rules/FairTimes.h"

namespace {

int TuneFiles(const std::vector<std::string>& files, const FairPlay::Options& options) {
    std::atomic<size_t> next = 0;
    std::atomic<int> failures = 0;
    std::mutex print;
    auto work = [&] {
        // No index is handed out twice: with 2 files, indexes 0 and 1 are worked on, and a thread
        // that draws 2 or more stops.
        for (size_t i = next++; i < files.size(); i = next++) {
            auto stage = StageDataSO::Load(files[i]);
            if (!stage) {
                std::lock_guard lock(print);
                std::fprintf(stderr, "%s\n", stage.Error().c_str());
                ++failures;
                continue;
            }
            FairPlay::Result fair;
            const std::string changes = FairTimes::Set(stage.Value().Config, options, fair);
            // The temporary stream closes at the end of this statement, so the writing is over
            // before the file's line is printed.
            if (!changes.empty()) std::ofstream(files[i]) << stage.Value().ToJsonText();
            std::lock_guard lock(print);
            std::printf("%s:%s; clears %d of %d, %d in time\n", files[i].c_str(),
                        changes.empty() ? " times in line" : changes.c_str(), fair.Wins, fair.Games,
                        fair.WinsInTime);
            std::fflush(stdout);
        }
    };
    const unsigned threads = Workers();
    std::vector<std::thread> pool;
    // The copies of the lambda refer to the locals above, so the threads must be joined before
    // this function returns.
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& thread : pool) thread.join();
    return failures == 0 ? 0 : 1;
}

}  // namespace

void AddTuneCommand(CLI::App& app, int& exitCode) {
    auto* cmd = app.add_subcommand(
        "tune", "set countdowns and order times from the visible-info player, in place");
    auto files = std::make_shared<std::vector<std::string>>();
    auto fair = std::make_shared<FairPlay::Options>();
    cmd->add_option("files", *files, "level files")->required()->check(CLI::ExistingFile);
    cmd->add_option("--games", fair->Arrangements, "arrangements of the hidden skewers to play");
    cmd->callback([files, fair, &exitCode] { exitCode = TuneFiles(*files, *fair); });
}
