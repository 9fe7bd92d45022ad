#!/usr/bin/env python3
"""Bakes the text sources of a content folder into the files that the game loads.

    bake.py CONTENT OUT

Only what has changed is baked, on all cores, and the output of a deleted source is removed.
A baker is a module with `bake(source, target)`: `target` is the output path without an extension,
and the paths written are returned. It raises ValueError for a fault in the source.
"""

import importlib
import json
import os
import re
import sys
import zlib

# A source's extension, and the package or module beside this file that bakes it.
BAKERS = {
    ".svg": "pictures",
    ".abc": "sounds",
    ".sox": "sounds",
}

LEDGER = "ledger.json"
BORROWED_FILE = re.compile(rb'href="([^"#]+)')
TOOL_FOLDER = os.path.dirname(os.path.abspath(__file__))


def files_below(folder):
    for parent, _, names in os.walk(folder):
        for name in names:
            yield os.path.join(parent, name)


def checksum(paths):
    total = 0
    for path in sorted(paths):
        with open(path, "rb") as file:
            total = zlib.crc32(file.read(), total)
    return total


def baker_version(baker):
    """Changes with the baker's code, so that its output is made anew."""
    stem = os.path.join(TOOL_FOLDER, baker)
    if os.path.isdir(stem):
        return checksum(path for path in files_below(stem) if path.endswith(".py"))
    return checksum([stem + ".py"])


def with_borrowed_files(path):
    """The source, and those of the files that it borrows from that exist."""
    with open(path, "rb") as file:
        names = set(BORROWED_FILE.findall(file.read()))
    borrowed = [os.path.join(os.path.dirname(path), os.fsdecode(name)) for name in names]
    return [path, *filter(os.path.isfile, borrowed)]


def stamp_sources(content):
    """Maps each source, relative to `content`, to a value that changes when it must be baked."""
    versions = {extension: baker_version(baker) for extension, baker in BAKERS.items()}
    stamps = {}
    for path in files_below(content):
        extension = os.path.splitext(path)[1]
        if extension in BAKERS:
            stamp = [checksum(with_borrowed_files(path)), versions[extension]]
            stamps[os.path.relpath(path, content)] = stamp
    return stamps


def read_ledger(out):
    try:
        with open(os.path.join(out, LEDGER), encoding="utf-8") as file:
            return json.load(file)
    except (OSError, ValueError):
        return {}


def write_ledger(out, ledger):
    path = os.path.join(out, LEDGER)
    with open(path + ".new", "w", encoding="utf-8") as file:
        json.dump(ledger, file)
    os.replace(path + ".new", path)


def drop_stale(out, ledger, stamps):
    """Forgets and removes whatever was baked from a source that has since changed or gone."""
    for source, entry in list(ledger.items()):
        outputs = [os.path.join(out, output) for output in entry["outputs"]]
        present = [path for path in outputs if os.path.exists(path)]
        if entry["stamp"] != stamps.get(source) or present != outputs:
            for path in present:
                os.remove(path)
            del ledger[source]


def bake_one(content, out, source):
    address, extension = os.path.splitext(source)
    target = os.path.join(out, address)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    baker = importlib.import_module(BAKERS[extension])
    written = baker.bake(os.path.join(content, source), target)
    return [os.path.relpath(path, out) for path in written]


def bake_all(content, out, stamps, ledger):
    """Bakes the sources that the ledger lacks, enters them, and returns how many failed."""
    # Imported here, as it takes longer than a whole run with nothing to bake.
    from concurrent.futures import ProcessPoolExecutor

    sources = [source for source in stamps if source not in ledger]
    sources.sort(key=lambda source: -os.path.getsize(os.path.join(content, source)))
    failures = 0
    with ProcessPoolExecutor(min(len(sources), os.cpu_count())) as pool:
        jobs = {source: pool.submit(bake_one, content, out, source) for source in sources}
        for source, job in jobs.items():
            try:
                ledger[source] = {"stamp": stamps[source], "outputs": job.result()}
            except (ValueError, OSError) as error:
                print(f"{os.path.join(content, source)}: error: {error}", file=sys.stderr)
                failures += 1
    return failures


def main(arguments):
    if len(arguments) != 2 or not os.path.isdir(arguments[0]):
        print("usage: bake.py CONTENT OUT", file=sys.stderr)
        return 2
    content, out = arguments
    os.makedirs(out, exist_ok=True)
    stamps = stamp_sources(content)
    ledger = read_ledger(out)
    drop_stale(out, ledger, stamps)
    failures = 0
    try:
        if len(ledger) < len(stamps):
            failures = bake_all(content, out, stamps, ledger)
    finally:
        write_ledger(out, ledger)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    sys.exit(main(sys.argv[1:]))
