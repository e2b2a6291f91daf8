#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "levels/edit/LevelDocument.h"
#include "levels/edit/LevelVerdict.h"

class ItemDataSO;

// One run of the level editor: the level being edited and where it came from, the verdict's
// worker, and what the editor scene shows, kept while the level is played and the editor scene
// is built again.
class EditorSession {
  public:
    // Opens `file` (empty: a new level in the levels folder). A file that cannot be read opens
    // as a new level with the reasons listed, and is never written over without asking.
    static EditorSession& Open(const std::filesystem::path& file,
                               const std::filesystem::path& levelsFolder,
                               const std::filesystem::path& listFile, const ItemDataSO* items);
    // The open session, or null when the run is not an editing one.
    static EditorSession* Current();
    static void Close();

    LevelDocument& Document() { return _document; }
    LevelVerdict& Verdict() { return *_verdict; }
    const std::filesystem::path& File() const { return _file; }
    const std::filesystem::path& ListFile() const { return _listFile; }
    const std::vector<std::string>& OpenErrors() const { return _openErrors; }
    // The file on disk was not read into the editor (damaged, foreign or someone else's).
    bool FileIsForeign() const { return _foreign; }
    std::string Label() const { return _file.filename().string(); }

    // Saving. The error, or empty. `overwrite` says the designer agreed to replace a file the
    // editor did not open.
    bool NeedsOverwriteConsent() const;
    std::string Save(bool overwrite);
    // Puts the saved level at `index` of the list `list` in the level lists file.
    std::string AddToList(const std::string& list, int index);
    // The file names of a level list, for picking a place.
    std::vector<std::string> ListEntries(const std::string& list) const;

    // What the editor scene shows; kept across a play.
    int selectedTray = -1;
    int viewRow = 0;
    int paletteKind = 0;
    bool coverTool = false;
    int planStep = -1;  // -1: editing; else the plan's step shown on the board
    std::string list = "allStages2";
    int listIndex = -1;       // -1: the end
    StageDataSO played;       // the level as it went into play
    bool askToClose = false;  // the window was closed during play: the editor asks at once

  private:
    EditorSession() = default;

    std::filesystem::path _file;
    std::filesystem::path _levelsFolder;
    std::filesystem::path _listFile;
    std::vector<std::string> _openErrors;
    bool _foreign = false;
    // The file on disk is the one the editor read or wrote; anything else there is not ours.
    bool _ours = false;
    LevelDocument _document;
    std::unique_ptr<LevelVerdict> _verdict;
};
