#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/records/StageDataSO.h"

// A level being edited: every change goes through one call that keeps the level's item set in
// step with its skewers and locks, and can be undone and redone. A call that would change
// nothing (a tray or row that is not there, an id out of range) does nothing and says false.
class LevelDocument {
  public:
    // World distance between grid cells, as the generator lays boards out.
    static constexpr float COLUMN_PITCH = 1.75f;
    static constexpr float ROW_PITCH = 1.9f;

    LevelDocument();
    explicit LevelDocument(StageDataSO stage);

    const StageDataSO& Stage() const { return _stage; }
    const StageDataConfig& Config() const { return _stage.Config; }
    int TrayCount() const { return static_cast<int>(_stage.Config.TrayData.size()); }
    const TrayData* Tray(int tray) const;

    // Trays.
    bool AddTray(TrayType type);
    bool MoveTray(int tray, engine::Vec3 to);
    bool DeleteTray(int tray);
    bool SetTrayType(int tray, TrayType type);
    bool SetLock(int tray, int id);  // negative: no lock
    bool SetAds(int tray, bool ads);

    // Rows and slots.
    bool AddRow(int tray);
    bool RemoveRow(int tray, int row);
    bool SetSkewer(int tray, int row, int slot, int id);  // negative: empty slot
    bool SetSecret(int tray, int row, int slot, bool secret);

    // Level.
    bool SetId(std::string id);
    bool SetTimeLimit(int seconds);  // 0: no countdown
    bool AddOrder(ShipperDataDetail order);
    bool SetOrder(int order, ShipperDataDetail detail);
    bool RemoveOrder(int order);
    bool SetCustomerShare(int percent);

    bool Undo();
    bool Redo();
    bool CanUndo() const { return !_past.empty(); }
    bool CanRedo() const { return !_future.empty(); }

    // Changed since it was opened or last saved.
    bool Dirty() const { return !(_stage.Config == _saved); }
    void MarkSaved() { _saved = _stage.Config; }
    // Counts every applied edit, undo and redo, so a view knows when to redraw.
    int Revision() const { return _revision; }

  private:
    // Runs `edit` on a copy; keeps it, with an undo step, when it says true and changed the level.
    bool Apply(const std::function<bool(StageDataConfig&)>& edit);
    static void SyncItemSet(StageDataConfig& config);

    StageDataSO _stage;
    StageDataConfig _saved;
    std::vector<StageDataConfig> _past;
    std::vector<StageDataConfig> _future;
    int _revision = 0;
};
