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

constexpr int kTrials = 220;
constexpr int kMaxWritesPerTrial = 100000;

std::string KeyOf(int trial, int i) {
    return "t" + std::to_string(trial) + "_" + std::to_string(i);
}

// Even steps write an integer, odd steps a text, so both kinds of write are covered.
void WriteStep(engine::KeyValueStore& store, int trial, int i) {
    if (i % 2 == 0)
        store.SetInt(KeyOf(trial, i), i);
    else
        store.SetString(KeyOf(trial, i), "v" + std::to_string(i));
}

bool HoldsStep(engine::KeyValueStore& store, int trial, int i) {
    if (i % 2 == 0) return store.GetInt(KeyOf(trial, i), -1) == i;
    return store.GetString(KeyOf(trial, i)) == "v" + std::to_string(i);
}

// Runs in the forked child: writes until killed, reporting each step once its setter returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int trial, int reportFd) {
    engine::SqliteKeyValueStore store(file);
    for (int i = 0; i < kMaxWritesPerTrial; ++i) {
        WriteStep(store, trial, i);
        if (write(reportFd, &i, sizeof i) != sizeof i) break;
    }
    _exit(0);
}

std::vector<int> ReadReports(int fd) {
    std::vector<int> reports;
    int step;
    while (read(fd, &step, sizeof step) == sizeof step) reports.push_back(step);
    return reports;
}

bool HasDamagedCopy(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged") != std::string::npos) return true;
    return false;
}

TEST(StoreDurability, EveryReportedWriteSurvivesAKillAtAnyMoment) {
    StoreTempDir dir;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    std::vector<int> reportedPerTrial;
    int killedMidRun = 0;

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
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        killedMidRun += WIFSIGNALED(status) ? 1 : 0;
        const std::vector<int> reports = ReadReports(fds[0]);
        close(fds[0]);

        engine::LogCapture log;
        engine::SqliteKeyValueStore store(dir.File());
        ASSERT_TRUE(log.Lines().empty()) << "trial " << trial << ": " << log.Lines().front();
        ASSERT_TRUE(store.IsPersistent());
        for (int i : reports)
            ASSERT_TRUE(HoldsStep(store, trial, i)) << "trial " << trial << " step " << i;
        reportedPerTrial.push_back(static_cast<int>(reports.size()));
    }

    EXPECT_FALSE(HasDamagedCopy(dir.Path()));
    EXPECT_GT(killedMidRun, kTrials / 2);
    engine::SqliteKeyValueStore store(dir.File());
    for (int trial = 0; trial < kTrials; ++trial)
        for (int i = 0; i < reportedPerTrial[trial]; ++i)
            ASSERT_TRUE(HoldsStep(store, trial, i)) << "trial " << trial << " step " << i;
}

}  // namespace
