#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/records/StageDataSO.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class BoardCamera;
class EditorSession;
class GameButton;
class ItemDataSO;
class StageManager;

// The editor scene's hand: draws the level being edited with the game's own trays at the game's
// layout, turns pointer and keys into edits, shows the verdict as it comes in, and leads to play,
// save and the level lists. A designer's question (save before closing, write over a file) waits
// in a dialog over the panels.
class LevelEditor : public engine::Component {
  public:
    // One line of the verdict panel: its text and the spinner turning while it is worked out.
    struct VerdictLine {
        engine::Text* text = nullptr;
        engine::GameObject* spinner = nullptr;
    };
    struct Dialog {
        engine::GameObject* root = nullptr;
        engine::Text* message = nullptr;
        std::vector<GameButton*> buttons;  // shown from the left, as many as the question has
    };
    struct Parts {
        StageManager* stage = nullptr;
        BoardCamera* camera = nullptr;
        const ItemDataSO* items = nullptr;
        engine::Text* title = nullptr;
        engine::Text* status = nullptr;
        engine::Text* info = nullptr;
        std::vector<VerdictLine> verdict;  // checks, plan, advert lid, difficulty, fairness
        std::vector<std::pair<int, GameButton*>> palette;        // kind and its button
        std::vector<std::pair<std::string, GameButton*>> tools;  // caption and its button
        engine::GameObject* paletteFrame = nullptr;
        Dialog dialog;
    };
    void SetParts(Parts parts);

    void Start() override;
    void Update() override;
    // The engine's quit guard in an editing run: unsaved edits are asked about first.
    static bool MayQuit();

    // Edits and commands, from the buttons, the keys and the bot.
    void AddTray(TrayType type);
    void DeleteTray();
    void CycleTrayType();
    void ToggleLock();
    void ToggleAds();
    void ToggleCoverTool();
    void ShowRow(int step);
    void AddRow();
    void RemoveRow();
    void StepTime(int seconds);
    void AddOrder();
    void RemoveOrder();
    void CycleOrderKinds();
    void StepOrderSeconds(int seconds);
    void StepCustomerShare();
    void PickKind(int id);
    void Undo();
    void Redo();
    void StepPlan(int step);
    void Play();
    void Save();
    void OpenListDialog();
    // Closing with unsaved edits asks first; false while the question is open.
    bool RequestClose();

    // Where the bot and the tests find things on screen (pixels, top-left origin).
    std::optional<engine::Vec2> SlotOnScreen(int tray, int slot) const;
    std::optional<engine::Vec2> TrayOnScreen(int tray) const;
    std::optional<engine::Vec2> KindOnScreen(int id) const;
    // A tool's button, or the open dialog's button with that caption.
    std::optional<engine::Vec2> ToolOnScreen(const std::string& caption) const;
    bool DialogOpen() const;
    // The button of the open dialog with this caption, if shown.
    GameButton* DialogButton(const std::string& caption) const;

  private:
    struct Choice {
        std::string caption;
        std::string sprite;
        std::function<void()> action;
    };
    struct Press {
        int tray = -1;  // document index
        int slot = -1;  // -1: the tray's body
        engine::Vec3 start{};
        engine::Vec3 trayStart{};
        bool dragging = false;
    };

    EditorSession& Session() const;
    void Redraw();
    StageDataConfig Shown() const;
    void CoverSlots();
    void ShowInfo();
    void ShowVerdict();
    void ShowStatus(const std::string& text, bool error = false);
    void HandlePointer();
    void HandleKeys();
    void OnTap(const Press& press);
    bool Edit(bool changed);
    void Ask(const std::string& message, std::vector<Choice> choices);
    void CloseDialog();
    void ShowListDialog();
    void SaveThen(const std::function<void()>& next);
    engine::Vec3 PointerWorld() const;
    // Document index of the tray spawned k-th, and back.
    int DocumentTray(int spawned) const;
    int SpawnedTray(int tray) const;
    std::optional<Press> HitTest(engine::Vec3 world) const;
    int DocumentRow(int tray) const;

    Parts _parts;
    StageDataSO _shown;
    int _drawnRevision = -1;
    int _drawnStep = -2;
    int _drawnTray = -2;
    int _drawnRow = -1;
    int _submitted = -1;
    std::optional<Press> _press;
    std::vector<Choice> _choices;
    float _spin = 0;
};
