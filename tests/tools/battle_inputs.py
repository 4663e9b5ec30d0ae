"""Runs tools/content/battle.py on a copy of the repository's content.

usage: battle_inputs.py SOURCE_FOLDER

The shipped content must be exactly what the generator writes. With one of its inputs gone, it must say what is
missing and leave every file as it was.
"""

import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def snapshot(content):
    return {file: (file.stat().st_mtime_ns, file.read_bytes()) for file in content.rglob("*") if file.is_file()}


def remove(path):
    return lambda content: (content / path).unlink()


def edit(path, pattern, replacement):
    def change(content):
        file = content / path
        text, count = re.subn(pattern, replacement, file.read_text())
        assert count, f"{pattern} is not in {path}"
        file.write_text(text)
    return change


# What is taken away, and what the generator must then name.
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
]


def run(root):
    return subprocess.run([sys.executable, root / "tools/content/battle.py"], capture_output=True, text=True)


def main(source):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        root = Path(scratch)
        (root / "tools/content").mkdir(parents=True)
        shutil.copy(source / "tools/content/battle.py", root / "tools/content")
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
            take_away(content)
            before = snapshot(content)
            result = run(root)
            if result.returncode == 0 or "wrote nothing" not in result.stderr or named not in result.stderr:
                failures.append(f"without {named!r} it answered {result.returncode}: {result.stderr or result.stdout}")
            if snapshot(content) != before:
                failures.append(f"without {named!r} it still wrote files")

    print("\n".join(failures) or "battle.py checks its inputs")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
