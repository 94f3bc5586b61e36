#!/usr/bin/python3
"""The include check refuses includes planted against the layers or the declared dependencies."""
import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "build" / "check_includes.py"

# A small tree: two engine libraries (render uses core), a game library over render, the app,
# and the backend with its one public header.
TARGETS = {
    "engine_core": {"sources": ["engine/core/Object.cpp"], "deps": [], "library": True},
    "engine_render": {"sources": ["engine/render/Sprite.cpp"], "deps": ["engine_core"], "library": True},
    "bt_game": {"sources": ["src/game/Game.cpp"], "deps": ["engine_render", "bt_server"], "library": True},
    "bt_app": {"sources": ["app/Application.cpp"], "deps": ["bt_game"], "library": True},
    "bt_server": {"sources": ["server/backend/Server.cpp", "server/EmbeddedServer.h"], "deps": [], "library": True},
}
HEADERS = ["engine/core/Object.h", "engine/render/Sprite.h", "src/game/Game.h", "app/Application.h",
           "server/backend/Server.h", "server/EmbeddedServer.h"]

# (file, header it includes, the words the refusal must hold, or None when the include is allowed)
CASES = [
    ("engine/render/Sprite.cpp", "engine/core/Object.h", None),
    ("src/game/Game.cpp", "engine/render/Sprite.h", None),
    ("src/game/Game.cpp", "server/EmbeddedServer.h", None),
    ("engine/core/Object.cpp", "engine/render/Sprite.h", "engine_core does not depend on engine_render"),
    ("src/game/Game.cpp", "engine/core/Object.h", "bt_game does not depend on engine_core"),
    ("engine/render/Sprite.h", "src/game/Game.h", "engine/ includes nothing from src/"),
    ("src/game/Game.h", "app/Application.h", "src/ includes nothing from app/"),
    ("app/Application.cpp", "server/backend/Server.h", "outside server/ only server/EmbeddedServer.h"),
]


def RunCheck(planted_file, planted_header):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        for target in TARGETS.values():
            for source in target["sources"]:
                (root / source).parent.mkdir(parents=True, exist_ok=True)
                (root / source).write_text("// nothing included\n")
        for header in HEADERS:
            (root / header).write_text("#pragma once\n")
        (root / planted_file).write_text(f'#pragma once\n\n#include "{planted_header}"\n')
        graph = root / "graph.json"
        graph.write_text(json.dumps(TARGETS))
        stamp = root / "stamp"
        result = subprocess.run([sys.executable, str(CHECK), str(graph), str(root), str(stamp)],
                                capture_output=True, text=True, check=False)
        return result.returncode, result.stderr, stamp.exists()


class IncludeCheckTest(unittest.TestCase):
    def test_each_planted_include(self):
        for planted_file, planted_header, refusal in CASES:
            with self.subTest(file=planted_file, header=planted_header):
                status, errors, stamped = RunCheck(planted_file, planted_header)
                if refusal is None:
                    self.assertEqual((status, errors, stamped), (0, "", True))
                else:
                    self.assertEqual(status, 1)
                    self.assertFalse(stamped)
                    self.assertIn(f'{planted_file}:3: includes "{planted_header}"', errors)
                    self.assertIn(refusal, errors)


if __name__ == "__main__":
    unittest.main()
