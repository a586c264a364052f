#!/usr/bin/env python3
"""The include direction of the source folders.

Reads every #include line of the source folders (Classes/*, Classes/system/base,
Classes/scenes/*, engine/*, app, tools) and fails when a folder includes a
folder it may not: one above it, or a sibling it does not stand on. The
allowed direction is written once, in LAYERS below. Also checks that SDL
headers are included only in engine/backend/sdl, that every quoted include
resolves to a file of the tree, and that every folder with sources has a row.

usage: check_layering.py [ROOT]      check the tree at ROOT (default: this repo)
       check_layering.py --self-test check that the checker catches wrong trees
Exit status: 0 clean, 1 violations found (one line each on stdout).
"""

import os
import re
import shutil
import sys
import tempfile

# Each folder and the folders it may include directly; what those may include
# is allowed too. A file belongs to the deepest folder of the table that holds
# it (engine/core/actions is engine/core; Classes/system/base is its own row).
LAYERS = {
    "engine/platform": [],
    "engine/core": ["engine/platform"],
    "engine/render": ["engine/core"],
    "engine/backend/null": ["engine/render"],
    "engine/backend/sdl": ["engine/render"],
    "engine/backend/sdl/audio": ["engine/platform"],
    "engine/shell": ["engine/render"],
    "engine/backend/sdl/window": ["engine/shell", "engine/backend/sdl"],
    "engine/backend/driver": ["engine/backend/null", "engine/backend/sdl"],
    "Classes/ael": ["engine/platform"],
    "Classes/system/base": ["Classes/ael"],
    "Classes/Game": ["Classes/system/base"],
    "Classes/system": ["Classes/Game"],
    "Classes/uikit": ["Classes/system", "engine/render"],
    "Classes/scenes/common": ["Classes/uikit"],
    "Classes/scenes/game": ["Classes/scenes/common"],
    "Classes/scenes/lobby": ["Classes/scenes/common"],
    "Classes/scenes/title": ["Classes/scenes/common"],
    "app": ["Classes/scenes/game", "Classes/scenes/lobby", "Classes/scenes/title",
            "engine/backend/sdl/window", "engine/backend/sdl/audio"],
    # The demo scene and the test-only program that runs the program around it.
    "app/demo": ["app"],
    "tools": ["Classes/system"],
}

# The folders read (with everything below them).
SOURCE_ROOTS = ["Classes", "engine", "app", "tools"]
# Include roots besides the including file's own folder (see the CMake
# targets' include directories).
INCLUDE_ROOTS = ["", "Classes"]
# The only folder (with its subfolders) that may include SDL.
SDL_FOLDER = "engine/backend/sdl"

SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL_RE = re.compile(r"^(SDL2/)?SDL[_.A-Za-z0-9]*\.h$")


def closure(layers):
    """folder -> every folder it may include (itself included)."""
    out = {}

    def reach(f, seen):
        for g in layers.get(f, []):
            if g not in seen:
                seen.add(g)
                reach(g, seen)
        return seen

    for f in layers:
        out[f] = reach(f, {f})
    return out


def folder_of(path, layers):
    """The deepest table folder holding `path` (relative, '/'-separated)."""
    best = None
    for f in layers:
        if path == f or path.startswith(f + "/"):
            if best is None or len(f) > len(best):
                best = f
    return best


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def sources(root):
    for top in SOURCE_ROOTS:
        base = os.path.join(root, top)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_EXT):
                    full = os.path.join(dirpath, name)
                    yield os.path.relpath(full, root).replace(os.sep, "/")


def resolve(root, rel, inc):
    here = os.path.dirname(rel)
    for base in [here] + INCLUDE_ROOTS:
        cand = os.path.normpath(os.path.join(base, inc)).replace(os.sep, "/")
        if not cand.startswith("..") and os.path.isfile(os.path.join(root, cand)):
            return cand
    return None


def check(root, layers=LAYERS):
    """A list of violation lines; empty when the tree is clean."""
    allowed = closure(layers)
    problems = []
    missing_rows = set()
    for rel in sources(root):
        mine = folder_of(rel, layers)
        if mine is None:
            d = os.path.dirname(rel)
            if d not in missing_rows:
                missing_rows.add(d)
                problems.append(f"{d}: folder has no row in the layering table")
            continue
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            for n, line in enumerate(f, 1):
                m = INCLUDE_RE.match(line)
                if not m:
                    continue
                quote, inc = m.group(1), m.group(2).strip()
                where = f"{rel}:{n}"
                if SDL_RE.match(inc):
                    if not under(rel, SDL_FOLDER):
                        problems.append(f"{where}: only {SDL_FOLDER} may include SDL ({inc})")
                    continue
                if quote == "<":
                    continue  # system and library headers
                target = resolve(root, rel, inc)
                if target is None:
                    problems.append(f'{where}: "{inc}" is no file of the tree')
                    continue
                theirs = folder_of(target, layers)
                if theirs is None or theirs == mine:
                    continue
                if theirs not in allowed[mine]:
                    problems.append(f'{where}: {mine} may not include {theirs} ("{inc}")')
    return problems


# ---------------------------------------------------------------- self-test

def check_tree(files):
    """check() on a made-up tree of {path: text}, removed afterwards."""
    root = tempfile.mkdtemp(prefix="qvlayers")
    try:
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        return check(root)
    finally:
        shutil.rmtree(root, ignore_errors=True)


# A small clean tree; each case adds or replaces one file and names the
# words its one violation line must hold.
CLEAN = {
    "engine/platform/Log.h": "#pragma once\n#include <string>\n",
    "engine/core/Node.h": '#include "engine/platform/Log.h"\n',
    "engine/backend/sdl/SdlRenderer.cpp": "#include <SDL.h>\n#include \"engine/core/Node.h\"\n",
    "Classes/ael/AEXml.h": '#include "engine/platform/Log.h"\n',
    "Classes/system/base/EventSystem.h": '#include "ael/AEXml.h"\n',
    "Classes/Game/Game.cpp": '#include "system/base/EventSystem.h"\n#include "Game.h"\n',
    "Classes/Game/Game.h": '#include "ael/AEXml.h"\n',
    "Classes/system/GameManager.h": '#include "Game/Game.h"\n',
    "app/main.cpp": '#include "system/GameManager.h"\n#include "engine/core/Node.h"\n',
}

CASES = [
    ("rules engine includes a manager above it",
     {"Classes/Game/Game.cpp": '#include "system/GameManager.h"\n'}, ["Classes/Game may not include Classes/system"]),
    ("lower services include the rules engine",
     {"Classes/system/base/Clock.cpp": '#include "Game/Game.h"\n'}, ["Classes/system/base may not include Classes/Game"]),
    ("engine includes the game",
     {"engine/core/Scene.cpp": '#include "Classes/ael/AEXml.h"\n'}, ["engine/core may not include Classes/ael"]),
    ("core includes drawing",
     {"engine/render/Sprite.h": '#include "engine/core/Node.h"\n',
      "engine/core/Director.cpp": '#include "engine/render/Sprite.h"\n'}, ["engine/core may not include engine/render"]),
    ("SDL outside its backend",
     {"engine/core/Input.cpp": "#include <SDL2/SDL_events.h>\n"}, ["only engine/backend/sdl may include SDL"]),
    ("SDL in the game, quoted",
     {"Classes/uikit/Touch.cpp": '#include "SDL.h"\n'}, ["only engine/backend/sdl may include SDL"]),
    ("an include that is no file",
     {"Classes/Game/Rule.cpp": '#include "Game/Missing.h"\n'}, ['"Game/Missing.h" is no file']),
    ("a folder without a row",
     {"engine/extra/Thing.cpp": '#include "engine/core/Node.h"\n'}, ["engine/extra: folder has no row"]),
    ("sibling screens",
     {"Classes/scenes/game/Table.h": "#pragma once\n",
      "Classes/scenes/lobby/Lobby.cpp": '#include "scenes/game/Table.h"\n'},
     ["Classes/scenes/lobby may not include Classes/scenes/game"]),
]


def self_test():
    failures = []
    clean = check_tree(CLEAN)
    if clean:
        failures.append(f"clean tree reported: {clean}")
    for name, extra, words in CASES:
        files = dict(CLEAN)
        files.update(extra)
        found = check_tree(files)
        if len(found) != 1 or not all(w in found[0] for w in words):
            failures.append(f"{name}: expected one line with {words}, got {found}")
    # Indirect use along the table is allowed: app -> system -> Game -> base.
    files = dict(CLEAN)
    files["app/Wiring.cpp"] = '#include "system/base/EventSystem.h"\n#include "ael/AEXml.h"\n'
    found = check_tree(files)
    if found:
        failures.append(f"allowed indirect includes reported: {found}")
    for f in failures:
        print("self-test:", f)
    print(f"self-test: {len(CASES) + 2 - len(failures)} of {len(CASES) + 2} cases as expected")
    return 1 if failures else 0


def main(argv):
    if len(argv) > 1 and argv[1] == "--self-test":
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
    problems = check(root)
    for p in problems:
        print(p)
    if not problems:
        print(f"layering: {sum(1 for _ in sources(root))} files, every include points down the layers")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
