#!/usr/bin/env python3
"""Writes the boosters' content: one booster template per booster name the goods table names (the
targeted boosters, the three piece boosters and the extra-moves booster), the bonus phase's template,
and the placeholder sounds the boosters and the bonus play until real ones are made. The effects the
boosters show (effect rows 1, 3, 5 to 10) come from make_goals_content.py.

    python3 tools/board_art/make_boosters_content.py        (from the repository root)

Check each template with `lantervale --validate-template PATH`."""
import os

from make_board_templates import EXPORT, PREFABS, write
from make_rule_content import tone

BUNDLES = os.path.join(EXPORT, "..", "..")

# The element ids of the rocket, the bomb and the colour bomb (the element id table's).
ROCKET, BOMB, DISCO = 37, 38, 39

# Booster template name -> (component, fields).
BOOSTERS = {
    "GloveBooster": ("GloveBooster", {}),
    "Cannon": ("Cannon", {}),
    "Anchor": ("Anchor", {}),
    "BombBooster": ("BombBooster", {}),
    "TornadoBooster": ("TornadoBooster", {}),
    "AddRocketBooster": ("AddBombBooster", {"matchElementId": ROCKET}),
    "AddGrayBombBooster": ("AddBombBooster", {"matchElementId": BOMB}),
    "AddDiscoBombBooster": ("AddBombBooster", {"matchElementId": DISCO}),
    "AddMoveBooster": ("AddMoveBooster", {"movesCount": 5, "bombIds": [], "totalTime": 0.2}),
}

# Sounds by resource path (below content/bundles), with the notes of their placeholder chime.
SOUNDS = {
    "Match3Submodule/Export/Audio/Sound/fx_bonusRocketFly": [659.25, 880.0],
    "Match3Submodule/Export/Audio/Sound/fx_bonusRocketLand": [880.0, 659.25],
    "Match3Submodule/Export/Audio/Sound/fx_boosterGain": [523.25, 783.99],
    "Match3Submodule/Export/Audio/Sound/fx_addMove": [783.99],
    "Match3Submodule/Export/Audio/Sound/fx_anchorStrike": [440.0, 329.63],
    "Match3Submodule/Export/Audio/Sound/fx_bombBoosterBlast": [196.0, 146.83],
    "Match3Submodule/Export/Audio/Sound/fx_cannonStrike": [329.63, 440.0],
    "Match3Submodule/Export/Audio/Sound/fx_gloveSmash": [261.63, 196.0],
    "Match3Submodule/Export/Audio/Sound/步数发射": [587.33, 880.0],
    "Audio/Sound/booster_bomb": [174.61, 130.81],
    "Audio/Sound/streak_booster": [523.25, 659.25, 783.99],
}


def booster(name, component, fields):
    write(PREFABS + "Booster/" + name, {
        "name": name,
        "components": [{component: dict(fields)}, {"ContentAnimator": {}}],
    })


def bonus():
    # The bonus phase works with the three bombs; an empty list would make it complete at once.
    write(PREFABS + "Bonus/BombBonus", {
        "name": "BombBonus",
        "components": [{"BombsBonus": {"bombsCount": 8, "bombTypes": [ROCKET, BOMB, DISCO]}}, {"LevelBonus": {}}],
    })


def main():
    for name, (component, fields) in BOOSTERS.items():
        booster(name, component, fields)
    bonus()
    for rel, notes in SOUNDS.items():
        tone(rel, notes, seconds=0.24, amplitude=0.3, overtone=3, overtone_level=0.25, root=BUNDLES)


if __name__ == "__main__":
    main()
