"""Runs tools/content/battle.py on a copy of the repository's content.

usage: battle_inputs.py SOURCE_FOLDER

The shipped content must be exactly what the generator writes. With one of its inputs gone or mistaken, it must say
what is wrong and leave every file as it was.
"""

import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def snapshot(content):
    return {file: (file.stat().st_mtime_ns, file.read_bytes()) for file in content.rglob("*") if file.is_file()}


GENERATOR = "tools/content/battle.py"


# Paths are within content/, but for the generator's own.
def remove(path):
    return lambda root: (root / "content" / path).unlink()


def edit(path, pattern, replacement):
    def change(root):
        file = root / (path if path == GENERATOR else f"content/{path}")
        text, count = re.subn(pattern, replacement, file.read_text())
        assert count, f"{pattern} is not in {path}"
        file.write_text(text)
    return change


# What is taken away or mistaken, and what the generator must then name.
GAPS = [
    (remove("Looks/Units/Unit29.json"), "Looks/Units/Unit29, named in Units/Tower29"),
    (remove("Shots/Sun.json"), "Shots/Sun, named in Units/Tower25"),
    (remove("Icons/Unit00.json"), "Icons/Unit00, named in Units/Tower00"),
    (remove("Looks/Creeps/Boss3.json"), "Looks/Creeps/Boss3, named in Creeps/Boss3"),
    (edit("Looks/Units/Unit07.json", r'"Muzzle\d"', '"Spout"'), "a Muzzle0 in Looks/Units/Unit07"),
    # Each list loses its last entry, so that these hold for any number of families.
    (edit("Units/Tower.json", r', "Sprites/UI/Star\d+"\]', "]"), "in the starSprites of Units/Tower, which lists"),
    (edit("GamePlay/Popups/StorePopup.json", r', "Sprites/UI/Star\d+"\]', "]"),
     "in the starIcons of GamePlay/Popups/StorePopup, which lists"),
    (edit("GamePlay/Popups/NewUnitPopup.json", r'"Sprites/UI/Star\d+", ("Sprites/UI/StarEmpty")', r"\1"),
     "in the starSpriteList of GamePlay/Popups/NewUnitPopup, which lists"),
    (edit("GamePlay/Popups/NewUnitCard.json", r'"Sprites/UI/Star\d+", ("Sprites/UI/StarEmpty")', r"\1"),
     "in the starSpriteList of GamePlay/Popups/NewUnitCard, which lists"),
    (edit("GamePlay/Popups/NewUnitCard.json", r'("Sprites/UI/Star\d+"), ("Sprites/UI/StarEmpty")', r"\2, \1"),
     "Sprites/UI/StarEmpty last in the starSpriteList of GamePlay/Popups/NewUnitCard"),
    (edit("Configuration/TowerInfo_v3.json", r',\s*\{[^{}]*\}(\s*\])', r"\1"),
     "in the towerList of Configuration/TowerInfo_v3, which has"),
    (edit("Configuration/TowerInfo_Default.json", r',\s*\{[^{}]*\}(\s*\])', r"\1"),
     "in the towerList of Configuration/TowerInfo_Default, which has"),
    (edit("Configuration/ShowcaseModels.json", r',\s*"Looks/Units/Unit\d+"(\s*\])', r"\1"),
     "in the models of Configuration/ShowcaseModels, which has"),
    (edit("GamePlay/Popups/StorePopup.json", r',\s*\{ "name": "StoreItem\d+"[^}]*\}(\s*\])', r"\1"),
     "in GamePlay/Popups/StorePopup, one for every level"),
    # A star in the place of the next, or two swapped, would show one family another's stars.
    (edit("Units/Tower.json", r'("Sprites/UI/Star\d+"), "Sprites/UI/Star\d+"\]', r"\1, \1]"),
     "in the starSprites of Units/Tower, which lists"),
    (edit("GamePlay/Popups/StorePopup.json", r'("Sprites/UI/Star0"), ("Sprites/UI/Star1")', r"\2, \1"),
     "in the starIcons of GamePlay/Popups/StorePopup, which lists Star1, Star0"),
    (edit("GamePlay/Popups/NewUnitPopup.json", r'("Sprites/UI/Star0"),', r'\1, "Sprites/UI/StarEmpty",'),
     "in the starSpriteList of GamePlay/Popups/NewUnitPopup, which lists Star0, StarEmpty, Star1"),
    # An icon, a name table's row or a showcase model of another unit shows that unit in this one's place.
    (edit("Icons/Unit25.json", r'"Looks/Units/Unit25"', '"Looks/Units/Unit20"'),
     "Looks/Units/Unit25 as the look of Icons/Unit25, which shows Looks/Units/Unit20"),
    (edit("Configuration/TowerInfo_Default.json", r'"Icons/Unit07"', '"Icons/Unit08"'),
     "Icons/Unit07 in row 7 of the towerList of Configuration/TowerInfo_Default, which names Icons/Unit08"),
    (edit("Configuration/ShowcaseModels.json", r'"Looks/Units/Unit11"', '"Looks/Units/Unit12"'),
     "Looks/Units/Unit11 in row 11 of the models of Configuration/ShowcaseModels, which names Looks/Units/Unit12"),
    # The generator's own tables: a creep that never arrives, and a kind that no table describes.
    (edit(GENERATOR, r'("Swift": Kind\(1, \d+, \d+, \d+), [\d.]+', r"\1, 0"),
     "a speed above 0 for the kind Swift in KINDS, which has 0"),
    (edit(GENERATOR, r'("Common": Kind\(0, \d+, \d+, \d+), [\d.]+', r"\1, -0.5"),
     "a speed above 0 for the kind Common in KINDS, which has -0.5"),
    (edit(GENERATOR, r'(?s)(\ndef line_up\(stage\):\n    """.*?"""\n)',
          r'\1    if stage == 42:\n        return [("Goblin", 8, 0.85, 1)]\n'),
     "a kind Goblin in KINDS, which line_up names for stage 42\n"),
]


def run(root):
    return subprocess.run([sys.executable, root / GENERATOR], capture_output=True, text=True)


def main(source):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        root = Path(scratch)
        (root / "tools/content").mkdir(parents=True)
        shutil.copy(source / GENERATOR, root / GENERATOR)
        content = root / "content"
        shutil.copytree(source / "content", content)

        shipped = snapshot(content)
        result = run(root)
        changed = [str(file.relative_to(content)) for file, (_, data) in shipped.items() if file.read_bytes() != data]
        if result.returncode:
            failures.append(f"battle.py refuses the shipped content: {result.stderr}")
        elif changed:
            failures.append(f"the shipped content is not what battle.py writes: {changed}")

        for take_away, named in GAPS:
            shutil.rmtree(content)
            shutil.copytree(source / "content", content)
            shutil.copy(source / GENERATOR, root / GENERATOR)
            take_away(root)
            before = snapshot(content)
            result = run(root)
            if result.returncode == 0 or "wrote nothing" not in result.stderr or named not in result.stderr:
                failures.append(f"to name {named!r} it answered {result.returncode}: {result.stderr or result.stdout}")
            if snapshot(content) != before:
                failures.append(f"to name {named!r} it still wrote files")

    print("\n".join(failures) or "battle.py checks its inputs")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
