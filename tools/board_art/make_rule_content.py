#!/usr/bin/env python3
"""Writes the tap rule's own content: the glow a chip shows while a big group is drawn together, the
effect of a special piece being made, and the three short combine sounds. Run from anywhere; check the
templates with `lantervale --validate-template PATH`."""
import math
import os
import struct
import wave

from make_board_templates import EXPORT, TEX, burst_effect, write


def glow():
    # The rule gives the child "GlowSprite" its sorting order, above every chip.
    write("Match/LevelPrefabs/MatchEffect/SimpleChipGlow-FX", {
        "name": "SimpleChipGlow-FX", "layer": "FightEffect",
        "children": [{
            "name": "GlowSprite", "layer": "FightEffect",
            "transform": {"scale": [1.6, 1.6, 1]},
            "components": [{"SpriteRenderer": {"sprite": TEX + "Effect/spark", "color": "#fff4c8b0",
                                               "sortingOrder": 9900}}],
        }],
    })


def synthesis():
    # Addressed in lower case by the rule, so it lives in a folder of that name.
    burst_effect("Match/levelprefabs/MatchEffect/PropsSynthesis-FX", "FightEffect", 0.3, [0.3, 0.6],
                 [1.5, 3.2], [0.12, 0.26], "#fff1a8", 22, 0.25, 950)


def tone(rel, notes, seconds=0.28, rate=22050, amplitude=0.35, overtone=2, overtone_level=0.3, root=EXPORT):
    """A short chime under `root`: the notes one after another, each fading out, with one overtone."""
    path = os.path.join(root, rel + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = bytearray()
    per = int(seconds * rate / len(notes))
    for note in notes:
        for i in range(per):
            t = i / rate
            fade = 1.0 - i / per
            v = amplitude * fade * (math.sin(2 * math.pi * note * t)
                                    + overtone_level * math.sin(2 * math.pi * overtone * note * t))
            frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def sounds():
    tone("Audio/Sound/combine/combine_rocket", [523.25, 659.25])
    tone("Audio/Sound/combine/combine_bomb", [392.0, 523.25, 659.25])
    tone("Audio/Sound/combine/combine_disco", [523.25, 659.25, 783.99, 1046.5], seconds=0.36)


if __name__ == "__main__":
    glow()
    synthesis()
    sounds()
