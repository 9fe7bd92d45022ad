"""Runs clang-tidy on the sources of src/ and tools/. Usage: tidy.py BUILD_FOLDER

A source that has passed is not looked at again until it, a header of the project that it includes,
or the list of checks changes."""

import functools
import hashlib
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

INCLUDE_ROOTS = (Path("src"), Path("tools"))
PASSED = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "trekko-tidy"


@functools.cache
def included_by(path):
    names = re.findall(r'^#include "([^"]+)"', path.read_text(), re.MULTILINE)
    return [root / name for name in names for root in INCLUDE_ROOTS if (root / name).exists()]


def fingerprint(source):
    files = [source, Path(".clang-tidy")]
    for path in files:
        files.extend(header for header in included_by(path) if header not in files)
    return hashlib.sha256(b"".join(path.read_bytes() for path in files)).hexdigest()


def passes(source):
    mark = PASSED / fingerprint(source)
    if mark.exists():
        return True
    command = ["clang-tidy-19", "--quiet", "-p", sys.argv[1], source]
    result = subprocess.run(command, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        print(result.stdout or result.stderr, flush=True)
        return False
    mark.touch()
    return True


if __name__ == "__main__":
    PASSED.mkdir(parents=True, exist_ok=True)
    sources = sorted(path for root in INCLUDE_ROOTS for path in root.rglob("*.cpp"))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        sys.exit(0 if all(list(pool.map(passes, sources))) else 1)
