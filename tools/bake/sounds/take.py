"""A raw recording, and the running of the programs that make one."""

import subprocess
from array import array
from dataclasses import dataclass

RATE = 44100
CHANNELS = 2
# How sox is told about headerless samples.
RAW = ["-t", "f32", "-r", str(RATE), "-c", str(CHANNELS)]


@dataclass
class Take:
    samples: array  # Floats, left and right in turn.
    level: float = 0  # Decibels above the standard loudness.
    loop_seconds: float = 0  # Zero for a sound that plays once.


def sample_count(seconds):
    return round(seconds * RATE) * CHANNELS


def run(command, feed=b""):
    """Returns what the program prints, or raises ValueError with its complaint."""
    result = subprocess.run(command, input=feed, capture_output=True, check=False)
    if result.returncode != 0:
        complaint = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise ValueError(f"{command[0]}: {complaint}")
    return result.stdout


def sox(effects, samples=None):
    """Sends the samples, or else silence to synthesise on, through a chain of effects."""
    source = ["-r", str(RATE), "-c", "1", "-n"] if samples is None else [*RAW, "-"]
    feed = b"" if samples is None else samples.tobytes()
    # -R makes noise the same on every build.
    return array("f", run(["sox", "-R", "-V1", *source, *RAW, "-", *effects], feed))


def mix_into(total, samples):
    total.extend([0.0] * (len(samples) - len(total)))
    for index, sample in enumerate(samples):
        total[index] += sample
