#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

// A recipe for one generated level: the board's size and features and how hard its shortest
// plan should be. The level generator turns it into a level record.
struct LevelDesign {
    std::string Id;
    int Triples = 2;
    int Doubles = 0;
    int Singles = 0;
    int Kinds = 2;
    int MinRows = 1;  // rows per triple tray
    int MaxRows = 1;
    int BufferRows = 0;  // rows with skewers behind each double or single tray
    int Merges = 2;      // skewers on the board, in threes; kinds repeat to fill them
    int Locks = 0;       // skewer-locked triple trays
    int AdTrays = 0;     // empty trays under advert lids
    float Covered = 0;   // share of waiting skewers that stay covered on the dish
    bool Timed = false;
    int TimeFloor = 0;  // the countdown is never below this many seconds
    bool Shippers = false;
    int TargetExtraMoves = 0;  // moves beyond one per merge the shortest plan should need
    int MinExtraMoves = 0;
    int Candidates = 200;
    int FairChecks = 0;    // nearest candidates tried on the visible-info player, in order
    int MinFairGames = 0;  // games a fair check must rest on: arrangements proven and played
    uint32_t Seed = 1;
};

void to_json(nlohmann::json& j, const LevelDesign& v);
void from_json(const nlohmann::json& j, LevelDesign& v);
