#pragma once

#include <array>
#include <cstdint>

#include "levels/rules/BoardLayout.h"

// The changing part of a board: for every tray its current row, its locks and the kinds in its
// slots. Slot order inside a tray never matters to the rules (rows come forward only into an
// empty tray, and a merge needs every slot), so slots are kept as a sorted multiset.
class BoardState {
  public:
    static BoardState Initial(const BoardLayout& layout);
    // A state from the tray words `Packed` returned.
    static BoardState FromPacked(const uint32_t* words, int count);

    int TrayCount() const { return _count; }
    int Row(int t) const { return RowOf(_trays[t]); }
    bool IsLocked(int t) const { return (_trays[t] & LOCK_BIT) != 0; }
    bool IsAds(int t) const { return (_trays[t] & ADS_BIT) != 0; }
    // Kind in the i-th occupied position, or -1; occupied positions come first.
    int Slot(int t, int i) const {
        return static_cast<int>((_trays[t] >> (SLOT_SHIFT + i * SLOT_BITS)) & SLOT_MASK) - 1;
    }
    // Inline: the search asks this for every tray of every state it makes.
    int Filled(int t) const {
        const uint32_t slots = _trays[t] >> SLOT_SHIFT;
        if ((slots & SLOT_MASK) == 0) return 0;
        if (((slots >> SLOT_BITS) & SLOT_MASK) == 0) return 1;
        return ((slots >> (2 * SLOT_BITS)) & SLOT_MASK) == 0 ? 2 : 3;
    }
    bool Holds(int t, int kind) const;

    void SetRow(int t, int row) {
        _trays[t] = (_trays[t] & ~ROW_MASK) | static_cast<uint32_t>(row + 1);
    }
    void SetLocked(int t, bool on) { SetBit(t, LOCK_BIT, on); }
    void SetAds(int t, bool on) { SetBit(t, ADS_BIT, on); }
    void AddSkewer(int t, int kind);
    void RemoveSkewer(int t, int kind);
    void ClearSlots(int t) { _trays[t] &= ~(ALL_SLOTS << SLOT_SHIFT); }

    // Packed tray word: row, flags and slots; equal words mean equal trays.
    uint32_t Packed(int t) const { return _trays[t]; }
    static constexpr uint32_t ROW_MASK = 0x3F;
    static int RowOf(uint32_t packed) { return static_cast<int>(packed & ROW_MASK) - 1; }
    bool operator==(const BoardState& o) const { return _count == o._count && _trays == o._trays; }

  private:
    static constexpr uint32_t LOCK_BIT = 1u << 6;
    static constexpr uint32_t ADS_BIT = 1u << 7;
    static constexpr int SLOT_SHIFT = 8;
    static constexpr int SLOT_BITS = 6;
    static constexpr uint32_t SLOT_MASK = 0x3F;
    static constexpr uint32_t ALL_SLOTS = (1u << (3 * SLOT_BITS)) - 1;

    void SetBit(int t, uint32_t bit, bool on) {
        _trays[t] = on ? _trays[t] | bit : _trays[t] & ~bit;
    }
    void SetSlots(int t, std::array<int, 3> kinds);

    std::array<uint32_t, BoardLayout::MAX_TRAYS> _trays{};
    int _count = 0;
};
