#pragma once

#include <CLI/CLI.hpp>

// Worker threads for the commands that survey, tune or generate many levels: one a core unless
// --jobs says fewer, since the machine is often shared.
void AddJobsOption(CLI::App& app);
unsigned Workers();
