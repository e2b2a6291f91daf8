#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace HalvaneSDK {

// The whole text of a small file the services keep or read. A missing file gives nothing and
// `problem` stays empty; a folder in its place, a read error or a file past `limit` bytes gives
// nothing with the reason in `problem`. Never throws.
std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::size_t limit,
                                        std::string& problem);

// Replaces `file` with `text` through a temporary file and a rename, so a kill leaves either
// the old or the new contents. False when it could not be written.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text);

}  // namespace HalvaneSDK
