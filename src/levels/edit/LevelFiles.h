#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "levels/records/RecordResult.h"

// The files an editor may touch, and how it writes them.
namespace LevelFiles {

// True when `target` lies in the folder of the file the editor opened, or in the levels folder
// (after resolving "..", links and the like); nothing else is the editor's to write.
bool MayWrite(const std::filesystem::path& target, const std::filesystem::path& openedFile,
              const std::filesystem::path& levelsFolder);

// Writes through a temporary file beside the target and a rename, so a failed write never leaves
// a torn file. The error, or empty.
std::string WriteText(const std::filesystem::path& file, const std::string& text);

// The level list text with `entry` put at `index` (clamped) of the list named `list`
// ("allStages" or "allStages2"), written as the level tools write it. An entry already in the
// list moves to that place.
RecordResult<std::string> InsertIntoList(std::string_view containerText, const std::string& list,
                                         int index, const std::string& entry);

// The entry a level list holds for `levelFile` when the list lives in `containerFile`: the
// level's path relative to the list's folder, with forward slashes; empty when the level does
// not lie under that folder.
std::string ListEntry(const std::filesystem::path& containerFile,
                      const std::filesystem::path& levelFile);

}  // namespace LevelFiles
