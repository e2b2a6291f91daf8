/*
 * Decides whether the bot may write its profile in a folder, answering with a refusal text or an
 * empty string. The checks go from the path itself, to the kind of thing it names, to its
 * contents, and the first one that fails answers.
 */
#include "app/BotProfile.h"

#include <fmt/format.h>

#include <system_error>

#include "platform/store/SqliteKeyValueStore.h"

namespace app {
namespace {

bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    // Resolves links and dots, and accepts a path whose tail does not exist yet, so two spellings
    // of one folder compare equal.
    const auto left = std::filesystem::weakly_canonical(std::filesystem::absolute(a), error);
    if (error) return false;
    const auto right = std::filesystem::weakly_canonical(std::filesystem::absolute(b), error);
    return !error && left == right;
}

}  // namespace

std::string BotProfileProblem(const std::filesystem::path& folder,
                              const std::filesystem::path& playerFolder) {
    if (folder.empty()) return "--bot-profile wants a folder";
    if (SameFolder(folder, playerFolder))
        return fmt::format("--bot-profile {} is the player's own data folder; refused",
                           folder.string());
    std::error_code error;
    const auto status = std::filesystem::status(folder, error);
    // Tested before the error, since a missing path may set the error code too.
    if (status.type() == std::filesystem::file_type::not_found) return "";
    if (error || !std::filesystem::is_directory(status))
        return fmt::format("--bot-profile {} is not a folder; refused", folder.string());
    const bool empty = std::filesystem::is_empty(folder, error);
    const bool profile =
        std::filesystem::exists(folder / engine::SqliteKeyValueStore::FILE_NAME, error);
    if (error || (!empty && !profile))
        return fmt::format("--bot-profile {} holds other files and no profile; refused",
                           folder.string());
    return "";
}

}  // namespace app
