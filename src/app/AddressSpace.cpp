#include "app/AddressSpace.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/log/Log.h"

namespace app {
namespace {

constexpr uint64_t kMiB = uint64_t{1024} * 1024;
// What a window drawn through llvmpipe maps before its first rasteriser thread.
constexpr uint64_t kGlFloor = 448 * kMiB;
// One more rasteriser thread: its stack and its share of the heap.
constexpr uint64_t kPerThread = 16 * kMiB;

}  // namespace

void FitAddressSpace() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
    const uint64_t bytes = limit.rlim_cur;
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
    if (bytes < kGlFloor) {
        engine::Log("address space limited to {} MiB: the window draws in software", bytes / kMiB);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return;
    }
    const uint64_t fit = (bytes - kGlFloor) / kPerThread;
    const uint64_t cores = std::max(1u, std::thread::hardware_concurrency());
    // A value the player set stays.
    setenv("LP_NUM_THREADS", std::to_string(std::min(fit, cores)).c_str(), 0);
}

}  // namespace app
