#!/usr/bin/env python3
"""Writes the level goals' content: one goal template per goal name the level files use, the three
goal counters, the four collection flights, the effects of the boosters, the bonus and the counter
(effect rows 1, 3, 5 to 10 and 44), and the goal icons ("fetureIcon_" + each element's goal icon, and
the per-colour icons of the coloured pieces) that no other script draws yet.

    python3 tools/board_art/make_goals_content.py        (from the repository root)

Goal kinds: the plain chip's goal is the colour goal; the coin purse counts up on bonus levels; the
two ingredients have their own kinds; moss waits for every flower pot; every other collectable piece
gets a collection goal. A goal names its piece template only once that template exists, so a goal
template never points at a missing file. Check each with `lantervale --validate-template PATH`."""
import math
import os
import sys

from make_board_templates import EXPORT, PREFABS, TEX, burst_effect, write

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tablecheck", "authoring"))
import board_tables  # noqa: E402

RESOURCES = "Match3Submodule/Export/" + PREFABS
PUBLIC = os.path.join(EXPORT, "Texture", "public")
COLOURS = ["red", "green", "blue", "yellow", "purple", "orange"]
# In ItemColor order: fill, dark outline.
COLOUR_FILL = {
    "red": ("#e0533d", "#8e2416"), "green": ("#7cc24a", "#3d6e1c"), "blue": ("#4b8fe0", "#1d4a8a"),
    "yellow": ("#ffd24a", "#a8790c"), "purple": ("#b06ad8", "#5e2a80"), "orange": ("#f28c28", "#96480a"),
}
DEEP = "#0d1830"
CREAM = "#fff1c1"
GLOW = "#ffd27a"

# Goal kinds other than the plain collection goal, by the piece's template name.
GOAL_KIND = {
    "CoinChip": "BonusCollectionGoal",
    "IngredientChip": "IngredientsGoal",
    "BigIngredientChip": "BigIngredientsGoal",
    "Grass": "GrassCollectionGoal",
}
# Pieces whose flight is a kind of its own.
FLIGHT = {
    "CanTower": "CollectionEffectCanTower",
    "TriggerChip": "CollectionEffectTrigger",
    "BubbleFishTriggerChip": "CollectionEffectTrigger",
}
# Pieces whose goal follows the live board count instead of counting down.
ALL_TARGETS = set()


def collectable_pieces():
    """(prefabName, goal icon) of every element that can be a goal, in the element table's order."""
    pieces = []
    for row in board_tables.ELEMENTS:
        prefab, goal, icon = row[2], row[8], row[9]
        if goal and prefab != "SimpleChip":
            pieces.append((prefab, icon))
    return pieces


def piece_template_exists(prefab):
    return os.path.exists(os.path.join(EXPORT, PREFABS, "Feature", prefab + ".json"))


# ---------------------------------------------------------------- goal templates

def goal_template(prefab):
    kind = GOAL_KIND.get(prefab, "CollectionGoal")
    fields = {"counter": RESOURCES + "TargetCounter/TargetCounterIngredient"}
    if kind in ("CollectionGoal", "GrassCollectionGoal"):
        fields["collectionEffect"] = RESOURCES + "CollectionEffect/" + FLIGHT.get(prefab, "CommonCollectionEffect")
        if prefab in ALL_TARGETS:
            fields["toDestroyAllTargets"] = True
    else:
        fields["collectionEffect"] = RESOURCES + "CollectionEffect/CommonCollectionEffect"
    if kind != "IngredientsGoal" and kind != "BigIngredientsGoal" and piece_template_exists(prefab):
        fields["target"] = RESOURCES + "Feature/" + prefab
    write(PREFABS + "Goal/" + prefab + "Goal", {
        "name": prefab + "Goal",
        "components": [{kind: fields}, {"ContentSound": {}}],
    })


def colour_goal():
    write(PREFABS + "Goal/ColorCollectionGoal", {
        "name": "ColorCollectionGoal",
        "components": [{"ColorCollectionGoal": {
            "counter": RESOURCES + "TargetCounter/TargetCounterColor",
            "collectionEffect": RESOURCES + "CollectionEffect/CommonCollectionEffect"}},
            {"ContentSound": {}}],
    })


# ---------------------------------------------------------------- counters

def counter(name, icon_sprite):
    write(PREFABS + "TargetCounter/" + name, {
        "name": name, "layer": "UI",
        "rectTransform": {"size": [96, 96]},
        "components": [{name: {"counter": "counter", "nodeTarget": "Icon", "targetComplete": "CompleteBG"}}],
        "children": [
            {"name": "bg", "layer": "UI", "rectTransform": {"size": [96, 96]},
             "components": [{"Image": {"sprite": TEX + "public/counter_bg", "raycastTarget": False}}]},
            {"name": "Icon", "layer": "UI", "rectTransform": {"size": [60, 60], "position": [0, 6]},
             "components": [{"Image": {"sprite": TEX + "public/" + icon_sprite, "raycastTarget": False,
                                       "preserveAspect": True}}]},
            {"name": "counter", "layer": "UI", "rectTransform": {"size": [90, 34], "position": [0, -34]},
             "components": [{"Text": {"text": "0", "fontSize": 26, "fontStyle": "Bold", "color": CREAM,
                                      "alignment": "MiddleCenter", "raycastTarget": False}}]},
            {"name": "CompleteBG", "layer": "UI", "active": False,
             "rectTransform": {"size": [44, 44], "position": [26, -26]},
             "components": [{"Image": {"sprite": TEX + "public/counter_tick", "raycastTarget": False}}]},
        ],
    })


# ---------------------------------------------------------------- flights

def flight(kind, gravity_locker, path_tween=False, own_path=False):
    """A flight in the level screen's plane (interface pixels). `own_path`: the kind flies its own
    MoveToTarget (the lantern stack's arc, the straight flight) instead of the bent node path."""
    fields = {"speed": [1.5, 1.9], "offsetDistace": [40, 110], "offsetAngle": [0, 360],
              "gravityLocker": gravity_locker, "flightSpeed": 1600, "minSpeed": 200}
    if own_path:
        fields["isUseSelfEffect"] = False
    components = [{kind: fields}, {"ContentSound": {}}]
    if path_tween:
        components.append({"UGUICurvePathTween": {
            "duration": 0.6, "offDistance": 90, "speedType": "Duration",
            "pathCurve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 1, "value": 0}]},
            "easeCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 2},
                                   {"time": 1, "value": 1, "inTangent": 0}]}}})
    write(PREFABS + "CollectionEffect/" + kind, {
        "name": kind, "layer": "UI", "active": False,
        "rectTransform": {"size": [64, 64]},
        "components": components,
        "children": [
            {"name": "Head", "layer": "UI", "rectTransform": {"size": [64, 64]},
             "components": [{"Image": {"sprite": TEX + "public/fetureIcon_red", "raycastTarget": False,
                                       "preserveAspect": True}}]},
        ],
    })


# ---------------------------------------------------------------- effects of the effect rows

def effects():
    fx = PREFABS + "MatchEffect/"
    # Rows 1 and 3: the bonus rocket's trail and landing, on the booster-effect layer.
    burst_effect(fx + "BonusRocketTrail", "BoosterEffect", 0.6, [0.2, 0.4], [0.2, 0.6], [0.08, 0.16],
                 GLOW, 16, 0.05, 950, max_particles=30)
    burst_effect(fx + "BonusRocketLand", "BoosterEffect", 0.3, [0.3, 0.5], [1.5, 3.0], [0.12, 0.24],
                 "#ffb35c", 18, 0.2, 960, gravity=0.3)
    # Row 5: a booster gained or placed (in UI units).
    burst_effect(fx + "BoosterGainFX", "UI", 0.3, [0.3, 0.5], [80, 160], [10, 20], CREAM, 14, 16, 60,
                 max_particles=30)
    # Row 6: one more move (UI).
    burst_effect(fx + "AddMoveFX", "UI", 0.3, [0.3, 0.5], [60, 120], [10, 18], "#bfe0ff", 12, 14, 60,
                 max_particles=30)
    # Rows 7 to 10: the targeted boosters' strikes.
    burst_effect(fx + "AnchorStrikeFX", "FightEffect", 0.35, [0.3, 0.5], [2.0, 4.0], [0.12, 0.22],
                 "#bfe0ff", 20, 0.3, 900)
    burst_effect(fx + "BombBoosterFX", "FightEffect", 0.4, [0.35, 0.6], [2.5, 4.5], [0.16, 0.3],
                 "#ff8a4a", 28, 0.4, 900, gravity=0.2)
    burst_effect(fx + "CannonStrikeFX", "FightEffect", 0.35, [0.3, 0.5], [2.0, 4.0], [0.12, 0.22],
                 "#ffd24a", 20, 0.3, 900)
    burst_effect(fx + "GloveSmashFX", "BoosterEffect", 0.3, [0.25, 0.45], [1.5, 3.0], [0.12, 0.24],
                 CREAM, 16, 0.2, 960, gravity=0.4)


# ---------------------------------------------------------------- icons

def svg(body, size=64):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 100 100">\n'
            f'  {body}\n</svg>\n')


def polygon(cx, cy, r, n, start):
    return " ".join(f"{cx + r * math.cos(math.radians(start + i * 360 / n)):.1f},"
                    f"{cy + r * math.sin(math.radians(start + i * 360 / n)):.1f}" for i in range(n))


# A few flat shapes, so neighbouring icons differ by outline and not only by colour.
SHAPES = [
    lambda f, d: f'<rect x="14" y="14" width="72" height="72" rx="10" fill="{f}" stroke="{d}" stroke-width="5"/>',
    lambda f, d: f'<circle cx="50" cy="50" r="38" fill="{f}" stroke="{d}" stroke-width="5"/>',
    lambda f, d: f'<polygon points="{polygon(50, 50, 40, 6, 30)}" fill="{f}" stroke="{d}" stroke-width="5"/>',
    lambda f, d: f'<polygon points="50,10 90,50 50,90 10,50" fill="{f}" stroke="{d}" stroke-width="5"/>',
    lambda f, d: f'<polygon points="50,12 88,84 12,84" fill="{f}" stroke="{d}" stroke-width="5" '
                 f'stroke-linejoin="round"/>',
]
ICON_FILLS = [("#c97a1e", "#5e3308"), ("#4a6fa8", "#1d2f52"), ("#7cc24a", "#3d6e1c"), ("#b06ad8", "#5e2a80"),
              ("#e0533d", "#8e2416"), ("#ffd24a", "#a8790c"), ("#6fc7c0", "#246b66")]


def plain_icon(index):
    fill, dark = ICON_FILLS[index % len(ICON_FILLS)]
    shape = SHAPES[(index // len(ICON_FILLS) + index) % len(SHAPES)]
    return svg(shape(fill, dark) + f'<circle cx="40" cy="38" r="9" fill="{CREAM}" fill-opacity="0.55"/>')


def coloured_icon(kind, colour):
    fill, dark = COLOUR_FILL[colour]
    if kind == "colorballoon":
        # A sky lantern of the colour, with its string.
        body = (f'<ellipse cx="50" cy="42" rx="30" ry="34" fill="{fill}" stroke="{dark}" stroke-width="5"/>'
                f'<path d="M50 76 C46 84 54 88 50 96" fill="none" stroke="{DEEP}" stroke-width="4"/>'
                f'<ellipse cx="40" cy="30" rx="8" ry="6" fill="{CREAM}" fill-opacity="0.6"/>')
    else:
        # An ink bottle of the colour; the single-ink crate's bottle has a band.
        band = (f'<rect x="30" y="56" width="40" height="10" fill="{CREAM}" fill-opacity="0.7"/>'
                if kind == "sodabottlesame" else "")
        body = (f'<rect x="40" y="10" width="20" height="18" rx="4" fill="{dark}"/>'
                f'<path d="M30 30 L70 30 L76 46 L76 88 Q76 92 72 92 L28 92 Q24 92 24 88 L24 46 Z" '
                f'fill="{fill}" stroke="{dark}" stroke-width="5" stroke-linejoin="round"/>{band}')
    return svg(body)


def write_icon(name, text):
    path = os.path.join(PUBLIC, "fetureIcon_" + name + ".svg")
    if os.path.exists(path):
        return False  # drawn by the piece's own art script
    os.makedirs(PUBLIC, exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    return True


def icons():
    names = []
    for row in board_tables.ELEMENTS:
        icon = row[9]
        if icon and icon not in names:
            names.append(icon)
    for i, name in enumerate(names):
        write_icon(name, plain_icon(i))
    for kind in ("colorballoon", "sodabottle", "sodabottlesame"):
        for colour in COLOURS:
            write_icon(kind + colour, coloured_icon(kind, colour))


def main():
    colour_goal()
    for prefab, _icon in collectable_pieces():
        goal_template(prefab)
    counter("TargetCounter", "counter_tick")
    counter("TargetCounterIngredient", "fetureIcon_ingredient")
    flight("CommonCollectionEffect", False, path_tween=True)
    flight("CollectionEffectNormal", False)
    flight("CollectionEffectTrigger", True, own_path=True)
    flight("CollectionEffectCanTower", True, own_path=True)
    effects()
    icons()
    print("goal content written under", os.path.normpath(EXPORT))


if __name__ == "__main__":
    main()
