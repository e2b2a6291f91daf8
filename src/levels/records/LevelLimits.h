#pragma once

// What the game can place or count. A level file outside these fails to load, so no number
// reaches a cast or a board it cannot hold.
namespace LevelLimits {

constexpr int MAX_TRAYS = 16;       // the solver proves boards of at most this many trays
constexpr int MAX_ROWS = 62;        // rows behind one tray
constexpr int MAX_SLOTS = 3;        // entries in one row
constexpr int MAX_KINDS = 62;       // kinds in one level
constexpr int MAX_ITEM_ID = 999;    // ids of the item table
constexpr int MAX_ORDERS = 32;      // customer orders in one level
constexpr int MAX_SECONDS = 3600;   // a countdown or an order time
constexpr int GRID_EXTENT = 64;     // grid cells either side of the origin
constexpr float BOARD_EXTENT = 10;  // world units either side of the board's centre

}  // namespace LevelLimits
