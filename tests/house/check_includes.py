#!/usr/bin/python3
"""The house's floors: no room of the core includes a room above it, a front
end, or Qt, no step of the method includes its driver, and inside a room the
files include one another without a cycle (a file and its header count as
one), so that each room reads top-down too.

    tests/house/check_includes.py SOURCE_DIR

Each room also links only downward (cmake/EidesignHelpers.cmake), which makes
a call upward a link error; this check catches what links without a call,
such as a type or an inline function of a higher room.
"""

import pathlib
import re
import sys

# A room may include its own floor and every floor below it.
FLOORS = {
    "tables": 0,
    "numerics": 0,
    "text": 1,
    "fields": 2,
    "design": 3,
    "json": 3,
    "files": 4,
    "form": 4,
    "wound": 4,
    "estimates": 5,
    "rectifier": 6,
    "checks": 7,
    "studies": 8,
    "calibration": 9,
    "session": 10,
    "report": 11,
}
FRONT_ENDS = {"ui", "cli", "web", "bench", "tests", "fuzz"}
INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^>"]+)[>"]', re.M)


def cycles(root):
    """The include cycles inside each room, a file and its header as one unit."""
    faults = []
    for room in FLOORS:
        edges = {}
        for source in sorted((root / room).glob("*.[ch]*")):
            unit = source.stem
            for _, name in INCLUDE.findall(source.read_text(encoding="utf-8")):
                parts = name.split("/")
                if len(parts) == 2 and parts[0] == room:
                    other = pathlib.Path(parts[1]).stem
                    if other != unit:
                        edges.setdefault(unit, set()).add(other)
        state = {}

        def visit(unit, path):
            state[unit] = "open"
            for other in sorted(edges.get(unit, ())):
                if state.get(other) == "open":
                    loop = path[path.index(other):] + [other]
                    faults.append(f"{room}/: an include cycle, " + " -> ".join(loop))
                elif other not in state:
                    visit(other, path + [other])
            state[unit] = "done"

        for unit in sorted(edges):
            if unit not in state:
                visit(unit, [unit])
    return faults


def main():
    root = pathlib.Path(sys.argv[1])
    faults = []
    for room, floor in FLOORS.items():
        for source in sorted((root / room).glob("*.[ch]*")):
            for kind, name in INCLUDE.findall(source.read_text(encoding="utf-8")):
                top = name.split("/")[0]
                where = f"{source.relative_to(root)} includes {name}"
                if kind == "<" and re.match(r"Q[A-Za-z]+$", top):
                    faults.append(f"{where}: the core knows nothing of Qt")
                elif top in FRONT_ENDS:
                    faults.append(f"{where}: a front end, above every room")
                elif top in FLOORS and FLOORS[top] > floor:
                    faults.append(f"{where}: {top}/ is a floor above {room}/")
                elif (room == "design" and name == "design/calculation.h"
                      and source.stem != "calculation"):
                    faults.append(f"{where}: a step of the method includes its driver")
    faults += cycles(root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
