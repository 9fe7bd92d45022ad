"""Bakes scores (`*.abc`) and recipes (`*.sox`) into levelled, click-free WAV files."""

import tempfile

from . import master, recipe, score, wav


def bake(source, target):
    with open(source, encoding="utf-8") as file:
        text = file.read()
    reader = score if source.endswith(".abc") else recipe
    with tempfile.TemporaryDirectory() as scratch:
        takes = reader.render(text, scratch)
    written = []
    for number, take in enumerate(takes, 1):
        path = f"{target}.wav" if len(takes) == 1 else f"{target}-{number}.wav"
        wav.write(path, master.finish(take), loops=take.loop_seconds > 0)
        written.append(path)
    return written
