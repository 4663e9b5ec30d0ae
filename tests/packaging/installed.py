"""Installs the build under a scratch prefix and runs what was installed.

usage: installed.py BUILD_FOLDER

The desktop entry must name the installed program by its full path, with and without DESTDIR, and an installed game
whose content is gone must say which folder it needs rather than read the checkout it was built from.
"""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path


def install(build, prefix, staging):
    """Where the files landed: under `staging` (DESTDIR) when one is given."""
    environment = {key: value for key, value in os.environ.items() if key != "DESTDIR"}
    if staging:
        environment["DESTDIR"] = str(staging)
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], env=environment, check=True, capture_output=True)
    return Path(f"{staging}{prefix}") if staging else prefix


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
        for prefix, staging in [(scratch / "prefix", None), (Path("/opt/mergehold"), scratch / "staged")]:
            root = install(build, prefix, staging)
            if entry_program(root) != f'"{prefix}/bin/mergehold"':
                failures.append(f"installed under {prefix} (DESTDIR {staging}), the entry runs {entry_program(root)}")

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
