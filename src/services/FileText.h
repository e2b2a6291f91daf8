#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace HalvaneSDK {

// Replaces `file` with `text` through a temporary file and a rename, so a kill leaves either
// the old or the new contents. False when it could not be written.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text);

}  // namespace HalvaneSDK
