#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when an #include runs up the layers of the source tree.

Every folder under src/ has a layer; a file may include files of its own
folder and of folders in lower layers. Folders in one layer may include each
other one way, never in a circle. Nothing under src/ includes the tests'
helpers, and nothing in the core includes Qt.

Usage: include_layers.py [SOURCE_ROOT]   (default: the checkout this file is in)
Prints every offending include as FILE:LINE: message and exits 1, else 0.
"""
import os
import re
import sys

# Higher layers use lower ones. Keep in step with the layer picture of the
# design notes.
LAYERS = {
    # The editor's rooms: the shell assembles the commands and views, which
    # use the pages and dialogs, which edit the document.
    "app": 11.9,
    "app/commands": 11.8, "app/docks": 11.8, "app/download": 11.8, "app/export": 11.8,
    "app/import": 11.8, "app/simulate": 11.8,
    "app/views": 11.7,
    "app/dialogs": 11.6,
    "app/pages": 11.5,
    "app/binder": 11.45,
    "app/files": 11.4,
    "app/document": 11.3,
    "app/ask": 11.2, "app/widgets": 11.2,
    "cli": 11, "panel": 11,
    "render": 10, "language": 10,
    "core/find": 9.5,
    "core/forms": 9, "core/check": 9, "core/modbus": 9,
    "core/workspace": 8, "core/download": 8,
    "core/image": 7, "core/link": 7, "core/serial": 7, "core/simulator": 7, "core/legacy": 7,
    "core/project": 6,
    "core/components": 5,
    "core/datafiles": 4,
    "core/archive": 3, "core/protocol": 3, "core/text": 3, "core/files": 3, "core": 3,
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path):
    """The layer folder of a path relative to src/ ('core/image/X.h' -> 'core/image', 'app/pages/X.h' -> 'app/pages')."""
    parts = path.split("/")
    if parts[0] in ("core", "app") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def find_cycles(edges):
    """Folders of one layer that include each other in a circle."""
    cycles = []
    state = {}

    def visit(node, stack):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                cycles.append(stack[stack.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt, stack)
        stack.pop()
        state[node] = 2

    for node in sorted(edges):
        if node not in state:
            visit(node, [])
    return cycles


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    src = os.path.join(root, "src")
    problems = []
    same_layer = {}
    for dirpath, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            full = os.path.join(dirpath, name)
            rel = os.path.relpath(full, src)
            here = folder_of(rel)
            if here not in LAYERS:
                problems.append(f"{full}:1: folder {here} has no layer; add it to {__file__}")
                continue
            with open(full, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    quote, target = m.groups()
                    if quote == "<":
                        if here.startswith("core") and re.match(r"Q[A-Za-z]", target):
                            problems.append(f"{full}:{number}: the core includes Qt ({target})")
                        continue
                    if target.startswith("support/"):
                        problems.append(f"{full}:{number}: {target} is a helper of the tests")
                        continue
                    there = folder_of(target)
                    if there not in LAYERS or there == here:
                        continue  # generated files, files of the same folder
                    if LAYERS[there] > LAYERS[here]:
                        problems.append(f"{full}:{number}: {here} includes {target}, which is in a higher layer ({there})")
                    elif LAYERS[there] == LAYERS[here]:
                        same_layer.setdefault(here, set()).add(there)
    for cycle in find_cycles(same_layer):
        problems.append(f"{src}: folders include each other in a circle: {' -> '.join(cycle)}")
    for p in problems:
        print(p)
    if problems:
        print(f"include layers: {len(problems)} include(s) run the wrong way", file=sys.stderr)
        return 1
    print("include layers: every include runs down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
