#!/usr/bin/env python3
"""Checks the include lines of the library's sources against the layer order.

A file may include files of its own layer and of the layers below it, never above; the
layers of one rank are peers and do not include one another. Inside a layer, a folder that
lies below its neighbours (the box road below the receiving screens) includes none of them.
No header may reach itself through its includes. Prints every offending line and exits 1
when there is one.

The library's published headers (include/Z41907_QX55210/ beside the source root) sit in the
same layer tree: a source includes one by its path below that folder, as "platform/data/Query.h",
and the published headers include each other as "Z41907_QX55210/platform/data/Query.h".

With --host, checks a host program's folder instead: it may include its own files, the public
header, the published headers and the platform's (Qt, the C++ library), never a source of the
library's insides nor a test's.

usage: check-layers.py SOURCE_ROOT          (the src/ folder)
       check-layers.py --host HOST_FOLDER    (host/)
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
ANY_INCLUDE = re.compile(r'^\s*#\s*include\s+["<]([^">]+)[">]')
PUBLISHED = "Z41907_QX55210"
SOURCE_SUFFIXES = (".h", ".cpp", ".c")


def layer_of(path):
    return path.split("/", 1)[0]


def read_includes(root, pattern=INCLUDE, strip_published=True):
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
                    match = pattern.match(line)
                    if match:
                        target = match.group(1)
                        if strip_published and target.startswith(PUBLISHED + "/"):
                            target = target[len(PUBLISHED) + 1:]
                        found.append((number, target))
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


def published_root(source_root):
    return os.path.join(os.path.dirname(os.path.abspath(source_root)), "include", PUBLISHED)


def host_faults(folder, source_root):
    """The includes of a host's files that reach past the public and published headers."""
    own = read_includes(folder, ANY_INCLUDE, strip_published=False)
    insides = read_includes(source_root)
    published = published_root(source_root)
    faults = []
    for path, lines in sorted(own.items()):
        for number, target in lines:
            if target in own or target == PUBLISHED + ".h":
                continue
            if target.startswith(PUBLISHED + "/"):
                if not os.path.isfile(os.path.join(published, target[len(PUBLISHED) + 1:])):
                    faults.append(f"{path}:{number}: includes '{target}', which is not a published header")
                continue
            top = target.split("/", 1)[0]
            if target in insides or top in RANK or top in ("src", "tests", "support"):
                faults.append(f"{path}:{number}: includes '{target}' of the library's insides or its tests")
    return faults


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--host":
        host = sys.argv[2]
        source = os.path.join(os.path.dirname(os.path.abspath(host)), "src")
        faults = host_faults(host, source)
        for fault in faults:
            print(fault)
        return 1 if faults else 0
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    includes = read_includes(sys.argv[1])
    published = published_root(sys.argv[1])
    if os.path.isdir(published):
        includes.update(read_includes(published))
    faults = layer_faults(includes) + folder_faults(includes) + cycle_faults(includes)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
