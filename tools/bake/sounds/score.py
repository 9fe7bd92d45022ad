"""Plays the tunes of an ABC score on General MIDI instruments."""

import os
import re
from array import array
from fractions import Fraction

from .take import RATE, Take, run, sample_count, sox

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
# Low enough that a full band never clips before it is levelled.
SYNTH_GAIN = "0.3"
ROOM = "highpass 45 treble -3 7000 pad 0 1 reverb 35 60 55 80 8 -3".split()
MUSIC_LEVEL = -8
# The synthesiser lets the last notes ring for about this long; anything beyond is more bars.
LONGEST_TAIL_SECONDS = 8


def field(tune, pattern):
    match = re.search(rf"^{pattern}\s*(\S+)", tune, re.MULTILINE)
    return match and match[1]


def loop_seconds(tune):
    bars = field(tune, "%%loop")
    if not bars:
        return 0
    meter, tempo = field(tune, "M:"), field(tune, "Q:")
    if not meter or "=" not in (tempo or ""):
        raise ValueError("a loop needs a meter and a tempo, such as M:4/4 and Q:1/4=120")
    beat, beats_per_minute = tempo.split("=")
    return float(int(bars) * Fraction(meter) / Fraction(beat) * 60 / int(beats_per_minute))


def write_midi(text, number, scratch):
    score, midi = os.path.join(scratch, "score.abc"), os.path.join(scratch, "tune.mid")
    with open(score, "w", encoding="utf-8") as file:
        file.write(text)
    report = run(["abc2midi", score, number, "-o", midi]).decode(errors="replace")
    # A bar of the wrong length is only a warning, but it puts the voices out of step.
    faults = [line for line in report.splitlines() if line.startswith(("Error", "Warning"))]
    if faults:
        raise ValueError(faults[0])
    return midi


def perform(midi, scratch):
    recording = os.path.join(scratch, "tune.raw")
    dry = ["-R", "0", "-C", "0", "-g", SYNTH_GAIN]
    output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", recording]
    run(["fluidsynth", "-niq", *dry, *output, SOUND_FONT, midi])
    with open(recording, "rb") as file:
        return sox(ROOM, array("f", file.read()))


def render_tune(text, tune, scratch):
    samples = perform(write_midi(text, field(tune, "X:"), scratch), scratch)
    seconds = loop_seconds(tune)
    if not seconds:
        return Take(samples, float(field(tune, "%%level") or 0))
    if not 0 <= len(samples) - sample_count(seconds) <= sample_count(LONGEST_TAIL_SECONDS):
        raise ValueError("%%loop is not the number of bars that the tune has")
    return Take(samples, float(field(tune, "%%level") or MUSIC_LEVEL), seconds)


def render(text, scratch):
    tunes = re.split(r"^(?=X:)", text, flags=re.MULTILINE)[1:]
    if not tunes:
        raise ValueError("the score has no tune; one begins with X:1")
    return [render_tune(text, tune, scratch) for tune in tunes]
