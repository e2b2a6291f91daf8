/*
 * Judges a level on one background thread and lets other threads read the result as it grows.
 * Submit stores the job, clears the result and raises `_stop`; Loop takes the job and Work
 * publishes after each stage. `_mutex` guards the job, the result and `_quit`, while `_stop` is
 * atomic so that running work can see it without the lock.
 */
#include "levels/edit/LevelVerdict.h"

#include "levels/rules/BoardLayout.h"
#include "levels/rules/LevelCheck.h"
#include "levels/rules/LevelReport.h"

// The thread starts here and uses the other members at once, so `_thread` has to stay the last one
// declared.
LevelVerdict::LevelVerdict(const ItemDataSO* items, FairPlay::Options fair)
    : _items(items), _fair(fair), _thread([this] { Loop(); }) {}

LevelVerdict::~LevelVerdict() {
    {
        std::lock_guard lock(_mutex);
        _quit = true;
        // `_quit` ends the loop and `_stop` cuts short the job in progress, so the join need not
        // wait for a full solve.
        _stop = true;
    }
    _changed.notify_all();
    _thread.join();
}

void LevelVerdict::Submit(const StageDataSO& stage, std::string label, int revision) {
    {
        std::lock_guard lock(_mutex);
        // Replaces a job still waiting, so only the newest submission is worked on.
        _job = Job{stage, std::move(label), revision};
        _result = Result{};
        _result.Revision = revision;
        _stop = true;
    }
    _changed.notify_all();
}

LevelVerdict::Result LevelVerdict::Latest() const {
    std::lock_guard lock(_mutex);
    return _result;
}

LevelVerdict::Result LevelVerdict::Wait() const {
    std::unique_lock lock(_mutex);
    // Before the first submission this blocks, as an empty result is not finished; destruction
    // also ends the wait.
    _changed.wait(lock, [this] { return _quit || (!_job && _result.Finished()); });
    return _result;
}

void LevelVerdict::Loop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return _quit || _job.has_value(); });
            if (_quit) return;
            job = std::move(*_job);
            _job.reset();
            // Cleared under the lock that took the job, so a later Submit cannot have its stop
            // request wiped out.
            _stop = false;
        }
        Work(job);
    }
}

bool LevelVerdict::Publish(const Result& part) {
    {
        std::lock_guard lock(_mutex);
        // A waiting job makes this part stale even if both carry the same revision number.
        if (_job || part.Revision != _result.Revision) return false;
        _result = part;
    }
    _changed.notify_all();
    return true;
}

void LevelVerdict::Work(const Job& job) {
    const StageSolver::StopScope scope(_stop);
    Result result;
    result.Revision = job.Revision;
    auto checks = LevelCheck::Validate(job.Stage, job.Label, _items);
    result.ChecksDone = true;
    result.ChecksPassed = checks.Passed;
    result.Checks = std::move(checks.Lines);
    if (!Publish(result)) return;

    auto layout = BoardLayout::FromStage(job.Stage.Config);
    if (!layout || job.Stage.Config.TrayData.empty()) {
        // Nothing can be solved, so both later stages are marked done; otherwise Wait would never
        // return.
        result.PlanDone = result.FairDone = true;
        result.Outcome = StageSolver::Status::Unwinnable;
        Publish(result);
        return;
    }
    const LevelReport report = LevelReport::Solve(job.Stage.Config, false);
    // A solve that was stopped may be incomplete, so its report is dropped.
    if (StageSolver::StopAsked()) return;
    const auto& plan = report.Plans.Preferred();
    result.PlanDone = true;
    result.Outcome = plan.Outcome;
    result.Shortest = plan.Shortest;
    result.NeedsLid = report.Plans.NeedsLid();
    result.Plan = plan.Plan;
    for (const auto& action : plan.Plan) result.Steps.push_back(action.Describe(layout.Value()));
    result.Score = report.Score;
    // Fairness is measured only for a proven level; for others the stage counts as done already.
    result.FairDone = !report.Proven();
    if (!Publish(result) || result.FairDone) return;

    FairPlay::Result fair = FairPlay::Measure(job.Stage.Config, _fair);
    if (StageSolver::StopAsked()) return;
    result.Fair = std::move(fair);
    result.FairDone = true;
    Publish(result);
}
