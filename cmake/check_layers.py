"""Fails when a folder of src/ includes one that comes after it, or its features include each other
in a circle. Usage: check_layers.py SRC LAYER..."""

import graphlib
import re
import sys
from collections import defaultdict
from pathlib import Path

INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def includes(source):
    """Yields each including file with the file that it includes, both as paths below `source`."""
    for path in sorted(source.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            for included in INCLUDE.findall(path.read_text()):
                yield path.relative_to(source), Path(included)


def feature(path):
    """The first two folders, or the file itself where it lies directly in a layer."""
    return "/".join(path.with_suffix("").parts[:2])


def problems(source, layers):
    uses = defaultdict(dict)
    for path, included in includes(source):
        if included.parts[0] not in layers:
            yield f'{path}: "{included}" is not a path from src/'
        elif layers.index(included.parts[0]) > layers.index(path.parts[0]):
            yield f'{path}: {path.parts[0]} may not include "{included}"'
        elif feature(path) != feature(included):
            uses[feature(path)][feature(included)] = f"{path} includes {included}"
    try:
        graphlib.TopologicalSorter(uses).prepare()
    except graphlib.CycleError as error:
        circle = error.args[1]
        steps = [uses[user][used] for used, user in zip(circle, circle[1:])]
        yield "features include each other in a circle:\n  " + "\n  ".join(steps)


if __name__ == "__main__":
    sys.exit("\n".join(problems(Path(sys.argv[1]), sys.argv[2:])) or 0)
