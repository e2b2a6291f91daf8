/*
 * Keeps the one open editing session in a static slot and moves its level between disk and the
 * document. Open decides whether the file counts as the editor's own; NeedsOverwriteConsent and
 * Save rely on that decision, and a successful Save makes the file the editor's own from then on.
 * AddToList works on the file on disk, not on the document, so the level has to be saved first.
 * Failures come back as text, and an empty string means success.
 */
#include "game/editor/EditorSession.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "levels/edit/LevelFiles.h"
#include "platform/log/Log.h"

namespace fs = std::filesystem;

namespace {

// Open and Close destroy the session held here, so a pointer from Current() must not be kept
// across either.
std::unique_ptr<EditorSession>& Slot() {
    static std::unique_ptr<EditorSession> session;
    return session;
}

// The first "level_NN.json" the levels folder does not hold yet.
fs::path FreeLevelFile(const fs::path& folder) {
    // The first gap is taken: with level_01 and level_03 present the answer is level_02. Numbers
    // from 100 on simply grow wider.
    for (int n = 1;; ++n) {
        const fs::path file = folder / fmt::format("level_{:02}.json", n);
        std::error_code error;
        if (!fs::exists(file, error)) return file;
    }
}

// The error is a separate result because an empty file also gives empty text. Binary mode keeps
// the line endings as they are, for AddToList builds the new list from this text.
std::string ReadText(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

EditorSession& EditorSession::Open(const fs::path& file, const fs::path& levelsFolder,
                                   const fs::path& listFile, const ItemDataSO* items) {
    auto& slot = Slot();
    // The constructor is private, so std::make_unique could not reach it.
    slot.reset(new EditorSession());
    EditorSession& s = *slot;
    s._levelsFolder = levelsFolder;
    s._listFile = listFile;
    s._verdict = std::make_unique<LevelVerdict>(items);
    s._file = file.empty() ? FreeLevelFile(levelsFolder) : file;
    std::error_code error;
    StageDataSO fresh;
    // Name and id follow the file: level_07.json gives "level_07". This level serves both for a
    // missing file and for one that fails to load.
    fresh.SetName(s._file.stem().string());
    fresh.Config.Id = fresh.Name();
    fresh.Config.LimitData = {LimitType::Move, 0};
    // _ours stays false here, so if another program creates the file before the first save, Save
    // asks before replacing it.
    if (!fs::exists(s._file, error)) {
        s._document = LevelDocument(fresh);
        return s;
    }
    auto stage = StageDataSO::Load(s._file);
    if (stage) {
        s._document = LevelDocument(std::move(stage).Value());
        s._ours = true;
        return s;
    }
    s._foreign = true;
    s._openErrors.push_back(stage.Error());
    engine::LogWarning("{}", stage.Error());
    s._document = LevelDocument(fresh);
    return s;
}

EditorSession* EditorSession::Current() {
    return Slot().get();
}

void EditorSession::Close() {
    Slot().reset();
}

bool EditorSession::NeedsOverwriteConsent() const {
    std::error_code error;
    return !_ours && fs::exists(_file, error);
}

std::string EditorSession::Save(bool overwrite) {
    if (!LevelFiles::MayWrite(_file, _file, _levelsFolder))
        return _file.string() + ": the editor writes only beside the file it opened";
    if (NeedsOverwriteConsent() && !overwrite)
        return _file.string() + ": was not opened by the editor; not written over";
    // The name is set on a copy, and the flags below change only after the write succeeded, so a
    // failed save leaves the document as dirty as it was.
    StageDataSO stage = _document.Stage();
    stage.SetName(_file.stem().string());
    if (std::string problem = LevelFiles::WriteText(_file, stage.ToJsonText()); !problem.empty())
        return problem;
    _foreign = false;
    _ours = true;
    _openErrors.clear();
    _document.MarkSaved();
    return {};
}

std::string EditorSession::AddToList(const std::string& listName, int index) {
    const std::string entry = LevelFiles::ListEntry(_listFile, _file);
    if (entry.empty()) return _file.string() + ": lies outside the level lists' folder";
    std::error_code error;
    if (!fs::exists(_file, error)) return "save the level before listing it";
    std::string problem;
    const std::string text = ReadText(_listFile, problem);
    if (!problem.empty()) return problem;
    // A negative index means the end of the list: with 5 entries it becomes 5.
    const int at = index < 0 ? static_cast<int>(ListEntries(listName).size()) : index;
    auto updated = LevelFiles::InsertIntoList(text, listName, at, entry);
    if (!updated) return _listFile.string() + ": " + updated.Error();
    return LevelFiles::WriteText(_listFile, updated.Value());
}

// An unreadable file, broken JSON, an unknown list and an empty list all give an empty result.
std::vector<std::string> EditorSession::ListEntries(const std::string& listName) const {
    std::string problem;
    const std::string text = ReadText(_listFile, problem);
    std::vector<std::string> entries;
    if (!problem.empty()) return entries;
    // With exceptions turned off, broken JSON parses to a discarded value, which is not an object
    // and so ends at the next check.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return entries;
    const auto it = json.find(listName);
    if (it == json.end() || !it->is_array()) return entries;
    for (const auto& e : *it)
        if (e.is_string()) entries.push_back(e.get<std::string>());
    return entries;
}
