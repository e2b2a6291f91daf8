/*
 * Reads and writes a level recipe as a JSON object through the two functions nlohmann/json finds
 * by argument type. Writing puts out every field; reading asks only for Id and fills the rest from
 * defaults, so a recipe can name just what it changes. A field added to the struct has to be added
 * to both.
 */
#include "levels/rules/LevelDesign.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& j, const LevelDesign& v) {
    j = {{"Id", v.Id},
         {"Triples", v.Triples},
         {"Doubles", v.Doubles},
         {"Singles", v.Singles},
         {"Kinds", v.Kinds},
         {"MinRows", v.MinRows},
         {"MaxRows", v.MaxRows},
         {"BufferRows", v.BufferRows},
         {"Merges", v.Merges},
         {"Locks", v.Locks},
         {"AdTrays", v.AdTrays},
         {"Covered", v.Covered},
         {"Timed", v.Timed},
         {"TimeFloor", v.TimeFloor},
         {"Shippers", v.Shippers},
         {"TargetExtraMoves", v.TargetExtraMoves},
         {"MinExtraMoves", v.MinExtraMoves},
         {"Candidates", v.Candidates},
         {"FairChecks", v.FairChecks},
         {"MinFairGames", v.MinFairGames},
         {"Seed", v.Seed}};
}

void from_json(const nlohmann::json& j, LevelDesign& v) {
    // A fresh recipe supplies the defaults, which keeps their values in the struct alone.
    const LevelDesign d;
    // Throws when Id is missing.
    v.Id = j.at("Id").get<std::string>();
    v.Triples = j.value("Triples", d.Triples);
    v.Doubles = j.value("Doubles", d.Doubles);
    v.Singles = j.value("Singles", d.Singles);
    v.Kinds = j.value("Kinds", d.Kinds);
    v.MinRows = j.value("MinRows", d.MinRows);
    // Falls back to the MinRows just read, so that line must come first. A recipe with only
    // MinRows 3 gets depths 3 to 3, where the struct's default would give the reversed range 3 to
    // 1.
    v.MaxRows = j.value("MaxRows", v.MinRows);
    v.BufferRows = j.value("BufferRows", d.BufferRows);
    v.Merges = j.value("Merges", d.Merges);
    v.Locks = j.value("Locks", d.Locks);
    v.AdTrays = j.value("AdTrays", d.AdTrays);
    v.Covered = j.value("Covered", d.Covered);
    v.Timed = j.value("Timed", d.Timed);
    v.TimeFloor = j.value("TimeFloor", d.TimeFloor);
    v.Shippers = j.value("Shippers", d.Shippers);
    v.TargetExtraMoves = j.value("TargetExtraMoves", d.TargetExtraMoves);
    v.MinExtraMoves = j.value("MinExtraMoves", d.MinExtraMoves);
    v.Candidates = j.value("Candidates", d.Candidates);
    v.FairChecks = j.value("FairChecks", d.FairChecks);
    v.MinFairGames = j.value("MinFairGames", d.MinFairGames);
    v.Seed = j.value("Seed", d.Seed);
}
