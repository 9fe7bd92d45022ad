"""Cooks a recipe: layers of synthesised sound and voice, mixed and sent through sox effects."""

from array import array

from . import master, voice
from .take import Take, mix_into, sample_count, sox

# Each layer is made this much quieter, so that neither its filters nor the mix clip.
HEADROOM = 0.1
# How far the end of a loop is blended into its beginning.
OVERLAP_SECONDS = 0.25
GENERATOR_WORDS = 3


def synth_layer(words):
    """`synth SECONDS WAVE [FREQUENCY]`, then effects, all in sox's own words."""
    if len(words) < GENERATOR_WORDS:
        raise ValueError("synth needs a length and a wave")
    split = GENERATOR_WORDS if words[2].endswith("noise") else GENERATOR_WORDS + 1
    return sox([*words[:split], "vol", str(HEADROOM), *words[split:]])


def voice_layer(words):
    """`voice SECONDS PITCHES VOWELS`, then effects."""
    _, seconds, pitches, vowels, *effects = words
    sung = voice.sing(float(seconds), [float(pitch) for pitch in pitches.split(",")], vowels)
    return sox(["vol", str(HEADROOM), *effects], sung)


def follow(words, take):
    match words:
        case ["synth", *_]:
            mix_into(take.samples, synth_layer(words))
        case ["voice", _, _, _, *_]:
            mix_into(take.samples, voice_layer(words))
        case ["all", *effects]:
            take.samples = sox(effects, take.samples)
        case ["level", decibels]:
            take.level = float(decibels)
        case ["loop", seconds]:
            take.loop_seconds = float(seconds)
        case _:
            raise ValueError(f"cannot follow '{' '.join(words)}'")


def overlap_ends(take):
    size = sample_count(take.loop_seconds) + sample_count(OVERLAP_SECONDS)
    if len(take.samples) < size:
        raise ValueError(f"the layers must last {OVERLAP_SECONDS} s longer than the loop")
    take.samples = take.samples[:size]
    master.fade_ends(take.samples, OVERLAP_SECONDS, OVERLAP_SECONDS)


def render(text, _scratch):
    take = Take(array("f"))
    for number, line in enumerate(text.splitlines(), 1):
        words = line.partition("#")[0].split()
        try:
            if words:
                follow(words, take)
        except ValueError as error:
            raise ValueError(f"line {number}: {error}") from error
    if take.loop_seconds:
        overlap_ends(take)
    return [take]
