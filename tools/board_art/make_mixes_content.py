#!/usr/bin/env python3
"""Writes the bomb mixes' content: the five mix templates, the effects and placeholder sounds of the
mix rows and of the chain mark and the vertical rocket, and the board's list of which two bombs make
which mix (the Project component of the level scene). Run from anywhere; check the templates with
`lantervale --validate-template PATH`."""
import json
import os
import re

from make_board_templates import EXPORT, PREFABS, TEX, burst_effect, write
from make_rule_content import tone

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
GAME_SCENE = os.path.join(ROOT, "content", "builtin", "Scenes", "Game.json")
MIXES = PREFABS + "Mixes/"
EFFECTS = PREFABS + "MatchEffect/"

# The bombs by template name. Colour bombs mix through their own routine; the others by kind.
COLOUR_BOMBS = ["DiscoBomb", "NodeBomb", "ColoredNodeBomb"]
SQUARE_BOMBS = ["GrayBomb"]
LINE_BOMBS = ["HorVGrayBomb"]
# The general bombs (not made by matches; placed by level files) mix into the full-screen blast.
GENERAL_BOMBS = ["SimpleBomb", "CrossBomb", "CrossGrayBomb"]
COLOUR_MIX = "IMixableChipMix"


def pairs(names):
    """Every unordered pair, a bomb with itself included, in list order."""
    return [(a, b) for i, a in enumerate(names) for b in names[i:]]


def mix_rows():
    """{firstBomb, secondBomb, mix} in the order the tap rule tries them: the first row whose two
    bombs are both in the tapped bomb area wins, so every pair with a colour bomb comes first."""
    rows = [(a, b, COLOUR_MIX) for a, b in pairs(COLOUR_BOMBS + SQUARE_BOMBS + LINE_BOMBS + GENERAL_BOMBS)
            if a in COLOUR_BOMBS]
    rows += [("GrayBomb", "GrayBomb", "BigExplosionMix"),
             ("HorVGrayBomb", "GrayBomb", "CrossBigExplosionMix"),
             ("HorVGrayBomb", "HorVGrayBomb", "CrossExplosionMix")]
    rows += [(a, b, "FullScreenExplosionMix") for a, b in pairs(SQUARE_BOMBS + LINE_BOMBS + GENERAL_BOMBS)
             if a in GENERAL_BOMBS or b in GENERAL_BOMBS]
    return [{"firstBomb": a, "secondBomb": b, "mix": m} for a, b, m in rows]


def project_mixes():
    """Writes the rows into the Project component of the level scene, leaving the rest of the
    scene's text as it is (one row a line)."""
    with open(GAME_SCENE) as f:
        text = f.read()
    rows = ",\n".join("          " + json.dumps(row, ensure_ascii=False).replace("{", "{ ").replace("}", " }")
                       for row in mix_rows())
    block = '{ "Project": { "bombMixes": [\n' + rows + "\n        ] } }"
    pattern = re.compile(r'\{ "Project": (\{\}|\{ "bombMixes": \[.*?\] \}) \}', re.S)
    if not pattern.search(text):
        raise SystemExit("no Project component in " + GAME_SCENE)
    text = pattern.sub(lambda _: block, text, count=1)
    json.loads(text)
    with open(GAME_SCENE, "w") as f:
        f.write(text)


def mixes():
    sound = {"ContentSound": {}}
    write(MIXES + "BigExplosionMix", {"name": "BigExplosionMix", "components": [{"BigExplosionMix": {}}, sound]})
    plus = {"top": True, "right": True, "bottom": True, "left": True,
            "topRight": False, "bottomRight": False, "bottomLeft": False, "topLeft": False}
    write(MIXES + "CrossExplosionMix", {
        "name": "CrossExplosionMix", "components": [{"CrossExplosionMix": dict(plus, offset=0)}, sound]})
    # A rocket and a bomb: the same cross, three cells wide.
    write(MIXES + "CrossBigExplosionMix", {
        "name": "CrossBigExplosionMix", "components": [{"CrossExplosionMix": dict(plus, offset=1)}, sound]})
    write(MIXES + "FullScreenExplosionMix", {
        "name": "FullScreenExplosionMix", "components": [{"FullScreenExplosionMix": {}}, sound]})
    write(MIXES + COLOUR_MIX, {"name": COLOUR_MIX, "components": [{"IMixableChipMix": {}}, sound]})


def chain_mark():
    # Kept on a chip while it is part of a chain (shown without a time, taken back by the chip).
    write(EFFECTS + "BombChainMarkFX", {
        "name": "BombChainMarkFX", "layer": "FightEffect",
        "children": [{
            "name": "lizi", "layer": "FightEffect",
            "components": [
                {"ParticleSystem": {
                    "main": {"duration": 1.0, "loop": True, "startLifetime": [0.4, 0.7],
                             "startSpeed": [0.2, 0.5], "startSize": [0.08, 0.16], "startColor": "#ffe08a",
                             "maxParticles": 16, "playOnAwake": True},
                    "emission": {"rateOverTime": 14},
                    "shape": {"shape": "Circle", "radius": 0.3},
                    "useAutoRandomSeed": True}},
                {"ParticleSystemRenderer": {"sprite": TEX + "Effect/spark", "blend": "Additive",
                                            "sortingOrder": 20}},
            ],
        }],
    })


def effects():
    chain_mark()
    # The vertical rocket; the horizontal one is its own row.
    burst_effect(EFFECTS + "RocketVerticalFX", "FightEffect", 0.3, [0.3, 0.55], [2.0, 4.0], [0.1, 0.2],
                 "#9fe3ff", 18, 0.12, 950)
    burst_effect(EFFECTS + "BombMixFX", "FightEffect", 0.3, [0.3, 0.5], [1.0, 2.2], [0.12, 0.24],
                 "#ffffff", 16, 0.3, 950)
    burst_effect(EFFECTS + "BigExplosionMixFX", "FightEffect", 0.6, [0.5, 0.9], [2.5, 5.5], [0.18, 0.34],
                 "#ffb347", 40, 0.5, 960, max_particles=60)
    burst_effect(EFFECTS + "CrossExplosionMixFX", "FightEffect", 0.3, [0.3, 0.6], [3.0, 6.0], [0.12, 0.22],
                 "#8fd3ff", 24, 0.2, 960)
    burst_effect(EFFECTS + "CrossBigExplosionMixFX", "FightEffect", 0.4, [0.4, 0.7], [3.0, 6.5], [0.14, 0.28],
                 "#ffd27a", 32, 0.35, 960, max_particles=50)
    burst_effect(EFFECTS + "FullScreenExplosionMixFX", "FightEffect", 0.8, [0.6, 1.1], [3.5, 7.5], [0.2, 0.4],
                 "#ff8fd8", 48, 0.6, 960, max_particles=70)


def sounds():
    sound = "Audio/Sound/fx_"
    tone(sound + "bombChainMark", [880.0], seconds=0.12)
    tone(sound + "rocketVertical", [659.25, 987.77], seconds=0.22)
    tone(sound + "bombMix", [440.0, 554.37, 659.25], seconds=0.3)
    tone(sound + "bigExplosionMix", [196.0, 146.83, 110.0], seconds=0.5)
    tone(sound + "crossExplosionMix", [587.33, 880.0], seconds=0.3)
    tone(sound + "crossBigExplosionMix", [392.0, 587.33, 880.0], seconds=0.4)
    tone(sound + "fullScreenExplosionMix", [261.63, 329.63, 392.0, 523.25, 659.25], seconds=0.6)


if __name__ == "__main__":
    mixes()
    effects()
    sounds()
    project_mixes()
