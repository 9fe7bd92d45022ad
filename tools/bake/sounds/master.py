"""Gives every sound clean ends or a closed loop, and the game's standard loudness."""

import math
import operator

from .take import CHANNELS, mix_into, sample_count

# Loudness is the RMS level of the loudest stretch, in decibels below full scale.
STANDARD_LOUDNESS = -15
EFFECT_STRETCH_SECONDS = 0.1
LOOP_STRETCH_SECONDS = 4
PEAK_CEILING = -4
# A tail this far under the peak is cut off.
SILENCE = -50
FADE_IN_SECONDS = 0.003
FADE_OUT_SECONDS = 0.03


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return max(max(samples), -min(samples))


def loudest_rms(samples, seconds):
    size = sample_count(seconds)
    starts = range(0, max(1, len(samples) - size // 2), size // 2)
    stretches = (samples[start : start + size] for start in starts)
    energy = max(sum(map(operator.mul, stretch, stretch)) for stretch in stretches)
    return math.sqrt(energy / min(size, len(samples)))


def fade_ends(samples, in_seconds, out_seconds):
    rise = min(sample_count(in_seconds), len(samples))
    for index in range(rise):
        samples[index] *= (index - index % CHANNELS) / rise
    fall = min(sample_count(out_seconds), len(samples))
    for index in range(fall):
        samples[-1 - index] *= (index - index % CHANNELS) / fall


def trim_tail(samples):
    floor = peak(samples) * amplitude(SILENCE)
    end = len(samples)
    while max(map(abs, samples[end - CHANNELS : end])) < floor:
        end -= CHANNELS
    return samples[:end]


def close_loop(samples, seconds):
    """Lays what rings on after the end over the beginning, so that the seam cannot be heard."""
    size = sample_count(seconds)
    loop = samples[:size]
    loop.extend([0.0] * (size - len(loop)))
    for start in range(size, len(samples), size):
        mix_into(loop, samples[start : start + size])
    return loop


def finish(take):
    """Returns the take's finished samples."""
    if not take.samples or peak(take.samples) == 0:
        raise ValueError("the sound is silent")
    if take.loop_seconds:
        samples = close_loop(take.samples, take.loop_seconds)
        loudness = loudest_rms(samples, LOOP_STRETCH_SECONDS)
    else:
        samples = trim_tail(take.samples)
        fade_ends(samples, FADE_IN_SECONDS, FADE_OUT_SECONDS)
        loudness = loudest_rms(samples, EFFECT_STRETCH_SECONDS)
    wanted = amplitude(STANDARD_LOUDNESS + take.level) / loudness
    gain = min(wanted, amplitude(PEAK_CEILING) / peak(samples))
    return (sample * gain for sample in samples)
