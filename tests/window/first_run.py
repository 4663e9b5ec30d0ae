"""Plays the first run in the real window with real mouse events.

usage: xvfb-run first_run.py MERGEHOLD MERGEHOLD_PLAYTEST

The playtest tool says where the controls are. Every step then waits for its trace in the data folder, so a slow
machine only takes longer.
"""

import contextlib
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 540, 960
SIZE = ["--size", f"{WIDTH}x{HEIGHT}"]
PATIENCE = 90

REHEARSAL = """
pref dataCreatePlayerObscured string {{"testSegment": {segment}}}
launch
until overlay consent
where Consent.accept
tap Consent.accept
until overlay appOpen
where Ad.close
tap Ad.close
until scene GamePlay
wait 1
expect banner {banner}
where GameUI.startButton
tap GameUI.startButton
where GameUI.buyGoldTowerButton
where slot:0
where slot:1
"""


def locate_controls(playtest, segment):
    """Window points by target name."""
    lines = REHEARSAL.format(segment=segment, banner="top" if segment == 1331 else "bottom").strip().splitlines()
    run = subprocess.run([playtest, *SIZE, "/dev/stdin"], input="\n".join(lines), capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"the playtest tool answered {run.returncode}: {run.stderr.strip()}")
    answers = map(json.loads, run.stdout.splitlines())
    return {line.split()[1]: (at["x"], HEIGHT - at["y"]) for line, at in zip(lines, answers) if "x" in at}


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], stdout=subprocess.PIPE, text=True, check=True, timeout=PATIENCE).stdout


class Game:
    def __init__(self, process, folder):
        self.process, self.folder, self.controls = process, folder, {}
        self.window = self.wait_for("the window", self.find_window)

    def find_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                               stdout=subprocess.PIPE, text=True, timeout=PATIENCE)
        return next(iter(found.stdout.split()), None)

    def point_at(self, target):
        xdotool("mousemove", "--window", self.window, *self.controls[target])

    def click(self, target):
        self.point_at(target)
        xdotool("click", 1)

    def wait_for(self, what, condition, clicking=None):
        """What `condition` answers once it holds. With `clicking`, that control is clicked now and then, as it may
        not be there yet."""
        next_click = time.monotonic()
        deadline = next_click + PATIENCE
        while not (answer := condition()):
            if self.process.poll() is not None:
                sys.exit(f"waited in vain for {what}: the game has exited with {self.process.returncode}")
            if time.monotonic() > deadline:
                sys.exit(f"waited in vain for {what}")
            if clicking and time.monotonic() >= next_click:
                self.click(clicking)
                next_click += 2
            time.sleep(0.05)
        return answer

    def stored(self, key):
        address = f"file:{self.folder / 'preferences.db'}?mode=ro"
        with contextlib.suppress(sqlite3.OperationalError), contextlib.closing(sqlite3.connect(address, uri=True)) as store:
            for (value,) in store.execute("select value from preferences where key = ?", [key]):
                return value
        return None

    def record(self, member):
        return json.loads(self.stored("dataCreatePlayerObscured") or "{}").get(member)

    def reported(self, event):
        log = self.folder / "analytics.jsonl"
        return log.read_text().count(f'"{event}') if log.exists() else 0


def play(game, playtest):
    game.controls = locate_controls(playtest, 1330)
    # Near the start button's edge, so that a click too many does not reach the buy button that takes its place.
    x, y = game.controls["GameUI.startButton"]
    game.controls["GameUI.startButton"] = (x + 115, y)

    game.wait_for("consent", lambda: game.stored("user_consent") == 1, clicking="Consent.accept")
    game.wait_for("the app-open advert", lambda: game.reported("ad_oaa_impress"))
    game.wait_for("the battle's banner", lambda: game.reported("ad_bannner_"), clicking="Ad.close")
    game.wait_for("the start", lambda: game.reported("button_click_GameUI_StartButton"), clicking="GameUI.startButton")

    # The segment is drawn at random and moves the bars.
    game.controls = locate_controls(playtest, game.record("testSegment") or 0)
    for count in (1, 2):
        game.click("GameUI.buyGoldTowerButton")
        game.wait_for("a purchase", lambda: game.reported("button_click_GameUI_BuyTowerButton") == count)

    game.point_at("slot:1")
    xdotool("mousedown", 1)
    game.wait_for("the tutorial's end", lambda: game.record("isPassTutorial"))
    game.point_at("slot:0")
    xdotool("mouseup", 1)
    game.wait_for("the merge", lambda: game.record("slots") == [{"towerLevel": 1, "slotIndex": 0}])


def main(program, playtest):
    with tempfile.TemporaryDirectory() as scratch:
        folder, errors = Path(scratch) / "data", Path(scratch) / "errors.txt"
        environment = {**os.environ, "SDL_VIDEODRIVER": "x11", "XDG_CONFIG_HOME": scratch, "ALSOFT_DRIVERS": "null"}
        # What the game says comes before what went wrong here, which may well follow from it.
        with errors.open("w") as log, subprocess.Popen([program, *SIZE, "--data-dir", folder], env=environment,
                                                       stderr=log) as process:
            try:
                play(Game(process, folder), playtest)
            finally:
                process.terminate()
                process.wait()
                sys.stderr.write(errors.read_text())
    return process.returncode


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
