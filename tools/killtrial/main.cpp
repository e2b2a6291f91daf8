// Kills the game at random moments of play and checks the profile after each kill: it passes
// its integrity check, holds every write the game was told had been saved, and its progress
// never goes backwards. Each job plays its own profile, trial after trial.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "PlaySession.h"
#include "ProfileCheck.h"
#include "WriteJournal.h"

// Handed to posix_spawn so that the game inherits this process's environment.
extern char** environ;

namespace killtrial {
namespace {

using Clock = std::chrono::steady_clock;

// Both sides agree on this number: StartGame puts the pipe's write end here, and main passes it to
// PlayUntilKilled in the child.
constexpr int kJournalFd = 3;
constexpr const char* kProgressKey = "CurrentLevel";

struct Options {
    int trials = 10000;
    int jobs = 4;
    std::filesystem::path folder = "build/killtrial";
    // Random unless --seed is given; RunTrials prints it so that the same delays can be drawn
    // again with the same options.
    uint32_t seed = std::random_device{}();
    int maxDelayMs = 3000;
    int maxWrites = 60;
};

struct Totals {
    int trials = 0;
    int midWrite = 0;
    int64_t acknowledged = 0;
    int64_t highestLevel = 0;
    std::vector<std::string> failures;
};

// The game, started as this tool's "play" command so it runs in a process of its own.
pid_t StartGame(const std::filesystem::path& profile, int journalFd, uint32_t seed) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 is not close-on-exec, so the write end reaches the game under the
    // agreed number, while the pipe's own two descriptors close when the game starts.
    posix_spawn_file_actions_adddup2(&actions, journalFd, kJournalFd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The log lies beside the profile folder, as in profile-0.log, and is cut to zero at each
    // start, so it covers just the latest trial.
    const std::string log = profile.string() + ".log";
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string command = "play", folder = profile.string(), seedText = std::to_string(seed);
    char* argv[] = {self.data(), command.data(), folder.data(), seedText.data(), nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ) != 0) child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

// Reads the journal until `until` or until `writes` writes were acknowledged (0: no count);
// false once the pipe has closed.
bool Follow(int fd, WriteJournal& journal, Clock::time_point until, int64_t writes) {
    char buffer[4096];
    while (writes == 0 || journal.AcknowledgedCount() < writes) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return true;
        pollfd watch{fd, POLLIN, 0};
        if (poll(&watch, 1, static_cast<int>(left)) <= 0) continue;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // End of file comes once the last write end has closed, which tells the caller that the
        // game is no longer there to report.
        if (got <= 0) return false;
        journal.Read({buffer, static_cast<size_t>(got)});
    }
    return true;
}

// One trial: play, kill, check. Empty when the profile came through.
std::string Trial(const std::filesystem::path& profile, WriteJournal& journal, std::mt19937& rng,
                  const Options& options, Totals& totals) {
    int fds[2];
    // Close-on-exec matters because other jobs spawn games at the same time: a write end inherited
    // by one of them would keep this pipe from reaching its end.
    if (pipe2(fds, O_CLOEXEC) != 0) return "no pipe";
    const pid_t child = StartGame(profile, fds[1], static_cast<uint32_t>(rng()));
    // The parent's own copy must close too, or reading would never meet end of file.
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return "the game could not be started";
    }
    // Half the kills land at any moment of play, half among a burst of writes.
    const int64_t before = journal.AcknowledgedCount();
    bool open;
    if (totals.trials % 2 == 0) {
        const int delay = std::uniform_int_distribution<int>(0, options.maxDelayMs)(rng);
        open = Follow(fds[0], journal, Clock::now() + std::chrono::milliseconds(delay), 0);
    } else {
        const int writes = std::uniform_int_distribution<int>(1, options.maxWrites)(rng);
        // The count runs across trials, so the goal is relative: with before = 100 and writes = 7
        // this returns at 107 acknowledged writes or more, since one read can carry several lines.
        // The 20 seconds bound the wait when the game writes little.
        open = Follow(fds[0], journal, Clock::now() + std::chrono::seconds(20), before + writes);
        // Up to 2 ms more moves the kill away from the acknowledgement just read and into whatever
        // the game does next.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(rng)));
    }
    // If the game has already ended, its process id stays reserved until waitpid, so the signal
    // cannot reach another process.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Lines sent before the kill may still sit in the pipe; if they were not read to the end, a
    // write that landed could look like one nobody made.
    if (open) Follow(fds[0], journal, Clock::time_point::max(), 0);
    close(fds[0]);
    if (!WIFSIGNALED(status))
        return "the game stopped by itself with code " + std::to_string(WEXITSTATUS(status)) +
               " (" + profile.string() + ".log)";

    ++totals.trials;
    totals.acknowledged += journal.AcknowledgedCount() - before;
    if (!journal.Pending().empty()) ++totals.midWrite;
    const Profile found = ReadProfile(profile / "player.sqlite");
    if (std::string problem = CompareWithJournal(found, journal); !problem.empty()) return problem;
    const auto level = found.values.find(kProgressKey);
    // Levels count from 0 here, and a profile without the key stands at the first one; RunTrials
    // adds 1 when it prints the highest.
    const int64_t reached = level == found.values.end() ? 0 : level->second.number;
    if (reached < totals.highestLevel)
        return "progress went back from level " + std::to_string(totals.highestLevel) + " to " +
               std::to_string(reached);
    totals.highestLevel = reached;
    // Pending writes may have landed or not, so the next trial starts from what the file really
    // holds.
    journal.Settle(found.values);
    return {};
}

// Plays trial after trial on one profile folder, wiped at the start and then kept, so each trial
// resumes from what the last kill left. The journal and the random generator live just as long.
// The first failure ends the run, because the journal has then not been settled to the file and
// later comparisons would start from the wrong state.
Totals RunProfile(const std::filesystem::path& profile, int trials, uint32_t seed,
                  const Options& options) {
    std::error_code error;
    std::filesystem::remove_all(profile, error);
    std::filesystem::create_directories(profile, error);
    std::mt19937 rng(seed);
    WriteJournal journal;
    Totals totals;
    while (totals.trials < trials) {
        std::string problem = Trial(profile, journal, rng, options, totals);
        if (!problem.empty()) {
            totals.failures.push_back(profile.string() + ", trial " +
                                      std::to_string(totals.trials + 1) + ": " + problem);
            break;
        }
    }
    return totals;
}

int RunTrials(const Options& options) {
    std::fprintf(stderr, "%d kill trials on %d profiles in %s, seed %u\n", options.trials,
                 options.jobs, options.folder.c_str(), options.seed);
    const auto start = Clock::now();
    std::mutex lock;
    Totals all;
    std::vector<std::thread> jobs;
    for (int job = 0; job < options.jobs; ++job) {
        // The remainder goes to the first jobs: 10 trials over 4 jobs give 3, 3, 2 and 2.
        const int share = options.trials / options.jobs + (job < options.trials % options.jobs);
        // job and share are copied because the loop moves on while the thread runs; the rest is
        // held by reference and outlives the threads, which are joined below.
        jobs.emplace_back([&, job, share] {
            const Totals totals = RunProfile(options.folder / ("profile-" + std::to_string(job)),
                                             share, options.seed + job, options);
            const std::lock_guard guard(lock);
            all.trials += totals.trials;
            all.midWrite += totals.midWrite;
            all.acknowledged += totals.acknowledged;
            all.highestLevel = std::max(all.highestLevel, totals.highestLevel);
            all.failures.insert(all.failures.end(), totals.failures.begin(), totals.failures.end());
        });
    }
    for (std::thread& job : jobs) job.join();
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
    std::printf(
        "%d trials in %llds: %d killed during a write, %lld saved writes checked, levels up to "
        "%lld reached\n",
        all.trials, static_cast<long long>(seconds), all.midWrite,
        static_cast<long long>(all.acknowledged), static_cast<long long>(all.highestLevel + 1));
    for (const std::string& failure : all.failures) std::printf("FAILED %s\n", failure.c_str());
    if (all.failures.empty()) std::printf("nothing lost\n");
    return all.failures.empty() ? 0 : 1;
}

}  // namespace
}  // namespace killtrial

int main(int argc, char** argv) {
    killtrial::Options options;
    CLI::App app{"Ember Trays kill trials: the profile after the game is killed mid-play"};
    app.add_option("--trials", options.trials, "Kills in all")->check(CLI::PositiveNumber);
    app.add_option("--jobs", options.jobs, "Profiles played side by side")
        ->check(CLI::Range(1, 64));
    app.add_option("--folder", options.folder, "Where the profiles are made (emptied first)");
    app.add_option("--seed", options.seed, "Seed of the kill times");
    std::filesystem::path profile;
    uint32_t seed = 0;
    CLI::App* play = app.add_subcommand("play", "Play on a profile until killed (used by trials)");
    // An empty group name keeps the subcommand out of the help text.
    play->group("");
    play->add_option("profile", profile)->required();
    play->add_option("seed", seed)->required();
    CLI11_PARSE(app, argc, argv);
    if (*play) return killtrial::PlayUntilKilled(profile, killtrial::kJournalFd, seed);
    return killtrial::RunTrials(options);
}
