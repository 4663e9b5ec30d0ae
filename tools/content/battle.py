#!/usr/bin/env python3
"""Writes the numbers of the battle: the thirty units, the creeps, their databases and the hundred waves.

docs/balance.md explains the model; tools/balance measures the result.
"""

import json
import math
import re
from pathlib import Path
from typing import NamedTuple

CONTENT = Path(__file__).resolve().parents[2] / "content"


class Family(NamedTuple):
    name: str
    description: str
    cooldown: float  # of its first level; each further one is a little quicker
    traits: dict = {}
    worth: float = 1  # what its traits add against a wave, as a factor on damage per second


CHILL, SHOCK, FIRST_BURN = 0, 1, 10  # effect ids
FAMILIES = [
    Family("Bolt", "Quick bolts on a flat path.", 0.7),
    Family("Cannon", "Shells that burst over a crowd.", 0.95, {"aoeRange": 0.4}, 1.2),
    Family("Frost", "Frost that slows what it touches.", 0.7, {"effectOnHitIDList": [CHILL]}, 1.15),
    Family("Flame", "Fireballs that go on burning.", 0.8, {}, 1.15),
    Family("Storm", "Lightning that may stun.", 0.6, {"effectOnHitIDList": [SHOCK], "effectOnHitChance": 0.15}, 1.1),
    Family("Sun", "Beams that may strike twice as hard.", 0.6, {"critChance": 0.2, "critMultiplier": 2}, 1.2),
]
LEVELS = 5 * len(FAMILIES)
FIRST_DPS = 14
# A merge is worth more than the two units it cost, and still more where it gives up a family's traits.
MERGE_GAIN, FAMILY_GAIN = 2.15, 2.7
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
    "Boss": Kind(7, 4, 150, 25, 0.42, {
        "mobType": "Boss", "unitRadius": 0.3, "soundDestroyed": ["Sounds/BossDown"],
        "effectDestroyed": {"obj": "Effects/BossDeath", "duration": 2.2},
        "animation": {"customDestroyedAnimLength": [1.4, 1.4]}}),
}

# The board that a steady player has at a stage: 7.5 is a unit of level 7 and half the way to its twin.
BOARD = {1: 1, 2: 2.5, 3: 3.3, 4: 3.9, 5: 4.2, 10: 5.3, 20: 7.9, 30: 10.7, 40: 12.9, 50: 15.6, 60: 17.6, 70: 20.3,
         80: 22.7, 90: 25.3, 100: 28}
# The share of that board's damage that a wave takes to beat, by stage and by its place among five.
PRESSURE = {1: 0.4, 5: 0.45, 10: 0.55, 100: 0.6}
RHYTHM = [0.8, 0.9, 0.95, 1, 1.1]
KILL_GOLD = 1.2  # a wave's kills together, as a share of the stage's reward
ROAD_LENGTH = 10  # within the towers' reach


def dps(level):
    families = level // 5
    return FIRST_DPS * MERGE_GAIN ** (level - families) * FAMILY_GAIN ** families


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
             "cooldown": cooldown, "attackRange": round(7.2 + 0.02 * level, 2), **family.traits}
    if family.name == "Flame":
        stats["effectOnHitIDList"] = [FIRST_BURN + rank]
    look = f"Looks/Units/Unit{level:02}"
    muzzles = [f"#{name}" for name in re.findall(r'"(Muzzle\d)"', (CONTENT / f"{look}.json").read_text())]
    unit = {
        "prefabID": level, "icon": f"Icons/Unit{level:02}", "desp": family.description, "statsList": [stats],
        "weapon": {"shootObjects": [f"Shots/{family.name}"], "shootPoint": muzzles, "numOfFireInOneShoot": len(muzzles)},
        "aiming": {"turretPivot": "#Turret", "barrelPivot": "#Barrel"}, "animation": {"animatorT": "#Look"},
        "upgradeTowerList": [f"Units/Tower{level + 1:02}"] if level + 1 < LEVELS else [],
    }
    return {"extends": "Units/Tower", "components": {"UnitTower": unit}, "children": [{"name": "Look", "extends": look}]}


def effects():
    flame = 5 * [family.name for family in FAMILIES].index("Flame")
    return [
        {"prefabID": CHILL, "name": "Chilled", "duration": 1.5, "stats": {"speed": 0.75},
         "activeVisualEffect": "Effects/Chilled"},
        {"prefabID": SHOCK, "name": "Shocked", "duration": 0.3, "stun": True},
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
    return {"extends": "Creeps/Creep", "components": {"UnitCreep": unit}, "children": [look]}


def line_up(stage):
    """Kind, count, spacing and delay of each run of creeps. The delays of elites, of the common creeps behind them
    and of the boss are the ones that the spawner would give them."""
    size = min(12 + stage // 2, 26)
    spacing = round(min(28 / size, 1.6), 2)
    place = stage % 5

    def escort(elites, commons):
        return [("Elite", elites, 2.5, 5), ("Common", commons, spacing, 5 + 2.5 * elites)]

    if place == 1:
        return [("Common", size, spacing, 1)]
    if place == 2:
        return [("Common", size, spacing, 1), ("Swift", size // 3, 0.8, 12)]
    if place == 3:
        return escort(size // 6, size * 2 // 3)
    if place == 4:
        return escort(size // 8, size * 2 // 3) + [("Swift", size // 3, 0.8, 18)]
    guard = escort(size // 8, size // 2)
    return guard + [("Boss", 1, 1, round(guard[1][3] + spacing * guard[1][1], 2))]


def wave(stage):
    runs = line_up(stage)
    board = along(BOARD, stage)
    level = int(board)
    firepower = dps(level) * FAMILIES[level // 5].worth * (1 + board - level)

    # The creeps that come from any moment on must all fall before the last of them has walked the road. The
    # tightest such moment decides what they can weigh.
    creeps = [(delay + spacing * i, KINDS[name]) for name, count, spacing, delay in runs for i in range(count)]
    end = max(start + ROAD_LENGTH / kind.speed for start, kind in creeps)
    bearable = min((end - since) / sum(kind.hp for start, kind in creeps if start >= since) for since, _ in creeps)
    hp = rounded(firepower * bearable * along(PRESSURE, stage) * RHYTHM[(stage - 1) % 5])
    gold = round(200 * 1.05 ** stage * KILL_GOLD / sum(kind.gold for _, kind in creeps))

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


def write(path, value):
    (CONTENT / f"{path}.json").write_text(f"// Written by tools/content/battle.py.\n{layout(value)}\n")
    return path


def main():
    towers = [write(f"Units/Tower{level:02}", tower(level)) for level in range(LEVELS)]
    creeps = [write(f"Creeps/{name}{i}", creep(name, i)) for name, kind in KINDS.items() for i in range(kind.variants)]
    write("DB/TowerDB_v3", {"type": "Tower_DB", "towerList": towers})
    write("DB/CreepDB", {"type": "Creep_DB", "creepList": creeps})
    write("DB/EffectDB", {"type": "Effect_DB", "effectList": effects()})
    spawner = {"creepDB": "DB/CreepDB", "newWaveList": [wave(stage) for stage in range(1, 101)]}
    write("GamePlay/Waves", {"components": {"SpawnManager": spawner}})


if __name__ == "__main__":
    main()
