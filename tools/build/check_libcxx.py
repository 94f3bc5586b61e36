#!/usr/bin/python3
"""Checks that clang++-14 with libc++ compiles the program's sources (engine/, src/, app/, server/),
for the platforms whose standard library is libc++ (the browser build's, Android's NDK).

Each command of a build's compile_commands.json is run again with clang++-14 -stdlib=libc++
-fsyntax-only: the same flags and files, nothing written. Exit status 1 when one fails.

Run: /usr/bin/python3 tools/build/check_libcxx.py BUILD_FOLDER [JOBS [COVERED_FOLDER]]
With COVERED_FOLDER, the sources that its compile_commands.json compiles are left out: the browser
build (build-web/game) compiles most of them against emscripten's libc++ already.
"""
import concurrent.futures
import json
import shlex
import subprocess
import sys
from pathlib import Path

CHECKED_FOLDERS = ("engine", "src", "app", "server")
COMPILER = ["clang++-14", "-stdlib=libc++", "-fsyntax-only"]


def SyntaxCommand(entry):
    """The entry's compile command for clang++-14 with libc++, checking syntax only."""
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    # Drop a launcher (ccache) and the compiler, then the output and dependency-file options.
    while words and not words[0].endswith(("c++", "g++", "clang++")):
        words.pop(0)
    words.pop(0)
    kept = []
    skip = False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif word not in ("-c", "-MD", "-MMD"):
            kept.append(word)
    return COMPILER + kept


def Check(entry):
    run = subprocess.run(SyntaxCommand(entry), cwd=entry["directory"], capture_output=True, text=True)
    return entry["file"], run.returncode, run.stderr


def CompiledFiles(build):
    """The entries of the build's compile_commands.json, with their files as absolute paths."""
    commands = build / "compile_commands.json"
    if not commands.exists():
        sys.exit(f"{commands} is missing: configure the build first")
    entries = json.loads(commands.read_text())
    for entry in entries:
        entry["file"] = str((Path(entry["directory"]) / entry["file"]).resolve())
    return entries


def main():
    if len(sys.argv) not in (2, 3, 4):
        sys.exit(__doc__)
    build, jobs = Path(sys.argv[1]), int(sys.argv[2]) if len(sys.argv) >= 3 else 2
    covered = {e["file"] for e in CompiledFiles(Path(sys.argv[3]))} if len(sys.argv) == 4 else set()
    root = Path(__file__).resolve().parents[2]
    entries = [e for e in CompiledFiles(build)
               if Path(e["file"]).is_relative_to(root) and Path(e["file"]).relative_to(root).parts[0] in CHECKED_FOLDERS
               and e["file"].endswith(".cpp") and e["file"] not in covered]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for file, code, errors in pool.map(Check, entries):
            if code != 0:
                failed += 1
                print(f"== {file}\n{errors}", end="")
    print(f"libc++ check: {len(entries) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
