#pragma once

#include <filesystem>
#include <string>

namespace app {

// Why the bot may not keep its profile in `folder`, or empty when it may. The bot writes there
// run after run, so the folder must be its own: not the player's data folder, not a file, and
// not a folder that holds anything but a profile's files.
std::string BotProfileProblem(const std::filesystem::path& folder,
                              const std::filesystem::path& playerFolder);

}  // namespace app
