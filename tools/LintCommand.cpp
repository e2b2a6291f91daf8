/*
 * Checks a level list for single levels that break a rule and for a difficulty curve that jumps or
 * never eases. Lint picks the list, has Survey solve and play its levels, and walks them in order,
 * adding curve problems to the ones LevelFlags finds. It prints a line with a bar for each level,
 * its flags below, and returns 1 if any level was flagged.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "Commands.h"
#include "LevelSurvey.h"
#include "levels/records/StageContainerSO.h"
#include "levels/records/StageInvariants.h"

namespace {

constexpr double SPIKE = 1.5;        // over the median of the five before,
constexpr double SPIKE_POINTS = 20;  // and this much more: early scores are small, and a few
                                     // drags more would double them
constexpr double BREATHER = 0.85;    // under the mean of the two on each side
constexpr int BREATHER_EVERY = 7;    // at least one breather in any run this long
constexpr double FAIR_SHARE = 0.95;
// From this level on, any run of CUSTOMER_EVERY levels has one with customers.
constexpr size_t CUSTOMERS_FROM = 8;
constexpr size_t CUSTOMER_EVERY = 4;

struct LintArgs {
    std::string List;
    std::string Container = EMBER_ASSET_DIR "/data/StageContainerSO.json";
    // Only the number of arrangements can be set from the command line; the other options keep
    // their defaults.
    FairPlay::Options Fair;
    size_t First = 0;  // only this many levels from the list's start; 0: all
};

// Takes a copy, so sorting leaves the caller's order alone. An even count yields the upper of the
// two middle values: 10, 20, 30, 40 gives 30.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The window is cut off at the ends of the list, so the first level is compared with the two after
// it only. With neighbours averaging 20 the limit is 17: a score of 17 is a breather, 18 is not.
// The index must lie within the scores.
bool IsBreather(const std::vector<double>& scores, size_t i) {
    double sum = 0;
    int n = 0;
    for (size_t j = i >= 2 ? i - 2 : 0; j <= std::min(scores.size() - 1, i + 2); ++j)
        if (j != i) sum += scores[j], ++n;
    return n > 0 && scores[i] <= BREATHER * sum / n;
}

// Problems of one level on its own: proof, triviality, rows of three alike, fairness,
// countdown and order times.
std::vector<std::string> LevelFlags(const SurveyedLevel& level, size_t index) {
    std::vector<std::string> flags;
    if (!level.Error.empty()) return {level.Error};
    const auto& r = level.Report;
    // The checks below read the plan's and the games' figures, which mean something only for a
    // level proven winnable.
    if (r.Plans.Preferred().Outcome != StageSolver::Status::Winnable)
        return {"not proven winnable"};
    for (const auto& row : RowsOfThreeAlike(level.Stage.Config, level.File.filename().string()))
        flags.push_back(row.ToString());
    // The index counts from 0, so the first three levels may be this simple.
    if (index >= 3 && r.Drags <= r.Merges) flags.push_back("trivial: one drag per merge");
    if (r.Fair.WinRate() < FAIR_SHARE)
        flags.push_back(fmt::format(
            "unfair: the visible-info player wins {:.1f} % in time, clears {} of {} games",
            100 * r.Fair.WinRate(), r.Fair.Wins, r.Fair.Games));
    const auto& config = level.Stage.Config;
    // With no board cleared there is no fair time to set the countdown against.
    if (config.LimitData.Type == LimitType::Time && r.Fair.Wins > 0) {
        // The countdown may lie between the fair time and twice that plus 30. For a fair time of
        // 60, a limit below 60 or above 150 is flagged, while exactly 60 or 150 passes.
        const float limit = config.LimitData.LimitValue;
        const int fair = FairSeconds(r);
        if (limit < fair)
            flags.push_back(fmt::format("countdown {} s under the fair {} s", limit, fair));
        if (limit > 2 * fair + 30)
            flags.push_back(fmt::format("countdown {} s far over the fair {} s", limit, fair));
    }
    if (config.ShipperData.Active && r.Fair.OrdersMissed > 0)
        flags.push_back(fmt::format("customers: {} of {} games lost to an order served first",
                                    r.Fair.OrdersMissed, r.Fair.Games));
    if (config.ShipperData.Active) {
        // Drags per merge, rounded up: 50 drags for 20 merges give 69 / 20 = 3. The max keeps a
        // plan without merges from dividing by zero.
        const int perMerge = (r.Drags + r.Merges - 1) / std::max(1, r.Merges);
        for (size_t i = 0; i < config.ShipperData.ShipperDataDetails.size(); ++i) {
            const auto& d = config.ShipperData.ShipperDataDetails[i];
            // With 3 drags per merge and an ItemAmount of 2 this is 4 * 3 * 2 = 24, so an order
            // that gives 20 is flagged.
            const int needed = 4 * perMerge * d.ItemAmount;
            if (d.Second < needed)
                flags.push_back(fmt::format("order {} gives {} s; serving it first takes {} s", i,
                                            d.Second, needed));
        }
    }
    return flags;
}

int Lint(const LintArgs& args) {
    const auto container = StageContainerFiles::Load(args.Container);
    if (!container) {
        std::fprintf(stderr, "%s\n", container.Error().c_str());
        return 1;
    }
    if (args.List != "allStages" && args.List != "allStages2") {
        std::fprintf(stderr, "unknown list %s: allStages or allStages2\n", args.List.c_str());
        return 1;
    }
    auto files =
        args.List == "allStages" ? container.Value().allStages : container.Value().allStages2;
    // Zero, or a number not below the list's length, keeps the whole list.
    if (args.First > 0 && args.First < files.size()) files.resize(args.First);
    // Passes false for boosters, as no check here reads them.
    const auto levels = Survey(files, args.Fair, false);
    std::vector<double> scores;
    // One score per level, failed ones included, so that the same index fits both vectors.
    for (const auto& level : levels) scores.push_back(level.Report.Score);
    int flagged = 0;
    size_t lastBreather = 0;
    size_t lastCustomers = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        auto flags = LevelFlags(levels[i], i);
        if (i >= 3) {
            // Up to five scores before this one, and at least three because of the check above. At
            // index 4 they are 0 to 3, at index 7 they are 2 to 6.
            const std::vector<double> before(scores.begin() + (i >= 5 ? i - 5 : 0),
                                             scores.begin() + i);
            // Both margins add up: after a median of 10 the score may reach 35, after 40 it may
            // reach 80.
            if (scores[i] > SPIKE * Median(before) + SPIKE_POINTS)
                flags.push_back(
                    fmt::format("spike: {:.1f} against {:.1f} before", scores[i], Median(before)));
        }
        const bool breather = i >= 3 && IsBreather(scores, i);
        // The first three levels restart the count, so without any breather the first flag falls
        // on index 9, after the seven levels 3 to 9.
        if (breather || i < 3) lastBreather = i;
        if (i - lastBreather >= BREATHER_EVERY)
            flags.push_back(fmt::format("no breather in the {} levels up to here", BREATHER_EVERY));
        // Starting over after a flag gives one report per seven levels without a breather, not one
        // on each level that follows. The customers count below does the same.
        if (i - lastBreather >= BREATHER_EVERY) lastBreather = i;
        // Indexes 0 to 6 count as having customers, so the first possible flag is at index 10, for
        // levels 8 to 11 as printed.
        if (levels[i].Stage.Config.ShipperData.Active || i + 1 < CUSTOMERS_FROM) lastCustomers = i;
        if (i - lastCustomers >= CUSTOMER_EVERY) {
            flags.push_back(
                fmt::format("no customers in the {} levels up to here", CUSTOMER_EVERY));
            lastCustomers = i;
        }
        // The bar has one mark for each full 4 points, so a score of 50 draws 12.
        std::printf("%3zu %-12s %6.1f %s%s\n", i + 1, levels[i].File.stem().string().c_str(),
                    scores[i], std::string(static_cast<size_t>(scores[i] / 4), '#').c_str(),
                    breather ? " (breather)" : "");
        for (const auto& flag : flags) std::printf("    %s\n", flag.c_str());
        // Counts levels, not flags: a level with three problems adds one.
        flagged += flags.empty() ? 0 : 1;
    }
    std::printf("%s: %zu levels, %d flagged\n", args.List.c_str(), levels.size(), flagged);
    return flagged ? 1 : 0;
}

}  // namespace

void AddLintCommand(CLI::App& app, int& exitCode) {
    auto* cmd = app.add_subcommand("lint", "check a level list's difficulty curve and fairness");
    // Shared with the callback, which runs the check after this function has returned.
    auto args = std::make_shared<LintArgs>();
    cmd->add_option("list", args->List, "allStages or allStages2")->required();
    cmd->add_option("--container", args->Container, "level list file");
    cmd->add_option("--games", args->Fair.Arrangements, "arrangements of the hidden skewers");
    cmd->add_option("--first", args->First, "only the list's first levels, this many");
    cmd->callback([args, &exitCode] { exitCode = Lint(*args); });
}
