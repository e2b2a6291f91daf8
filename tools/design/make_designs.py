#!/usr/bin/env python3
"""Writes levels.json: the recipe of every shipped level, for `embertrays-levels generate`.

allStages2 follows the level guide's curve; allStages shares the three teaching levels and then
climbs about one and a half times as fast. Every fifth or sixth level is a breather. Past level
40 both lists ride waves of ten, each starting a little under level 40 and three steps above the
last, and their boards are chosen among those the visible-info player clears.
"""
import json
import os
import zlib

BREATHERS = {6, 11, 17, 22, 28, 33, 39, 45, 50, 56, 61, 67, 72, 78, 83, 89, 94, 100}
LEVELS = 100
# The most kinds the item table holds that look apart at phone size, each with its own shape.
MAX_KINDS = 12
CUSTOMERS_FROM = 8
# Recipes at the top of the curve whose first forty boards were all unwinnable.
WIDER_SEARCH = {"ta_29", "ta_31", "ta_34"}
# ...and one that needed a lighter lock load even then.
OVERRIDES = {"ta_34": {"Locks": 1}}
# Hand-tuned early levels. A level 20 points and half again over the five before it is a
# spike, so the levels before the first covered skewers (and customers, in allStages) climb a
# little more; breathers the curve made too hard get a board from further down it, and the
# player must clear them.
HAND_TUNED = {
    "lv_05": {"Triples": 4, "Merges": 7, "TargetExtraMoves": 3},
    "ta_04": {"Triples": 4, "Kinds": 4, "Merges": 6, "TargetExtraMoves": 3},
    "ta_06": {"Triples": 4, "Merges": 6},
    "lv_39": {"Triples": 5, "Kinds": 8, "MinRows": 3, "MaxRows": 4, "Merges": 13,
              "TargetExtraMoves": 8, "Candidates": 16, "FairChecks": 8},
    "ta_17": {"Triples": 5, "Kinds": 7, "MinRows": 3, "MaxRows": 4, "Merges": 10,
              "TargetExtraMoves": 6, "FairChecks": 8},
    "ta_22": {"Triples": 5, "Kinds": 8, "MinRows": 3, "MaxRows": 4, "Merges": 12,
              "TargetExtraMoves": 8, "FairChecks": 8},
    "ta_28": {"Kinds": 9, "MinRows": 3, "MaxRows": 4, "Merges": 14, "TargetExtraMoves": 10,
              "Candidates": 16, "FairChecks": 8},
    "ta_39": {"Kinds": 9, "MinRows": 3, "MaxRows": 4, "Merges": 14, "TargetExtraMoves": 10,
              "Candidates": 16, "FairChecks": 8},
}
# Late recipes whose nearest boards the visible-info player lost too often: fewer covers.
FEWER_COVERS = {"lv_52", "lv_53", "lv_58", "lv_59", "lv_60", "lv_65", "lv_68", "lv_69", "lv_71",
                "lv_73", "lv_76", "lv_98", "lv_99", "ta_43", "ta_57", "ta_58", "ta_59", "ta_64",
                "ta_67", "ta_80", "ta_87", "ta_88", "ta_90", "ta_95", "ta_98", "ta_99"}
OVERRIDES.update({level_id: {"Covered": 0.35} for level_id in FEWER_COVERS})
# ...and those it still lost then: fewer covers again and a second double tray for room.
MORE_ROOM = {"lv_68", "lv_71", "lv_76", "ta_57", "ta_64"}
OVERRIDES.update({level_id: {"Covered": 0.3, "Doubles": 2} for level_id in MORE_ROOM})
# ...and one it lost even then: a merge fewer.
OVERRIDES["lv_76"].update(Merges=18, TargetExtraMoves=14)
# Late recipes whose boards came out fair on two to five games, the solver failing to prove the
# other shuffles of their hidden skewers: their boards must rest on six of the eight.
PROVEN_SHUFFLES = {"lv_55", "lv_57", "lv_62", "lv_71", "lv_73", "lv_75", "lv_99", "ta_49",
                   "ta_53", "ta_57", "ta_64", "ta_73", "ta_75", "ta_82", "ta_86"}
# ...of which these found one only among more of their boards, or with fewer covers.
SHUFFLE_TWEAKS = {"lv_73": {"Covered": 0.3}, "lv_75": {"FairChecks": 20, "Covered": 0.35},
                  "ta_49": {"FairChecks": 20, "Covered": 0.35}, "ta_73": {"FairChecks": 20},
                  "ta_75": {"FairChecks": 20}}
# Recipes remade so that no row of theirs holds three alike, whose nearest such boards rested
# on fewer games than the old: their boards must rest on as many as before, found among more.
ALIKE_REMADE = {"lv_46": 8, "lv_66": 8, "lv_97": 7}
# Late breathers whose boards scored as high as their neighbours': fewer covers, so they stand out.
SOFTER_BREATHERS = {"ta_89"}
OVERRIDES.update({level_id: {"Covered": 0.35} for level_id in SOFTER_BREATHERS})


def lerp(a, b, t):
    return a + (b - a) * max(0.0, min(1.0, t))


def band(x, lo, hi):
    return (x - lo) / max(1, hi - lo)


def design(level_id, x, breather, intro, customers=False, rest=5):
    """Recipe at difficulty position x (1..40, the allStages2 level it resembles); a breather
    feels `rest` steps easier."""
    d = {"Id": level_id, "Seed": zlib.crc32(level_id.encode()) & 0x7FFFFFFF}
    if x <= 1:
        d.update(Triples=3, Kinds=2, Merges=2, MinRows=1, MaxRows=1, Candidates=40)
        return d
    if x <= 2:
        d.update(Triples=3, Kinds=2, Merges=3, MinRows=1, MaxRows=2, Candidates=40)
        return d
    if x <= 3:
        d.update(Triples=3, Kinds=3, Merges=4, MinRows=2, MaxRows=2, Candidates=40,
                 TargetExtraMoves=1)
        return d
    feel = x - rest if breather else x
    if feel < 9:
        t = band(feel, 4, 8)
        d.update(Triples=round(lerp(3, 4, t)), Doubles=1, Kinds=round(lerp(3, 5, t)),
                 MinRows=2, MaxRows=round(lerp(2, 3, t)), Merges=round(lerp(5, 8, t)),
                 TargetExtraMoves=round(lerp(2, 4, t)))
    elif feel < 15:
        t = band(feel, 9, 14)
        d.update(Triples=round(lerp(4, 5, t)), Doubles=1, Kinds=round(lerp(5, 7, t)),
                 MinRows=3, MaxRows=3, Merges=round(lerp(8, 11, t)),
                 TargetExtraMoves=round(lerp(4, 7, t)))
    elif feel < 21:
        t = band(feel, 15, 20)
        d.update(Triples=round(lerp(5, 6, t)), Doubles=1, Kinds=round(lerp(6, 8, t)),
                 MinRows=3, MaxRows=4, Merges=round(lerp(10, 13, t)),
                 TargetExtraMoves=round(lerp(6, 9, t)))
    elif feel < 29:
        t = band(feel, 21, 28)
        d.update(Triples=round(lerp(5, 6, t)), Doubles=1, Kinds=round(lerp(7, 9, t)),
                 MinRows=3, MaxRows=4, Merges=round(lerp(12, 15, t)),
                 TargetExtraMoves=round(lerp(7, 11, t)))
    elif feel <= 40:
        t = band(feel, 29, 40)
        d.update(Triples=round(lerp(5, 7, t)), Doubles=1,
                 Kinds=round(lerp(8, 11, t)), MinRows=4, MaxRows=5, Merges=round(lerp(14, 17, t)),
                 TargetExtraMoves=round(lerp(9, 14, t)))
    else:
        # Past the guide's forty levels the top band keeps climbing, slowly.
        t = band(feel, 40, 60)
        d.update(Triples=round(lerp(7, 8, t)), Doubles=1,
                 Kinds=min(MAX_KINDS, round(lerp(11, 13, t))), MinRows=4, MaxRows=5,
                 Merges=round(lerp(17, 21, t)), TargetExtraMoves=round(lerp(14, 18, t)))
    d["MinExtraMoves"] = 1
    d["Candidates"] = 16 if feel < 29 else 40
    # Features come with the level's place in the curve, breather or not.
    if x >= 9:
        d["Covered"] = 0.3 if x < 20 else 0.45
    if x >= 10:
        d["Timed"] = True
        d["TimeFloor"] = 150 if x < 15 else 120 if x < 21 else 100 if x < 29 else 90
    if x >= 15 and not breather:
        d["Locks"] = 1 if x < 30 else 2
    if x >= 17:
        d["Singles"] = 1
    if x >= 21 and int(x) % 3 != 2:
        d["AdTrays"] = 1
    if customers or (x >= 24 and int(x) % 2 == 0):
        d["Shippers"] = True
    if intro:
        # A feature's first level uses it with little else going on.
        d["Merges"] = max(4, d["Merges"] - 2)
        d["TargetExtraMoves"] = max(1, d["TargetExtraMoves"] - 2)
    return d


def has_customers(level):
    """From level 8 on, at least one level in any four of a list has customers."""
    return level >= CUSTOMERS_FROM and level % 4 == 0


def late(level, start):
    """Difficulty position of a level past 40: waves of ten, each three steps above the last."""
    return start + (level - 41) % 10 + 3 * ((level - 41) // 10)


# Past level 40 the boards the fair player clears score alike, so a breather there must come
# from well down the curve to stand out from its neighbours, and from no higher than step 36,
# past which a board takes the top band's kinds.
def rest_steps(level, x):
    return max(15, x - 36) if level > 40 else 5


def fair_checks(d, level):
    """Generated levels take the nearest boards a player who sees only the screen clears."""
    if level > 40:
        d["FairChecks"] = 8
    if d["Id"] in PROVEN_SHUFFLES:
        d["MinFairGames"] = 6
        d.update(SHUFFLE_TWEAKS.get(d["Id"], {}))
    if d["Id"] in ALIKE_REMADE:
        d.update(MinFairGames=ALIKE_REMADE[d["Id"]], FairChecks=24)


def main():
    intros = {9, 10, 15, 17, 21, 24}
    designs, stages2, stages = [], [], []
    for level in range(1, 4):
        designs.append(design(f"intro_{level:02d}", level, False, False))
        stages2.append(designs[-1]["Id"])
        stages.append(designs[-1]["Id"])
    for level in range(4, LEVELS + 1):
        x = level if level <= 40 else late(level, 36)
        designs.append(design(f"lv_{level:02d}", x, level in BREATHERS, level in intros,
                              has_customers(level), rest_steps(level, x)))
        designs[-1].update(OVERRIDES.get(designs[-1]["Id"], {}))
        fair_checks(designs[-1], level)
        designs[-1].update(HAND_TUNED.get(designs[-1]["Id"], {}))
        stages2.append(designs[-1]["Id"])
    for level in range(4, LEVELS + 1):
        x = min(40.0, 3 + (level - 3) * 1.5) if level <= 40 else late(level, 38)
        designs.append(design(f"ta_{level:02d}", x, level in BREATHERS, False,
                              has_customers(level), rest_steps(level, x)))
        if designs[-1]["Id"] in WIDER_SEARCH:
            designs[-1]["Candidates"] = 120
        designs[-1].update(OVERRIDES.get(designs[-1]["Id"], {}))
        fair_checks(designs[-1], level)
        designs[-1].update(HAND_TUNED.get(designs[-1]["Id"], {}))
        stages.append(designs[-1]["Id"])
    out = {"designs": designs, "allStages": stages, "allStages2": stages2}
    path = os.path.join(os.path.dirname(__file__), "levels.json")
    with open(path, "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
