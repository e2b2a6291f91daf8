#pragma once

#include <cstdint>
#include <string>

#include "levels/rules/BoardLayout.h"

// One thing the player does on the board.
struct BoardAction {
    enum class Kind : uint8_t {
        Move,     // drag a skewer of `Skewer` from tray `From` to a free slot of tray `To`
        Redrop,   // lift a skewer of a full one-kind tray and put it back: the tray merges
        Release,  // lift a skewer and release it over no tray: empty trays bring rows forward
        OpenLid,  // tap an advert-lid tray and watch the advert
    };

    Kind Type = Kind::Move;
    int8_t From = -1;
    int8_t To = -1;
    int8_t Skewer = -1;  // dense kind of the moved skewer

    bool operator==(const BoardAction&) const = default;

    // Trays by the game's names ("Tray $k", spawned trays counted) and kinds by level item id.
    std::string Describe(const BoardLayout& layout) const;
};
