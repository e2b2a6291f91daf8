#pragma once

#include <cstdint>
#include <vector>

#include "levels/records/LevelLimits.h"
#include "levels/records/RecordResult.h"
#include "levels/records/StageDataConfig.h"

// The fixed part of a level as the rules see it: spawned trays in spawn order, their rows as
// dense kind numbers (0..KindCount-1, -1 empty), locks and advert lids.
class BoardLayout {
  public:
    static constexpr int MAX_TRAYS = LevelLimits::MAX_TRAYS;
    static constexpr int MAX_KINDS = LevelLimits::MAX_KINDS;
    static constexpr int MAX_ROWS = LevelLimits::MAX_ROWS;

    struct Tray {
        int SourceIndex = 0;  // index in the level's TrayData
        int Slots = 3;
        bool Ads = false;
        int LockKind = -1;
        std::vector<std::vector<int8_t>> Rows;  // Slots entries each
        std::vector<int> SuffixIds;  // SuffixIds[r + 1]: identity of (slots, lock, rows after r)
        std::vector<int> SuffixSkewers;  // skewers in rows from r on (index r, one past the end)
        std::vector<int> SuffixCost;     // fewest moves the rows from r on need (heuristic)
        std::vector<int> SuffixFull;     // rows from r on that arrive as three of one kind
        // Per kind, rows from r on, at r * KindCount + kind: skewers of the kind, and rows where
        // one or two of them could stay put for a merge (a row of three saves two: it still
        // needs a lift). Only merging trays have such rows.
        std::vector<uint8_t> SuffixKind;
        std::vector<uint8_t> SuffixSaveOne;
        std::vector<uint8_t> SuffixSaveTwo;

        bool CanMerge() const { return Slots >= 3; }
    };

    static RecordResult<BoardLayout> FromStage(const StageDataConfig& config);

    const std::vector<Tray>& Trays() const { return _trays; }
    int TrayCount() const { return static_cast<int>(_trays.size()); }
    int KindCount() const { return static_cast<int>(_kindIds.size()); }
    // The level item id of a dense kind.
    int KindId(int kind) const { return _kindIds[kind]; }
    int TotalSkewers() const { return _totalSkewers; }
    // Skewers the game counts but can never show: first rows under advert lids and entries
    // past a tray's slots. A level with any of them cannot be won.
    int LostSkewers() const { return _lostSkewers; }

    // Skewers of a row (or of a tray's slots) that must leave it: on a tray that never merges
    // all of them, otherwise all but those of its most common kind.
    static int RowCost(const int8_t* kinds, int count, bool canMerge);
    // A row of three equal skewers on a merging tray: it still needs one lift to merge.
    static bool IsFullOfOneKind(const int8_t* kinds, int count, bool canMerge);
    // Skewers of `kind` in a row that can take part in a merge there without moving, less the
    // lift a row of three still needs.
    static int RowSaving(const int8_t* kinds, int count, bool canMerge, int kind);

  private:
    void AddTray(int sourceIndex, const TrayData& data, std::vector<std::vector<int>>& suffixKeys);
    int DenseKind(int id);
    void CountKinds(Tray& tray) const;

    std::vector<Tray> _trays;
    std::vector<int> _kindIds;
    int _totalSkewers = 0;
    int _lostSkewers = 0;
};
