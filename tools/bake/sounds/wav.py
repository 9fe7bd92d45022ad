"""Writes the one kind of WAV file that the game plays: 16-bit stereo at 44.1 kHz."""

import os
import struct
from array import array

from .take import CHANNELS, RATE

PCM = 1
BITS = 16
FULL_SCALE = 32767
FRAME_BYTES = CHANNELS * BITS // 8
MIDDLE_C = 60


def chunk(name, body):
    return name + struct.pack("<I", len(body)) + body


def loop_chunk(frames):
    """A sampler chunk with one endless loop over the whole sound."""
    header = struct.pack("<9I", 0, 0, 10**9 // RATE, MIDDLE_C, 0, 0, 0, 1, 0)
    return chunk(b"smpl", header + struct.pack("<6I", 0, 0, 0, frames - 1, 0, 0))


def write(path, samples, loops):
    pcm = array("h", (round(sample * FULL_SCALE) for sample in samples))
    layout = struct.pack("<HHIIHH", PCM, CHANNELS, RATE, RATE * FRAME_BYTES, FRAME_BYTES, BITS)
    body = b"WAVE" + chunk(b"fmt ", layout)
    if loops:
        body += loop_chunk(len(pcm) // CHANNELS)
    body += chunk(b"data", pcm.tobytes())
    # A running game may have the old file mapped, so it is replaced and never overwritten.
    with open(path + ".new", "wb") as file:
        file.write(chunk(b"RIFF", body))
    os.replace(path + ".new", path)
