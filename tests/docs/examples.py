"""Runs the examples of a page of the docs as they are written.

usage: examples.py SOURCE_FOLDER PROGRAMS_FOLDER PAGE [--list]

Each fenced block marked `playtest` is a script for mergehold-playtest, run as the scenarios are; a block that holds a
`launch` and is not marked so fails. Each command line, in a block marked `sh`, in a block indented by four spaces or
between backticks in the text, is either run (`RUN`) or left out with the reason (`LEFT_OUT`), and one that is neither
fails: a command may write into the checkout, so none runs unseen. So does an entry that outlives its command line.
`--list` only names them.

The examples of a page run in page order, the blocks first, in a folder of their own with the built programs first on
the PATH. A relative program is the checkout's, the tools are pointed at the programs under test, and what an example
keeps under /tmp goes to that folder instead, so that nothing lands in the checkout and runs side by side keep apart.
"""

import os
import re
import shlex
import subprocess
import sys
import tempfile
import textwrap
import time
from pathlib import Path

OUTSIDE_PROGRAMS = {"cmake", "ctest", "ffmpeg", "git", "rm", "time"}
PATIENCE = 300

RUN = {
    "README.md": ["mergehold --help", "mergehold-bench --benchmark_filter=Crowd",
                  "mergehold-bench --benchmark_filter=BusyFrame"],
    "docs/adding.md": ["mergehold-preview -o family.png Looks/Units/Unit2"],
    "docs/architecture.md": ["tools/check-layers"],
    "docs/art.md": ["mergehold-preview -o sheet.png Looks/Units Models/World/Keep Sprites/UI/Coin"],
    "docs/balance.md": ["tools/balance --stages"],
    "docs/motion.md": [
        "tools/loudness --keep /tmp/loud",
        "ffmpeg -hide_banner -nostats -ss 1.133 -t 45 -i /tmp/loud/mix.wav -af ebur128=peak=true:framelog=verbose "
        "-f null -",
        "ffmpeg -v error -ss 1.133 -t 45 -i /tmp/loud/mix.wav -af "
        "ebur128=metadata=1,ametadata=print:key=lavfi.r128.M:file=/tmp/loud/momentary.txt -f null -",
    ],
}
WINDOW = "opens the game in a real window"
THE_CHECKS = "builds and runs every test, this one among them"
LEFT_OUT = {
    "README.md": {
        "./play": WINDOW,
        "./play --set consent.required=false --set ads.available=false": WINDOW,
        "./check": THE_CHECKS,
        "JOBS=4 ./check": THE_CHECKS,
        "PRESET=asan ./check": THE_CHECKS,
        "rm -rf build; time CCACHE_DISABLE=1 ./check": THE_CHECKS,
        ".ci/run": THE_CHECKS,
        "time CCACHE_DISABLE=1 .ci/run": THE_CHECKS,
        "tools/lint": "checks the formatting of the whole checkout, which is a step of CI rather than a test",
        "tools/lint --tidy": "runs clang-tidy on every source, for minutes",
        "tools/measure": "opens the real window and takes several minutes",
        "tools/measure --window-only": "opens the real window and takes several minutes",
        "tools/measure --check": "window.measured-screens runs it",
        "mergehold --report-state": WINDOW,
        "tools/balance": "plays twenty whole games on four cores; scenario.whole-game plays one",
        "tools/screenshots": "renews the pictures in the checkout",
        "mergehold-soak killed 1000 8": "takes minutes at full length; soak.killed runs a few rounds",
        "mergehold-soak damaged 10000 8": "takes minutes at full length; soak.damaged runs a few rounds",
        "build/asan/bin/mergehold-soak mashed 120 8": "needs the sanitizers' build and takes hours; soak.mashed runs a few "
                                                      "rounds",
        "cmake --install build/release --prefix DIR": "DIR stands for a folder of the reader's; packaging.installed "
                                                      "installs",
    },
    "docs/adding.md": {
        "./check": THE_CHECKS,
        "tools/balance": "plays twenty whole games on four cores; scenario.whole-game plays one",
        "tools/screenshots": "renews the pictures in the checkout",
        "tools/content/battle.py": "rewrites the battle's content in the checkout; tools.battle runs it on a copy",
        "tools/content/ui_sprites.py": "rewrites the sprites in the checkout",
        "git diff content/GamePlay/Waves.json": "shows what the step before it changed in the checkout",
        "level_flow-tests": "a program of tests, which ctest runs test by test",
        "mergehold-preview -o family.png Looks/Units/Unit3": "draws the family that the page adds, which is not shipped; "
                                                             "the command after it draws one that is",
    },
    "docs/art.md": {
        "tools/screenshots": "renews the pictures in the checkout",
        "mergehold-bench --benchmark_filter=BusyFrame": "docs.README runs it",
    },
    "docs/balance.md": {
        "tools/balance": "plays twenty whole games on four cores; scenario.whole-game plays one",
        "tools/content/battle.py": "rewrites the battle's content in the checkout; tools.battle runs it on a copy",
        "level_flow-tests": "a program of tests, which ctest runs test by test",
        "tools/balance --seeds $(seq 200)": "plays 800 whole games, for about an hour",
    },
    "docs/playtest.md": {
        "mergehold --report-state": WINDOW,
        "tools/measure": "opens the real window and takes several minutes; window.measured-screens runs its check",
    },
    "docs/motion.md": {
        "tools/loudness": "makes the takes of `tools/loudness --keep /tmp/loud`, which runs",
        "mergehold-playtest --record FILE": "FILE stands for a file of the reader's; ProgramsTest and sound.loudness "
                                            "record",
        "ffmpeg -v error -ss 1.133 -t 45 -i /tmp/loud/mix.wav -lavfi "
        "showspectrumpic=s=1200x500:legend=1:scale=log:fscale=log /tmp/loud/spectrum.png":
            "ffmpeg takes most of a minute to draw the spectrogram; the commands before it read the same recording",
    },
}
# The option that points a tool at the programs under test, rather than at those of the release build.
PROGRAMS_OPTION = {
    "tools/balance": lambda programs: ["--playtest", str(programs / "mergehold-playtest")],
    "tools/loudness": lambda programs: ["--programs", str(programs)],
}

FENCE = re.compile(r"^```(\w*)\n(.*?)^```[ \t]*$", re.MULTILINE | re.DOTALL)
# A block indented by four spaces after a blank line, under a paragraph or heading rather than in a list, whose lines
# are read as a shell block's. A list item's own indented lines are its text.
INDENTED = re.compile(r"(?:\A|^(?![ \t]|[-*+] |\d+\. ).*\n)[ \t]*\n"
                      r"((?:(?: {4}|\t)[ \t]*\S.*\n|[ \t]*\n)*(?: {4}|\t).*$)", re.MULTILINE)
SPAN = re.compile(r"`([^`]+)`")
ASSIGNMENT = re.compile(r"\w+=\S*")
# A program of a build other than the one under test.
BUILT = re.compile(r"build/\w+/bin/(.+)")


def examples(text):
    """Yields (kind, example) in page order, the blocks first; kind is "playtest", "unmarked" or "sh"."""
    # A fence keeps its lines, blank, so that what is indented inside it is not read again.
    unfenced = FENCE.sub(lambda match: "\n" * match.group(0).count("\n"), text)
    blocks = [(match.start(), *match.groups()) for match in FENCE.finditer(text)]
    blocks += [(match.start(1), "sh", textwrap.dedent(match.group(1))) for match in INDENTED.finditer(unfenced)]
    for _, kind, body in sorted(blocks):
        if kind == "playtest":
            yield kind, body
        elif re.search(r"^launch$", body, re.MULTILINE):
            yield "unmarked", body
        elif kind == "sh":
            for line in command_lines(body):
                yield kind, line
    # The line before an indented block is the paragraph's, and stays.
    plain = INDENTED.sub(lambda match: match.group(0)[:match.start(1) - match.start()], unfenced)
    for match in SPAN.finditer(plain):
        yield "sh", " ".join(match.group(1).split())


def command_lines(block):
    """The commands of a shell block: after a `$ ` prompt where it has one (the rest is output), else every line, with
    continued lines joined and comments dropped."""
    lines = block.replace("\\\n", " ").splitlines()
    if any(line.startswith("$ ") for line in lines):
        lines = [line[2:] for line in lines if line.startswith("$ ")]
    commands = [line.split(" #")[0] for line in lines if not line.startswith("#")]
    return [" ".join(command.split()) for command in commands if command.strip()]


def program_word(words):
    """Where the program is named, after any assignments of the environment."""
    return next((at for at, word in enumerate(words) if not ASSIGNMENT.fullmatch(word)), len(words))


def is_command(line, source, programs):
    words = line.split()
    at = program_word(words)
    if at == len(words):
        return False
    first = words[at]
    built = BUILT.fullmatch(first)
    if first in OUTSIDE_PROGRAMS or (programs / (built.group(1) if built else first)).is_file():
        return True
    program = source / first
    return "/" in first and program.is_file() and os.access(program, os.X_OK)


def run_command(line, source, programs, folder):
    words = line.replace("/tmp/", f"{folder}/").split(" ")
    at = program_word(words)
    program = words[at]
    if program in PROGRAMS_OPTION:
        words += PROGRAMS_OPTION[program](programs)
    if "/" in program and not program.startswith("/"):
        words[at] = shlex.quote(str(source / program))
    return subprocess.run(["bash", "-c", " ".join(words)], cwd=folder, env=environment(programs), capture_output=True,
                          text=True, timeout=PATIENCE)


def run_script(script, programs, folder):
    (folder / "example.playtest").write_text(script)
    return subprocess.run([programs / "mergehold-playtest", "example.playtest"], cwd=folder, env=environment(programs),
                          capture_output=True, text=True, timeout=PATIENCE)


def environment(programs):
    return {**os.environ, "PATH": f"{programs}{os.pathsep}{os.environ['PATH']}"}


def main():
    source, programs = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    page, listing = sys.argv[3], "--list" in sys.argv[4:]
    run, left_out = RUN.get(page, []), LEFT_OUT.get(page, {})
    faults, seen, ran = [], set(), 0
    with tempfile.TemporaryDirectory() as folder:
        for kind, text in examples((source / page).read_text()):
            if kind == "unmarked":
                faults.append(f"a script that is not marked playtest, and so is not run:\n{text}")
                continue
            if kind == "sh":
                if not is_command(text, source, programs) or text in seen:
                    continue
                seen.add(text)
                if text in left_out:
                    if listing:
                        print(f"left out: {text}: {left_out[text]}")
                    continue
                if text not in run:
                    faults.append(f"{page}: a command line that is neither run nor left out: {text}")
                    continue
            print(text if kind == "sh" else "a playtest script", flush=True)
            if listing:
                continue
            began = time.monotonic()
            if kind == "playtest":
                outcome = run_script(text, programs, Path(folder))
            else:
                outcome = run_command(text, source, programs, Path(folder))
            print(f"  {time.monotonic() - began:.1f} s", flush=True)
            ran += 1
            errors = re.findall(r"^error: .*", outcome.stderr, re.MULTILINE) if kind == "playtest" else []
            if outcome.returncode != 0 or errors:
                said = "\n".join((outcome.stdout + outcome.stderr).strip().splitlines()[-5:])
                faults.append(f"{page}: {text.strip()}\nexits with {outcome.returncode}:\n{said}")
    faults += [f"{page} no longer holds this command line: {line}" for line in [*run, *left_out] if line not in seen]
    for fault in faults:
        print(fault, file=sys.stderr)
    if not listing:
        print(f"{page}: {ran} examples run, {len(left_out)} command lines left out")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
