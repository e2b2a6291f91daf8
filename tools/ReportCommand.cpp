/*
 * Adds a subcommand that surveys the given level files, prints the lines describing each one, and
 * turns the exit code to 1 if a level has an error or its preferred plan is not winnable.
 */
#include <cstdio>
#include <memory>

#include "Commands.h"
#include "LevelSurvey.h"

void AddReportCommand(CLI::App& app, int& exitCode) {
    auto* cmd = app.add_subcommand(
        "report", "shortest plan, difficulty, advert lids, boosters and fairness of each level");
    // Shared pointers, because the callback runs during parsing, after this function has returned.
    auto files = std::make_shared<std::vector<std::string>>();
    auto fair = std::make_shared<FairPlay::Options>();
    cmd->add_option("files", *files, "level files")->required()->check(CLI::ExistingFile);
    cmd->add_option("--games", fair->Arrangements, "arrangements of the hidden skewers to play");
    cmd->callback([files, fair, &exitCode] {
        const auto levels = Survey({files->begin(), files->end()}, *fair);
        for (const auto& level : levels) {
            for (const auto& line : Describe(level)) std::printf("%s\n", line.c_str());
            if (!level.Error.empty() ||
                level.Report.Plans.Preferred().Outcome != StageSolver::Status::Winnable)
                exitCode = 1;
        }
    });
}
