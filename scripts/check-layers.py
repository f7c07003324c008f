#!/usr/bin/env python3
"""Checks the include lines of the library's sources against the layer order.

A file may include files of its own layer and of the layers below it, never above; the
layers of one rank are peers and do not include one another. Inside a layer, a folder that
lies below its neighbours (the box road below the receiving screens) includes none of them.
No header may reach itself through its includes. Prints every offending line and exits 1
when there is one.

usage: check-layers.py SOURCE_ROOT   (the src/ folder)
"""
import os
import re
import sys

# Bottom to top. Directories sharing a rank are peers.
LAYERS = [
    ("platform",),
    ("plant",),
    ("core",),
    ("framework",),
    ("devices",),
    ("receiving",),
    ("printing", "boletos", "services"),
    ("library",),
]

# Folders inside a layer and the neighbour folders above them that they never include: the box
# road is shared by the receiving screens and knows none of them.
BELOW = {
    "receiving/box": ("receiving/list", "receiving/detail", "receiving/stock_return"),
}

RANK = {name: rank for rank, names in enumerate(LAYERS) for name in names}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".cpp", ".c")


def layer_of(path):
    return path.split("/", 1)[0]


def read_includes(root):
    includes = {}
    for folder, _, names in os.walk(root):
        for name in sorted(names):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, root).replace(os.sep, "/")
            found = []
            with open(full, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if match:
                        found.append((number, match.group(1)))
            includes[rel] = found
    return includes


def layer_faults(includes):
    faults = []
    for path, lines in sorted(includes.items()):
        own = layer_of(path)
        if own not in RANK:
            faults.append(f"{path}: the folder '{own}' has no place in the layer order")
            continue
        for number, target in lines:
            if target not in includes:
                continue  # a header of the platform or of a dependency
            other = layer_of(target)
            if other == own:
                continue
            if RANK.get(other, len(LAYERS)) > RANK[own]:
                faults.append(f"{path}:{number}: includes '{target}' of the layer above ('{other}' over '{own}')")
            elif RANK[other] == RANK[own]:
                faults.append(f"{path}:{number}: includes '{target}' of the peer layer '{other}'")
    return faults


def folder_of(path, folders):
    return next((folder for folder in folders if path.startswith(folder + "/")), None)


def folder_faults(includes):
    faults = []
    for path, lines in sorted(includes.items()):
        own = folder_of(path, BELOW)
        if own is None:
            continue
        for number, target in lines:
            above = folder_of(target, BELOW[own])
            if target in includes and above is not None:
                faults.append(f"{path}:{number}: includes '{target}' of '{above}' above '{own}'")
    return faults


def cycle_faults(includes):
    graph = {path: [t for _, t in lines if t in includes] for path, lines in includes.items()}
    faults = []
    state = {}  # 1 on the current path, 2 done
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for target in graph[node]:
            if state.get(target) == 1:
                cycle = stack[stack.index(target):] + [target]
                faults.append("include cycle: " + " -> ".join(cycle))
            elif target not in state:
                visit(target)
        stack.pop()
        state[node] = 2

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in state:
            visit(node)
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    includes = read_includes(sys.argv[1])
    faults = layer_faults(includes) + folder_faults(includes) + cycle_faults(includes)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
