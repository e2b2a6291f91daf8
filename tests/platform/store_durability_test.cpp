#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/Log.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "store_temp_dir.h"

namespace {

constexpr int kTrials = 200;
constexpr int kMaxWritesPerTrial = 100000;

// Every trial rewrites the same keys with values of its own, so the file stays small and a value
// left from an earlier trial can never pass for this trial's write.
std::string KeyOf(int step) {
    return "k" + std::to_string(step);
}
int IntValue(int trial, int step) {
    return trial * kMaxWritesPerTrial + step;
}
std::string TextValue(int trial, int step) {
    return "t" + std::to_string(IntValue(trial, step));
}

// Even steps write an integer, odd steps a text, so both kinds of write are covered.
void WriteStep(engine::KeyValueStore& store, int trial, int step) {
    if (step % 2 == 0)
        store.SetInt(KeyOf(step), IntValue(trial, step));
    else
        store.SetString(KeyOf(step), TextValue(trial, step));
}

bool HoldsStep(engine::KeyValueStore& store, int trial, int step) {
    if (step % 2 == 0) return store.GetInt(KeyOf(step), -1) == IntValue(trial, step);
    return store.GetString(KeyOf(step)) == TextValue(trial, step);
}

// Runs in the forked child: writes until killed, reporting each step once its setter returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int trial, int reportFd) {
    engine::SqliteKeyValueStore store(file);
    for (int step = 0; step < kMaxWritesPerTrial; ++step) {
        WriteStep(store, trial, step);
        if (write(reportFd, &step, sizeof step) != sizeof step) break;
    }
    _exit(0);
}

// Reads up to `limit` reports, waiting for each; stops early at the end of the pipe.
std::vector<int> ReadReports(int fd, size_t limit = SIZE_MAX) {
    std::vector<int> reports;
    int step;
    while (reports.size() < limit && read(fd, &step, sizeof step) == sizeof step)
        reports.push_back(step);
    return reports;
}

bool HasDamagedCopy(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged") != std::string::npos) return true;
    return false;
}

// A kill loses nothing the kernel already holds, so memory-backed files test the same thing as a
// disk without paying a disk sync per write.
std::filesystem::path FastFolder() {
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error)
               ? std::filesystem::path("/dev/shm")
               : std::filesystem::temp_directory_path();
}

TEST(StoreDurability, EveryReportedWriteSurvivesAKillAtAnyMoment) {
    StoreTempDir dir(FastFolder());
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 2000);
    size_t reportedWrites = 0;

    for (int trial = 0; trial < kTrials; ++trial) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(dir.File(), trial, fds[1]);
        }
        close(fds[1]);
        // Most kills land among the writes; every tenth may land while the child opens the file.
        std::vector<int> reports;
        if (trial % 10 != 0) reports = ReadReports(fds[0], 1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ran out of writes before the kill";
        for (int step : ReadReports(fds[0])) reports.push_back(step);
        close(fds[0]);

        engine::LogCapture log;
        engine::SqliteKeyValueStore store(dir.File());
        ASSERT_TRUE(log.Lines().empty()) << "trial " << trial << ": " << log.Lines().front();
        ASSERT_TRUE(store.IsPersistent());
        for (int step : reports)
            ASSERT_TRUE(HoldsStep(store, trial, step)) << "trial " << trial << " step " << step;
        reportedWrites += reports.size();
    }

    EXPECT_FALSE(HasDamagedCopy(dir.Path()));
    EXPECT_GT(reportedWrites, size_t{kTrials}) << "most kills must land among the writes";
}

}  // namespace
