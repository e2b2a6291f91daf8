/*
 * Decides where the editor may write, replaces files as a whole, and edits the JSON text that
 * lists the levels. Path questions are settled on resolved paths, so different spellings of one
 * place compare equal. InsertIntoList goes from text to text and touches no file, while ListEntry
 * makes the kind of relative path such a list holds.
 */
#include "levels/edit/LevelFiles.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/json/JsonText.h"

namespace LevelFiles {
namespace {

namespace fs = std::filesystem;

// Also works for a file that does not exist yet: weakly_canonical follows links in the part that
// exists and tidies the rest. On an error it falls back to tidying the path by its text alone.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) return path.lexically_normal();
    fs::path canonical = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : canonical;
}

bool Inside(const fs::path& file, const fs::path& folder) {
    if (folder.empty()) return false;
    const fs::path f = Resolved(file);
    const fs::path d = Resolved(folder);
    // Only direct children count; a file in a subfolder of `folder` is not inside.
    return f.parent_path() == d;
}

}  // namespace

bool MayWrite(const fs::path& target, const fs::path& openedFile, const fs::path& levelsFolder) {
    if (target.empty() || target.filename().empty()) return false;
    // The opened file is resolved before its parent is taken, so for a link the folder of the real
    // file counts, not that of the link.
    return (!openedFile.empty() && Inside(target, Resolved(openedFile).parent_path())) ||
           Inside(target, levelsFolder);
}

std::string WriteText(const fs::path& file, const std::string& text) {
    std::error_code error;
    if (fs::is_directory(file, error)) return file.string() + ": is a folder";
    fs::path temporary = file;
    // Appends to the name, so a.json becomes a.json.saving in the same folder, which keeps the
    // rename on one file system.
    temporary += ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered text may fail only when it reaches the disk, so it is flushed before the stream
        // is tested. The block then closes the file ahead of the rename.
        out.flush();
        if (!out) {
            fs::remove(temporary, error);
            return file.string() + ": cannot be written";
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        fs::remove(temporary, error);
        return file.string() + ": cannot be replaced";
    }
    return {};
}

RecordResult<std::string> InsertIntoList(std::string_view containerText, const std::string& list,
                                         int index, const std::string& entry) {
    using Result = RecordResult<std::string>;
    if (list != "allStages" && list != "allStages2") return Result::Fail("no level list " + list);
    try {
        auto json = engine::ParseJson(containerText);
        if (!json.is_object()) return Result::Fail("the level lists are not an object");
        // A missing key is created as null here, and so becomes an empty list below.
        auto& levels = json[list];
        if (levels.is_null()) levels = nlohmann::json::array();
        if (!levels.is_array()) return Result::Fail(list + " is not a list");
        auto it = std::find(levels.begin(), levels.end(), entry);
        // Removed before the index is clamped, so `index` counts places without the entry: moving
        // a to 2 in a, b, c gives b, c, a.
        if (it != levels.end()) levels.erase(it);
        const int size = static_cast<int>(levels.size());
        index = std::clamp(index, 0, size);
        levels.insert(levels.begin() + index, entry);
        return Result::Ok(json.dump(2) + "\n");
    } catch (const nlohmann::json::exception& e) {
        return Result::Fail(std::string("the level lists cannot be read: ") + e.what());
    }
}

std::string ListEntry(const fs::path& containerFile, const fs::path& levelFile) {
    const fs::path folder = Resolved(containerFile).parent_path();
    const fs::path level = Resolved(levelFile);
    const fs::path relative = level.lexically_relative(folder);
    // Empty when no relative path exists, as with different drives; a leading ".." means the level
    // lies outside the folder.
    if (relative.empty() || *relative.begin() == "..") return {};
    return relative.generic_string();
}

}  // namespace LevelFiles
