#!/usr/bin/env python3
"""Writes the numbers of the battle: five levels of units for each of the FAMILIES, the creeps of KINDS, their
databases and the hundred waves of `line_up`.

Before it writes, it checks its own tables, a speed for every kind and a known kind in every run of `line_up`, and
what the written files lean on: every look, icon and shot they name, a muzzle on every unit, each unit's own look in
its icon, each family's star once and in order in each list of stars, a row per level in the name tables, the showcase
and the shop. A gap is named with its file, and then nothing is written. docs/balance.md explains the model;
tools/balance measures the result.
"""

import json
import math
import re
import sys
from pathlib import Path
from typing import NamedTuple

CONTENT = Path(__file__).resolve().parents[2] / "content"
RESOURCE_PATH = re.compile(r"[A-Z]\w*(/\w+)+")


class Family(NamedTuple):
    name: str
    description: str
    cooldown: float  # of its first level; each further one is a little quicker
    gain: float  # of the merge that starts it, which has to make up for the traits of the family before
    traits: dict = {}
    against_packs: float = 1  # what its traits are worth, as factors on its damage per second
    against_one: float = 1


CHILL, SHOCK, FIRST_BURN = 0, 1, 10  # effect ids
FAMILIES = [
    Family("Bolt", "Quick bolts on a flat path.", 0.6, 1),
    Family("Cannon", "Shells that burst over a crowd.", 0.85, 2.3, {"aoeRange": 0.35}, 1.45),
    Family("Frost", "Frost that slows what it touches.", 0.6, 4.2, {"effectOnHitIDList": [CHILL]}, 1.08, 1.08),
    Family("Flame", "Fireballs that go on burning.", 0.65, 3, {}, 1.1, 1.15),
    Family("Storm", "Lightning that may stun.", 0.55, 3, {"effectOnHitIDList": [SHOCK], "effectOnHitChance": 0.1}, 1.1, 1.05),
    Family("Sun", "Beams that may strike twice as hard.", 0.55, 2.4, {"critChance": 0.2, "critMultiplier": 2}, 1.2, 1.2),
]
LEVELS = 5 * len(FAMILIES)
STAGES = 100
FIRST_DPS = 16
MERGE_GAIN = 2.25  # within a family; above 2, so that a merged unit beats the two it cost
RANGE = 7.5  # the whole road from every slot
BURN_SHARE, BURN_SECONDS = 0.15, 1.5


class Kind(NamedTuple):
    prefab_id: int
    variants: int
    hp: int  # the waves multiply this and the gold
    gold: int
    speed: float
    traits: dict = {}


KINDS = {
    "Common": Kind(0, 4, 10, 2, 0.65),
    "Swift": Kind(1, 3, 5, 1, 1),
    "Elite": Kind(6, 3, 25, 5, 0.55, {"mobType": "Elite", "unitRadius": 0.2}),
    "Boss": Kind(7, 4, 180, 25, 0.42, {
        "mobType": "Boss", "unitRadius": 0.3, "soundDestroyed": ["Sounds/BossDown"],
        "effectDestroyed": {"obj": "Effects/BossDeath", "duration": 2.2},
        "animation": {"customDestroyedAnimLength": [1.4, 1.4]}}),
}

# The board that a steady player has at a stage: 7.5 is a unit of level 7 and half the way to its twin.
BOARD = {1: 1, 2: 2.6, 3: 3.4, 4: 3.8, 5: 4, 8: 5.1, 12: 5.95, 20: 7.9, 28: 9.85, 36: 11.75, 40: 12, 50: 14.95,
         67: 19.8, 70: 20.5, 75: 21.05, 87: 24.6, 91: 25.1, 100: 28}
# The share of that board's damage that a wave takes to beat, by stage and by its place among five.
PRESSURE = {1: 0.45, 4: 0.5, 10: 0.72, 40: 0.73, 50: 0.83, 100: 0.87}
RHYTHM = [0.9, 0.95, 1, 0.9, 1.175]
KILL_GOLD = 1.2  # a wave's kills together, as a share of the stage's reward
ROAD_LENGTH = 9  # in the units' sight
# The double damage that the stage-5 lesson gives lasts 30 s from the start of the wave. The boss takes 4.4 s from the
# cave to the units' sight, so leaving at 14 s it is in sight with 11 s of the boost to spare.
BOSS_LEAVES = 14
# A boss stage's rear guard of swifts leaves one at a time: the first LONGEST_LULL after the escort's last creep and
# each at most that long after the one before, so that the road is never empty for 10 s while creeps are still to
# come, even for a board that fells every creep the moment it comes in sight. The last leaves at REAR_GUARD_ENDS, or
# sooner where that would part the swifts by more: stage 5's three are out by 44.55 s.
REAR_GUARD_ENDS, LONGEST_LULL = 51, 8


def dps(level):
    return FIRST_DPS * math.prod(MERGE_GAIN if step % 5 else FAMILIES[step // 5].gain for step in range(level + 1))


def rounded(value, digits=3):
    value = round(value, digits - 1 - math.floor(math.log10(abs(value))))
    return int(value) if value == int(value) else value


def along(curve, stage):
    before = max(s for s in curve if s <= stage)
    after = min(s for s in curve if s >= stage)
    return curve[before] + (curve[after] - curve[before]) * (stage - before) / max(after - before, 1)


def tower(level):
    family, rank = FAMILIES[level // 5], level % 5
    cooldown = round(family.cooldown * (1 - 0.04 * rank), 2)
    damage = dps(level) * cooldown
    stats = {"buildDuration": 0.1, "damageMin": round(rounded(damage * 0.9)), "damageMax": round(rounded(damage * 1.1)),
             "cooldown": cooldown, "attackRange": RANGE, **family.traits}
    if family.name == "Flame":
        stats["effectOnHitIDList"] = [FIRST_BURN + rank]
    look = f"Looks/Units/Unit{level:02}"
    muzzles = [f"#{name}" for name in re.findall(r'"(Muzzle\d)"', read(look))]
    unit = {
        "prefabID": level, "icon": f"Icons/Unit{level:02}", "desp": family.description, "statsList": [stats],
        "weapon": {"shootObjects": [f"Shots/{family.name}"], "shootPoint": muzzles, "numOfFireInOneShoot": len(muzzles)},
        "aiming": {"turretPivot": "#Turret", "barrelPivot": "#Barrel"}, "animation": {"animatorT": "#Look"},
        "upgradeTowerList": [f"Units/Tower{level + 1:02}"] if level + 1 < LEVELS else [],
    }
    child = {"name": "Look", "extends": look, "components": {"Animator": {"overrides": {"DummySpawn": "Clips/Units/Unbuilt"}}}}
    return {"extends": "Units/Tower", "components": {"UnitTower": unit}, "children": [child]}


def effects():
    flame = 5 * [family.name for family in FAMILIES].index("Flame")
    return [
        {"prefabID": CHILL, "name": "Chilled", "duration": 1.5, "stats": {"speed": 0.75},
         "activeVisualEffect": "Effects/Chilled"},
        {"prefabID": SHOCK, "name": "Shocked", "duration": 0.25, "stun": True},
        *({"prefabID": FIRST_BURN + rank, "name": "Burning", "effType": "Modifier", "duration": BURN_SECONDS,
           "stats": {"hpRate": -rounded(dps(flame + rank) * BURN_SHARE)}, "activeVisualEffect": "Effects/Burning"}
          for rank in range(5)),
    ]


def creep(name, variant):
    kind = KINDS[name]
    unit = {"prefabID": kind.prefab_id, "statsList": [{"hp": kind.hp, "speed": kind.speed}],
            "rscGainOnDestroyed": [kind.gold], **kind.traits}
    unit["animation"] = {"animatorT": "#Look", **unit.get("animation", {})}
    look = {"name": "Look", "extends": f"Looks/Creeps/{name}{variant}"}
    bar = [{"name": "HealthBar", "position": [0, 11, 0]}] if name == "Boss" else []
    return {"extends": "Creeps/Creep", "components": {"UnitCreep": unit}, "children": [look, *bar]}


def line_up(stage):
    """Kind, count, spacing and delay of each run of creeps. Common creeps come in packs. The spawner starts elites
    after 5 seconds and the first pack right behind them, so the delays here say the same. The boss leaves the cave
    among the escort, and swifts bring up the rear."""
    size = min(4 + stage // 6, 9)
    elites, swifts = min(1 + stage // 15, 3), min(3 + stage // 10, 7)

    def packs(start, count):
        return [("Common", size, 0.85, start + 11 * i) for i in range(count)]

    def escort(count):
        return [("Elite", elites, 2, 5), *packs(5 + 2 * elites, count)]

    def rear_guard(runs):
        last = max(delay + spacing * (count - 1) for _, count, spacing, delay in runs)
        start = last + LONGEST_LULL
        return "Swift", swifts, round(min(LONGEST_LULL, (REAR_GUARD_ENDS - start) / (swifts - 1)), 2), round(start, 2)

    boss_stage = [("Swift", swifts, 0.7, 1), *escort(2), ("Boss", 1, 1, BOSS_LEAVES)]
    return [
        packs(1, 3 if stage < 10 else 4),
        [*packs(1, 3), ("Swift", swifts, 0.7, 33)],
        escort(3),
        [("Swift", swifts, 0.7, 1), *escort(2), ("Swift", swifts, 0.7, 32)],
        [*boss_stage, rear_guard(boss_stage)],
    ][(stage - 1) % 5]


def wave(stage):
    runs = line_up(stage)
    creeps = [(delay + spacing * i, name) for name, count, spacing, delay in runs for i in range(count)]
    board = along(BOARD, stage)
    best = int(board)
    family = FAMILIES[best // 5]
    firepower = dps(best) + board % 1 * 2 * dps(best - 1)

    def weight(name):
        return KINDS[name].hp / (family.against_packs if name == "Common" else family.against_one)

    # Between any two moments, the board has to fell all the creeps that both come and would get through. The tightest
    # such stretch decides how many hit points they can have.
    walks = [(start, start + ROAD_LENGTH / KINDS[name].speed, weight(name)) for start, name in creeps]
    tightest = max(sum(load for start, end, load in walks if since <= start and end <= until) / (until - since)
                   for since, _, _ in walks for _, until, _ in walks if until > since)
    hp = rounded(firepower / tightest * along(PRESSURE, stage) * RHYTHM[(stage - 1) % 5])
    gold = round(200 * 1.05 ** stage * KILL_GOLD / sum(KINDS[name].gold for _, name in creeps))

    return {"subWaveList": [
        {"prefabId": KINDS[name].prefab_id, "spawnCount": count, "spacing": spacing, "delay": delay, "HP": hp,
         "overrideRscGain": True, "rscGain": [gold]} for name, count, spacing, delay in runs]}


def layout(value, indent=""):
    """JSON with everything that fits on one line on one line."""
    line = json.dumps(value)
    if len(indent + line) <= 140 or not isinstance(value, (dict, list)):
        return line
    inner = indent + "  "
    if isinstance(value, dict):
        items = [f"{json.dumps(key)}: {layout(item, inner)}" for key, item in value.items()]
    else:
        items = [layout(item, inner) for item in value]
    return line[0] + "\n" + ",\n".join(inner + item for item in items) + "\n" + indent + line[-1]


def read(path):
    """The text of a content file, or nothing when there is none: `missing` then names it."""
    file = CONTENT / f"{path}.json"
    return file.read_text() if file.exists() else ""


def references(value):
    """The resource paths that a written value names, such as "Looks/Units/Unit07"."""
    if isinstance(value, dict):
        return {path for item in value.values() for path in references(item)}
    if isinstance(value, list):
        return {path for item in value for path in references(item)}
    return {value} if isinstance(value, str) and RESOURCE_PATH.fullmatch(value) else set()


def listed(path, field):
    """The text of a list in a content file, empty when the file or the field is missing."""
    found = re.search(rf'"{field}":\s*\[(.*?)\]', read(path), re.DOTALL)
    return found[1] if found else ""


# Every list that holds a star per family: the board's stars, the shop's and the new-unit popups', whose last entry
# is the unlit star.
STAR_LISTS = [
    ("Units/Tower", "starSprites", False),
    ("GamePlay/Popups/StorePopup", "starIcons", False),
    ("GamePlay/Popups/NewUnitPopup", "starSpriteList", True),
    ("GamePlay/Popups/NewUnitCard", "starSpriteList", True),
]
# Every list that holds a row per level, what in a row shows the unit, and what row `level` must show.
ROW_ICON = r'"storeIcon":\s*"([^"]*)"'
LEVEL_LISTS = [
    ("Configuration/TowerInfo_v3", "towerList", ROW_ICON, "Icons/Unit{:02}"),
    ("Configuration/TowerInfo_Default", "towerList", ROW_ICON, "Icons/Unit{:02}"),
    ("Configuration/ShowcaseModels", "models", r'"(Looks/Units/Unit\d+)"', "Looks/Units/Unit{:02}"),
]


def missing(files):
    """What the files about to be written need and content/ does not hold, one line each."""
    named = {}
    for name, value in files.items():
        for path in references(value):
            if path not in files and not any(CONTENT.glob(f"{path}.*")):
                named.setdefault(path, []).append(name)
    gaps = {f"{path}, named in {', '.join(sorted(names))}" for path, names in named.items()}
    for level in range(LEVELS):
        look, icon = f"Looks/Units/Unit{level:02}", f"Icons/Unit{level:02}"
        if read(look) and not re.search(r'"Muzzle\d"', read(look)):
            gaps.add(f"a Muzzle0 in {look}, where its shots leave")
        shown = (re.findall(r'"look":\s*"([^"]*)"', read(icon)) or ["none"])[0]
        if read(icon) and shown != look:
            gaps.add(f"{look} as the look of {icon}, which shows {shown}")
    # Family f shows Sprites/UI/Star{f}, as tools/content/ui_sprites.py writes them.
    tiers = [f"Star{family}" for family in range(len(FAMILIES))]
    for path, field, empty_last in STAR_LISTS:
        stars = re.findall(r'"Sprites/UI/(Star\w*)"', listed(path, field))
        if empty_last and stars[-1:] != ["StarEmpty"]:
            gaps.add(f"Sprites/UI/StarEmpty last in the {field} of {path}, after the families' stars")
        elif stars[:len(stars) - empty_last] != tiers:
            gaps.add(f"a star sprite for each of the {len(FAMILIES)} families, {tiers[0]} to {tiers[-1]} once each "
                     f"and in order, in the {field} of {path}, which lists {', '.join(stars) or 'none'}")
    for path, field, row, own in LEVEL_LISTS:
        rows = re.findall(row, listed(path, field))
        if len(rows) != LEVELS:
            gaps.add(f"a row for each of the {LEVELS} levels in the {field} of {path}, which has {len(rows)}")
        gaps.update(f"{own.format(level)} in row {level} of the {field} of {path}, which names {shown}"
                    for level, shown in enumerate(rows) if shown != own.format(level))
    shop = "GamePlay/Popups/StorePopup"
    for level in range(LEVELS):
        if f'"StoreItem{level}"' not in read(shop):
            gaps.add(f"a row StoreItem{level} in {shop}, one for every level")
    return sorted(gaps)


def mistakes():
    """What this file's own tables get wrong, one line each. The waves are worked out from them, so they come first."""
    found = [f"a speed above 0 for the kind {name} in KINDS, which has {kind.speed}: its creeps would never arrive"
             for name, kind in KINDS.items() if not kind.speed > 0]
    unknown = {}
    for stage in range(1, STAGES + 1):
        for name, *_ in line_up(stage):
            if name not in KINDS:
                unknown.setdefault(name, []).append(str(stage))
    found += [f"a kind {name} in KINDS, which line_up names for stage{'s' * (len(stages) > 1)} {', '.join(stages)}"
              for name, stages in unknown.items()]
    return found


def write(path, value):
    (CONTENT / f"{path}.json").write_text(f"// Written by tools/content/battle.py.\n{layout(value)}\n")


def written():
    """Every file that this writes, by resource path."""
    towers = {f"Units/Tower{level:02}": tower(level) for level in range(LEVELS)}
    creeps = {f"Creeps/{name}{i}": creep(name, i) for name, kind in KINDS.items() for i in range(kind.variants)}
    spawner = {"creepDB": "DB/CreepDB", "newWaveList": [wave(stage) for stage in range(1, STAGES + 1)]}
    return {
        **towers, **creeps,
        "DB/TowerDB_v3": {"type": "Tower_DB", "towerList": list(towers)},
        "DB/CreepDB": {"type": "Creep_DB", "creepList": list(creeps)},
        "DB/EffectDB": {"type": "Effect_DB", "effectList": effects()},
        "GamePlay/Waves": {"components": {"SpawnManager": spawner}},
    }


def main():
    # Everything is checked before the first file is touched, so a mistake or a missing piece leaves content/ as it was.
    gaps = mistakes()
    files = {} if gaps else written()
    gaps += missing(files)
    if gaps:
        sys.exit("battle.py wrote nothing. It needs:\n" + "".join(f"  {gap}\n" for gap in gaps))
    for path, value in files.items():
        write(path, value)


if __name__ == "__main__":
    main()
