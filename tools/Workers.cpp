/*
 * Holds the value of --jobs, which the parser fills in, and turns it into a thread count.
 */
#include "Workers.h"

#include <algorithm>
#include <thread>

namespace {

unsigned jobs = 0;

}  // namespace

void AddJobsOption(CLI::App& app) {
    app.add_option("--jobs", jobs, "worker threads (default: one a core)");
}

unsigned Workers() {
    const unsigned wanted = jobs > 0 ? jobs : std::thread::hardware_concurrency();
    // hardware_concurrency() may return 0 when the count is unknown; the clamp makes that 1, and
    // --jobs 100 becomes 32.
    return std::clamp(wanted, 1u, 32u);
}
