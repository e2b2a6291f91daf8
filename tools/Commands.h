#pragma once

#include <CLI/CLI.hpp>

// Each adds one subcommand; the command stores its exit code in `exitCode` when it runs.
void AddValidateCommand(CLI::App& app, int& exitCode);
void AddSolveCommand(CLI::App& app, int& exitCode);
void AddGenerateCommand(CLI::App& app, int& exitCode);
void AddRenderCommand(CLI::App& app, int& exitCode);
void AddReportCommand(CLI::App& app, int& exitCode);
void AddLintCommand(CLI::App& app, int& exitCode);
void AddTuneCommand(CLI::App& app, int& exitCode);
