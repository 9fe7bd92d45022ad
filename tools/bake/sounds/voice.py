"""A small cartoon voice: one syllable that glides through pitches and vowels."""

import math
from array import array

from .take import CHANNELS, RATE

# The resonances of a child-sized mouth, in hertz. "m" is a hum.
VOWELS = {
    "a": (1000, 1500, 3200),
    "e": (620, 2300, 3300),
    "i": (400, 2900, 3600),
    "o": (580, 980, 3000),
    "u": (400, 800, 2800),
    "m": (260, 300, 1300),
}
RESONANCE_STRENGTHS = (1, 0.7, 0.25)
RESONANCE_WIDTH = 130
HIGHEST_HARMONIC = 5000
VIBRATO_RATE = 6.5
VIBRATO_DEPTH = 0.012
ATTACK_SECONDS = 0.02
RELEASE_SHARE = 0.35
# The mouth's shape is worked out once for this many samples.
BLOCK = 16


def glide(values, progress):
    """Moves smoothly through evenly spaced values as progress runs from 0 to 1."""
    place = progress * (len(values) - 1)
    start, end = values[math.floor(place)], values[math.ceil(place)]
    return start + (end - start) * (1 - math.cos(math.pi * (place % 1))) / 2


def harmonic_strengths(pitch, resonances):
    strengths = []
    for harmonic in range(1, max(1, int(HIGHEST_HARMONIC / pitch)) + 1):
        response = sum(
            strength / math.hypot(1, (harmonic * pitch - centre) / RESONANCE_WIDTH)
            for centre, strength in zip(resonances, RESONANCE_STRENGTHS)
        )
        rolloff = max(0, 1 - harmonic * pitch / HIGHEST_HARMONIC)
        strengths.append(response * rolloff / math.sqrt(harmonic))
    total = sum(strengths) or 1
    return [strength / total for strength in strengths]


def sing(seconds, pitches, vowels):
    if not set(vowels) <= set(VOWELS) or not all(0 < pitch < HIGHEST_HARMONIC for pitch in pitches):
        raise ValueError(f"a voice sings '{''.join(VOWELS)}' below {HIGHEST_HARMONIC} Hz")
    tracks = list(zip(*(VOWELS[vowel] for vowel in vowels)))
    samples = array("f")
    phase = 0
    for start in range(0, int(seconds * RATE), BLOCK):
        time = start / RATE
        progress = time / seconds
        vibrato = 1 + VIBRATO_DEPTH * math.sin(math.tau * VIBRATO_RATE * time)
        pitch = glide(pitches, progress) * vibrato
        strengths = harmonic_strengths(pitch, [glide(track, progress) for track in tracks])
        swell = min(1, time / ATTACK_SECONDS, (1 - progress) / RELEASE_SHARE)
        for _ in range(BLOCK):
            phase += math.tau * pitch / RATE
            wave = sum(strength * math.sin(n * phase) for n, strength in enumerate(strengths, 1))
            samples.extend([wave * swell] * CHANNELS)
    return samples
