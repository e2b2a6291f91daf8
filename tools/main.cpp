/*
 * Builds one command-line parser from app-wide options and subcommands, then requires exactly one
 * subcommand per run.
 */
#include <CLI/CLI.hpp>

#include "Commands.h"
#include "FairCache.h"
#include "Workers.h"

int main(int argc, char** argv) {
    CLI::App app{"Ember Trays level tools"};
    app.require_subcommand(1);
    AddJobsOption(app);
    FairCache::AddOption(app);
    int exitCode = 0;
    AddValidateCommand(app, exitCode);
    AddSolveCommand(app, exitCode);
    AddGenerateCommand(app, exitCode);
    AddRenderCommand(app, exitCode);
    AddReportCommand(app, exitCode);
    AddLintCommand(app, exitCode);
    AddTuneCommand(app, exitCode);
    // On a parse error or --help this macro itself returns from main, so exitCode is not used.
    CLI11_PARSE(app, argc, argv);
    return exitCode;
}
