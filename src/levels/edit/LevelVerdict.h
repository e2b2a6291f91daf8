#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "levels/records/ItemDataSO.h"
#include "levels/records/StageDataSO.h"
#include "levels/rules/BoardAction.h"
#include "levels/rules/FairPlay.h"
#include "levels/rules/StageSolver.h"

// What the level tools would say about a level in the making, worked out on a thread of its own
// so the frame never waits: the record checks, then the shortest plan and the difficulty, then the
// fairness games. Each submission stops the work on the one before.
class LevelVerdict {
  public:
    struct Result {
        int Revision = -1;  // of the submission this is about

        bool ChecksDone = false;
        bool ChecksPassed = false;
        std::vector<std::string> Checks;  // validate's lines

        bool PlanDone = false;
        StageSolver::Status Outcome = StageSolver::Status::Undecided;
        bool Shortest = false;
        bool NeedsLid = false;
        std::vector<BoardAction> Plan;
        std::vector<std::string> Steps;  // the plan's actions, described
        double Score = 0;

        bool FairDone = false;
        FairPlay::Result Fair;

        bool Proven() const { return PlanDone && Outcome == StageSolver::Status::Winnable; }
        bool Finished() const { return ChecksDone && PlanDone && FairDone; }
    };

    // `items` (kept, may be null) is the picture table the checks hold the ids to.
    explicit LevelVerdict(const ItemDataSO* items, FairPlay::Options fair = {});
    ~LevelVerdict();
    LevelVerdict(const LevelVerdict&) = delete;
    LevelVerdict& operator=(const LevelVerdict&) = delete;

    // `label` names the level in the checks' lines, as the file's path does in validate's.
    void Submit(const StageDataSO& stage, std::string label, int revision);
    // The latest submission's verdict so far.
    Result Latest() const;
    // Waits until the latest submission is finished (tools and tests).
    Result Wait() const;

  private:
    struct Job {
        StageDataSO Stage;
        std::string Label;
        int Revision = -1;
    };
    void Loop();
    void Work(const Job& job);
    // Keeps `part` when no newer submission has come; false when one has.
    bool Publish(const Result& part);

    const ItemDataSO* _items;
    FairPlay::Options _fair;
    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    std::optional<Job> _job;
    Result _result;
    std::atomic<bool> _stop{false};
    bool _quit = false;
    std::thread _thread;
};
