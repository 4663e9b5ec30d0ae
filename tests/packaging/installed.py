"""Installs the build under a scratch prefix and runs what was installed.

usage: installed.py BUILD_FOLDER

The desktop entry must name the installed program by its full path, with and without DESTDIR, from a relative prefix
and from one with characters that an entry escapes, and an installed game whose content is gone must say which folder
it needs rather than read the checkout it was built from.
"""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


# What a character stands for after a backslash in a string value.
STRING_ESCAPES = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}


def install(build, prefix, staging, folder):
    """Where the files landed: under `staging` (DESTDIR) when one is given."""
    environment = {key: value for key, value in os.environ.items() if key != "DESTDIR"}
    if staging:
        environment["DESTDIR"] = str(staging)
    subprocess.run(["cmake", "--install", build.resolve(), "--prefix", prefix], cwd=folder, env=environment, check=True,
                   capture_output=True)
    return Path(f"{staging}{prefix}") if staging else folder / prefix


def unescape_string(value):
    text, rest = "", iter(value)
    for character in rest:
        text += STRING_ESCAPES[next(rest, "")] if character == "\\" else character
    return text


def exec_arguments(value):
    """The arguments of an `Exec` value as a launcher reads them. Raises a KeyError at what it would refuse."""
    arguments, argument, quoted = [], None, False
    rest = iter(unescape_string(value))
    for character in rest:
        if character == '"':
            quoted, argument = not quoted, argument or ""
        elif character == " " and not quoted:
            arguments += [] if argument is None else [argument]
            argument = None
        else:
            if character == "%":
                character = {"%": "%"}[next(rest, "")]
            elif character == "\\" and quoted:
                character = {each: each for each in '"`$\\'}[next(rest, "")]
            argument = (argument or "") + character
    return arguments + ([] if argument is None else [argument])


def entry_program(root):
    lines = (root / "share/applications/mergehold.desktop").read_text().splitlines()
    return next(line for line in lines if line.startswith("Exec=")).removeprefix("Exec=")


def run_game(program, home):
    environment = {"PATH": os.environ["PATH"], "HOME": str(home)}
    return subprocess.run([program], env=environment, capture_output=True, text=True, timeout=60)


def main(build):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        scratch = Path(scratch)
        # cmake installs nothing under a folder with a backslash in its name.
        odd = 'odd $HOME "quoted" `date` 100% a;b'
        for prefix, staging in [(scratch / "prefix", None), (Path("/opt/mergehold"), scratch / "staged"),
                                (Path("relative"), None), (scratch / odd, None)]:
            root = install(build, prefix, staging, scratch)
            program = (prefix if staging else scratch / prefix) / "bin/mergehold"
            try:
                runs = exec_arguments(entry_program(root))
            except KeyError as error:
                runs = f"nothing, for it cannot read {error}"
            if runs != [str(program)] or not (root / "bin/mergehold").is_file():
                failures.append(f"installed under {prefix} (DESTDIR {staging}), the entry runs {runs}")

        root = scratch / "prefix"
        shutil.rmtree(root / "share/mergehold/content")
        result = run_game(root / "bin/mergehold", scratch)
        needed = f"needs the folder {root}/share/mergehold/content"
        if result.returncode != 1 or needed not in result.stderr:
            failures.append(f"without its content the installed game answered {result.returncode}: {result.stderr}")

    print("\n".join(failures) or "the installed game runs its own content from its own path")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
