#!/usr/bin/env python3
"""Kills the game at random moments of play, as a dying battery would.

After every kill the game must start again, reach the main menu, and have all the progress that was
more than a second old. The monkey plays; its journal tells what the progress was, frame by frame.
"""

import argparse
import json
import random
import signal
import subprocess
import sys
import tempfile
import time

FRAMES_PER_SECOND = 60
MOST_FRAMES = 90 * FRAMES_PER_SECOND
# Many kills wait for one kind of progress and come soon after, when it is on its way to the disk.
SHARE_AFTER_PROGRESS = 0.5
KINDS_OF_PROGRESS = ["vehicle", "colours", "coins"]
MOST_FRAMES_WAITED = 300 * FRAMES_PER_SECOND
MOST_FRAMES_AFTER_PROGRESS = 75
MOST_SECONDS_AFTER_LINE = 0.1


class Fault(Exception):
    """The game has not survived."""


def play_and_kill(program, folder, dice, at_menu=False):
    """Returns the journal of one launch."""
    command = [program, "--minutes", "600", "--journal", "--data-dir", folder]
    command += ["--seed", str(dice.randrange(1_000_000))]
    frames_left = 0 if at_menu else dice.randrange(MOST_FRAMES)
    awaited = None
    if dice.random() < SHARE_AFTER_PROGRESS and not at_menu:
        frames_left, awaited = MOST_FRAMES_WAITED, dice.choice(KINDS_OF_PROGRESS)
    frames_after_progress = dice.randrange(MOST_FRAMES_AFTER_PROGRESS)

    journal = []
    deadline = None
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as game:
        try:
            for line in game.stdout:
                entry = json.loads(line)
                if "frame" not in entry:
                    break
                journal.append(entry)
                if deadline is None and entry["scene"] == "MainMenu":
                    deadline = entry["frame"] + frames_left
                if deadline is None:
                    continue
                if awaited and entry["progress"][awaited] != journal[0]["progress"][awaited]:
                    deadline = min(deadline, entry["frame"] + frames_after_progress)
                if entry["frame"] >= deadline:
                    time.sleep(dice.uniform(0, MOST_SECONDS_AFTER_LINE))
                    break
        finally:
            game.kill()
        journal += [json.loads(line) for line in game.stdout if line.endswith("\n")]
    if game.returncode != -signal.SIGKILL or deadline is None or journal[-1]["frame"] < deadline:
        raise Fault(f"{' '.join(command)} ended by itself")
    return journal


def acceptable_progress(journal):
    """The progress of a second before the end, and all that came after."""
    limit = journal[-1]["frame"] - FRAMES_PER_SECOND
    old = [entry for entry in journal if entry["frame"] <= limit] or journal[:1]
    return [entry["progress"] for entry in journal if entry["frame"] >= old[-1]["frame"]]


def run(program, kills, dice):
    with tempfile.TemporaryDirectory(prefix="trekko-kill-") as folder:
        before = play_and_kill(program, folder, dice)
        with_progress = 0
        for kill in range(1, kills + 1):
            after = play_and_kill(program, folder, dice, at_menu=kill == kills)
            restored = after[0]["progress"]
            if restored not in acceptable_progress(before):
                raise Fault(f"kill {kill}: it had {before[-1]}, and starts with {restored}")
            with_progress += before[0]["progress"] != before[-1]["progress"]
            before = after
    print(f"Survived {kills} kills, {with_progress} after new progress. It ends with {restored}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the path of trekko-monkey")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    try:
        run(options.program, options.kills, random.Random(options.seed))
    except Fault as fault:
        sys.exit(f"kill_test: {fault}")


if __name__ == "__main__":
    main()
