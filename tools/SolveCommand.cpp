/*
 * Adds a subcommand that solves the given level files in order and prints each report, carrying on
 * after a failure; one report that did not pass is enough to make the exit code 1.
 */
#include <cstdio>
#include <memory>

#include "Commands.h"
#include "levels/rules/LevelCheck.h"

void AddSolveCommand(CLI::App& app, int& exitCode) {
    auto* cmd = app.add_subcommand("solve", "find a shortest plan for each level or prove none");
    auto files = std::make_shared<std::vector<std::string>>();
    cmd->add_option("files", *files, "level files")->required()->check(CLI::ExistingFile);
    cmd->callback([files, &exitCode] {
        for (const auto& file : *files) {
            const auto report = LevelCheck::Solve(file);
            for (const auto& line : report.Lines) std::printf("%s\n", line.c_str());
            if (!report.Passed) exitCode = 1;
        }
    });
}
