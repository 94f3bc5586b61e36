#!/usr/bin/python3
"""Refuses an include that the build's declared dependencies do not allow.

The build writes its targets (each with its sources and the project libraries it links) to a JSON
file; this script reads every source and header of engine/, src/, app/ and server/ and checks each
`#include "folder/..."` against that graph and the layers:
  - engine/ includes nothing from src/, app/ or server/;
  - src/ includes nothing from app/;
  - outside server/, only server/EmbeddedServer.h is included;
  - a file includes only headers of its own target or of a target it links directly.
A header belongs to the target that builds the sources of its folder (the nearest such folder up).

Run: /usr/bin/python3 tools/build/check_includes.py GRAPH.json SOURCE_ROOT [STAMP]
Each refused include is printed as "file:line: ..." and the exit status is 1.
"""
import json
import re
import sys
from pathlib import Path

CHECKED_FOLDERS = ("engine", "src", "app", "server")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

# Includes that run against the layers today and are being moved; each names where and why.
# "from" is a file or folder prefix, "to" a header or folder prefix.
KNOWN_EXCEPTIONS = [
]


def Layer(path):
    return path.split("/", 1)[0]


def LayerRefusal(source, header):
    """Why the folders' layering forbids `source` including `header`, or None."""
    source_layer, header_layer = Layer(source), Layer(header)
    if source_layer == "engine" and header_layer in ("src", "app", "server"):
        return "engine/ includes nothing from " + header_layer + "/"
    if source_layer == "src" and header_layer == "app":
        return "src/ includes nothing from app/"
    if source_layer != "server" and header_layer == "server" and header != "server/EmbeddedServer.h":
        return "outside server/ only server/EmbeddedServer.h is included"
    return None


def IsKnownException(source, header):
    return any(source.startswith(e["from"]) and header.startswith(e["to"]) for e in KNOWN_EXCEPTIONS)


class Graph:
    def __init__(self, targets, root):
        self.deps = {}
        self.fileOwner = {}
        self.folderOwner = {}
        for name, target in sorted(targets.items()):
            self.deps[name] = set(target["deps"])
            for source in target["sources"]:
                relative = Relative(source, root)
                if relative is None:
                    continue
                self.fileOwner[relative] = name
                folder = str(Path(relative).parent)
                # A library, not a program made of a few files beside it, owns a shared folder.
                if folder not in self.folderOwner or target["library"]:
                    self.folderOwner[folder] = name

    def Owner(self, path):
        if path in self.fileOwner:
            return self.fileOwner[path]
        folder = Path(path).parent
        while str(folder) != ".":
            if str(folder) in self.folderOwner:
                return self.folderOwner[str(folder)]
            folder = folder.parent
        return None


def Relative(path, root):
    try:
        return (root / path).resolve().relative_to(root).as_posix()
    except ValueError:
        return None  # generated in the build folder


def Refusals(graph, root):
    refusals = []
    for folder in CHECKED_FOLDERS:
        for file in sorted((root / folder).rglob("*")):
            if file.suffix not in (".h", ".hpp", ".cpp") or not file.is_file():
                continue
            source = file.relative_to(root).as_posix()
            owner = graph.Owner(source)
            for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or Layer(match.group(1)) not in CHECKED_FOLDERS:
                    continue
                header = match.group(1)
                if IsKnownException(source, header):
                    continue
                where = f"{source}:{number}: includes \"{header}\": "
                refusal = LayerRefusal(source, header)
                if refusal:
                    refusals.append(where + refusal)
                    continue
                header_owner = graph.Owner(header)
                if owner is None or header_owner is None or header_owner == owner:
                    continue
                if header_owner not in graph.deps.get(owner, set()):
                    refusals.append(where + f"{owner} does not depend on {header_owner}; "
                                    f"add {header_owner} to {owner}'s DEPS or drop the include")
    return refusals


def main(argv):
    if len(argv) not in (3, 4):
        print(__doc__.strip().splitlines()[-2], file=sys.stderr)
        return 2
    root = Path(argv[2]).resolve()
    graph = Graph(json.loads(Path(argv[1]).read_text(encoding="utf-8")), root)
    refusals = Refusals(graph, root)
    for refusal in refusals:
        print(refusal, file=sys.stderr)
    if refusals:
        print(f"{len(refusals)} include(s) refused by the declared dependencies", file=sys.stderr)
        return 1
    if len(argv) == 4:
        Path(argv[3]).touch()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
