#pragma once

#include <cstdint>
#include <filesystem>

namespace killtrial {

// The game as a player's device runs it, on the profile in `dataDir`, with the bot at the
// pointer from the profile's current level on; every write is reported on `fd`. Runs until
// killed; returns only when the game stopped by itself (the trial counts that as a fault).
int PlayUntilKilled(const std::filesystem::path& dataDir, int fd, uint32_t seed);

}  // namespace killtrial
