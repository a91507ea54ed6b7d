#!/usr/bin/env python3
"""Writes the content of the neighbour-hit chips, the ingredients, the wax drip and the ingredient exit:
flat SVG art (a drawing per layer or state; each dyed look carries the plain chip's shape for its
colour), their templates under "Match/LevelPrefabs/Feature/", their effects and placeholder sounds.

    python3 tools/board_art/make_chipsA_content.py        (from anywhere)

Check a template with `lantervale --validate-template PATH`.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_board_art import CHIPS, CREAM, DEEP, GLOW, LANTERN, AMBER, chip_shapes, star_points  # noqa: E402
from make_board_templates import EXPORT, TEX, burst_effect, write  # noqa: E402
from make_rule_content import tone  # noqa: E402

FEATURE = "Match/LevelPrefabs/Feature/"
MATCH_FX = "Match/LevelPrefabs/MatchEffect/"
PIECE_TEX = "Piece/"
COLOURS = ["red", "green", "blue", "yellow", "purple", "orange"]
# A slot is 0.77 units wide on the board; 100-pixel art at 140 per unit sits inside it as the plain chip does.
PPU = 140
BIG_PPU = 130  # 200-pixel art of a 2x2 piece
SLOT = 0.77


def art(rel, body, size=100, ppu=PPU):
    path = os.path.join(EXPORT, "Texture", PIECE_TEX + rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
                f'viewBox="0 0 {size} {size}">\n  {body}\n</svg>\n')
    with open(path[:-4] + ".sprite.json", "w") as f:
        f.write(json.dumps({"pixelsPerUnit": ppu}) + "\n")
    # The same picture as a goal icon in interface pixels, under the name the goals look up.
    return TEX + PIECE_TEX + rel


def goal_icon(stem, body, size=100):
    path = os.path.join(EXPORT, "Texture", "public", "fetureIcon_" + stem + ".svg")
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" '
                f'viewBox="0 0 {size} {size}">\n  {body}\n</svg>\n')


# ---------------------------------------------------------------- drawings

def sky_lantern(layers, fill="#f7c873", dark="#9a5a12", light=CREAM):
    """A paper sky lantern; each further layer adds a paper band around it (layer 1 is the bare one)."""
    body = (f'<path d="M30 18 L70 18 C82 34 84 62 72 84 L28 84 C16 62 18 34 30 18 Z" fill="{fill}" '
            f'stroke="{dark}" stroke-width="5" stroke-linejoin="round"/>'
            f'<rect x="36" y="84" width="28" height="8" rx="3" fill="{dark}"/>'
            f'<ellipse cx="50" cy="76" rx="12" ry="5" fill="{GLOW}" fill-opacity="0.9"/>'
            f'<path d="M40 28 C36 42 36 60 40 72" fill="none" stroke="{light}" stroke-width="5" '
            f'stroke-linecap="round" stroke-opacity="0.8"/>')
    bands = [(36, "#e0533d"), (52, "#4b8fe0"), (66, "#7cc24a")]
    for i in range(layers - 1):
        y, colour = bands[i]
        body += (f'<rect x="20" y="{y}" width="60" height="9" rx="4" fill="{colour}" stroke="{dark}" '
                 f'stroke-width="2.5"/>')
    # Layer count as dots too, so the state never rests on colour alone.
    for i in range(layers):
        body += f'<circle cx="{38 + i * 12}" cy="10" r="4.5" fill="{LANTERN}" stroke="{dark}" stroke-width="2"/>'
    return body


def coin_purse(coins):
    dark = "#5c3a12"
    body = (f'<path d="M22 40 C16 62 22 88 50 90 C78 88 84 62 78 40 Z" fill="#b0743a" stroke="{dark}" '
            f'stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M30 40 C38 30 62 30 70 40" fill="none" stroke="{dark}" stroke-width="5"/>'
            f'<rect x="26" y="36" width="48" height="8" rx="4" fill="#8a5424" stroke="{dark}" stroke-width="3"/>'
            f'<path d="M34 60 C40 56 60 56 66 60" fill="none" stroke="#e8b476" stroke-width="4" '
            f'stroke-linecap="round"/>')
    spots = [(50, 24), (34, 18), (66, 18)]
    for i in range(coins):
        x, y = spots[i]
        body += (f'<circle cx="{x}" cy="{y}" r="11" fill="#ffd24a" stroke="#a8790c" stroke-width="4"/>'
                 f'<rect x="{x - 2}" y="{y - 6}" width="4" height="12" rx="2" fill="#a8790c"/>')
    return body


def dyed_lantern(colour):
    fill, dark, light = CHIPS[colour]
    shape = chip_shapes(fill, dark, light)[colour]
    # The plain chip's own shape, shrunk, on the lantern's paper: the colour is never the only cue.
    return (f'<path d="M30 14 L70 14 C84 32 86 64 72 86 L28 86 C14 64 16 32 30 14 Z" fill="{light}" '
            f'stroke="{dark}" stroke-width="5" stroke-linejoin="round"/>'
            f'<rect x="36" y="86" width="28" height="8" rx="3" fill="{dark}"/>'
            f'<g transform="translate(25 24) scale(0.5)">{shape}</g>')


def pebble():
    return ('<path d="M18 62 C14 40 32 20 54 20 C76 20 90 38 86 60 C82 80 64 88 46 86 C30 84 20 76 18 62 Z" '
            'fill="#8f9bb0" stroke="#3f4a5e" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M34 40 C42 32 56 30 64 34" fill="none" stroke="#d6dde8" stroke-width="5" '
            'stroke-linecap="round"/>'
            '<path d="M40 62 L52 54 L60 66" fill="none" stroke="#3f4a5e" stroke-width="3.5" stroke-linecap="round"/>')


def wax_pot():
    return ('<path d="M26 34 L74 34 C84 50 84 76 70 88 L30 88 C16 76 16 50 26 34 Z" fill="#d98c2b" '
            'stroke="#6b3c08" stroke-width="5" stroke-linejoin="round"/>'
            '<rect x="30" y="20" width="40" height="16" rx="5" fill="#f5e3b8" stroke="#6b3c08" stroke-width="4"/>'
            '<path d="M30 50 C40 58 46 46 56 54 C62 58 68 52 72 50" fill="none" stroke="#ffe08a" stroke-width="6" '
            'stroke-linecap="round"/>'
            '<ellipse cx="38" cy="70" rx="5" ry="9" fill="#ffe3a8" fill-opacity="0.7"/>')


def wax_drip():
    return ('<rect x="8" y="8" width="84" height="84" rx="18" fill="#f2b441" fill-opacity="0.85" '
            'stroke="#8a5a0c" stroke-width="5"/>'
            '<path d="M20 30 C30 22 40 36 50 28 C60 20 70 34 80 28 L80 48 C72 58 66 44 58 54 C50 64 42 46 34 58 '
            'C28 66 22 52 20 48 Z" fill="#ffd77a"/>'
            '<circle cx="30" cy="74" r="6" fill="#fff1c1" fill-opacity="0.8"/>'
            '<circle cx="66" cy="70" r="4" fill="#fff1c1" fill-opacity="0.8"/>')


def glass_star():
    """A diamond pane of glass with a star etched in it: its outline is no plain chip's, so it never
    reads as a yellow star."""
    return ('<polygon points="50,6 92,50 50,94 8,50" fill="#bfe8ff" fill-opacity="0.9" stroke="#2f6a9a" '
            'stroke-width="5" stroke-linejoin="round"/>'
            '<polygon points="50,16 82,50 50,84 18,50" fill="none" stroke="#ffffff" stroke-width="3" '
            'stroke-opacity="0.7" stroke-linejoin="round"/>'
            f'<polygon points="{star_points(50, 52, 22, 10)}" fill="#ffffff" fill-opacity="0.9" '
            'stroke="#2f6a9a" stroke-width="2.5" stroke-linejoin="round"/>'
            '<path d="M28 38 L40 26" stroke="#ffffff" stroke-width="4" stroke-linecap="round"/>')


def brass_key():
    return ('<circle cx="32" cy="34" r="20" fill="#e6b23c" stroke="#7a5208" stroke-width="5"/>'
            '<circle cx="32" cy="34" r="8" fill="#0d1830"/>'
            '<path d="M46 48 L82 84" stroke="#7a5208" stroke-width="15" stroke-linecap="round"/>'
            '<path d="M46 48 L82 84" stroke="#e6b23c" stroke-width="8" stroke-linecap="round"/>'
            '<path d="M66 68 L76 58 M74 76 L84 66" stroke="#7a5208" stroke-width="6" stroke-linecap="round"/>')


def great_bell():
    return ('<path d="M100 22 C62 22 50 56 48 96 C46 128 34 144 24 158 L176 158 C166 144 154 128 152 96 '
            'C150 56 138 22 100 22 Z" fill="#d9a13a" stroke="#6e4606" stroke-width="8" stroke-linejoin="round"/>'
            '<rect x="86" y="8" width="28" height="20" rx="8" fill="#6e4606"/>'
            '<rect x="18" y="156" width="164" height="16" rx="8" fill="#b07a1c" stroke="#6e4606" stroke-width="6"/>'
            '<circle cx="100" cy="180" r="12" fill="#6e4606"/>'
            '<path d="M72 60 C66 80 64 104 66 126" fill="none" stroke="#fff1c1" stroke-width="9" '
            'stroke-linecap="round" stroke-opacity="0.7"/>')


def exit_mark():
    return ('<path d="M18 70 L50 92 L82 70" fill="none" stroke="#ffd27a" stroke-width="8" stroke-linecap="round" '
            'stroke-linejoin="round"/>'
            '<path d="M30 56 L50 70 L70 56" fill="none" stroke="#ffd27a" stroke-width="6" stroke-linecap="round" '
            'stroke-linejoin="round" stroke-opacity="0.6"/>')


# ---------------------------------------------------------------- templates

def sprite(name, sprite_path, active=True, position=None, order=10):
    node = {"name": name, "layer": "Slot",
            "components": [{"SpriteRenderer": {"sprite": sprite_path, "sortingOrder": order}}]}
    if not active:
        node["active"] = False
    if position:
        node["transform"] = {"position": position}
    return node


def layered_chip(cls, stem, drawer, goal_stem):
    drawings = [art(f"{stem}_layer{i + 1}", drawer(i + 1)) for i in range(3)]
    goal_icon(goal_stem, drawer(1))
    children = [sprite(f"Layer{i}", drawings[i], active=(i == 0)) for i in range(3)]
    write(FEATURE + cls, {
        "name": cls, "layer": "Slot",
        "components": [{cls: {"layerObjects": [f"Icon/Layer{i}" for i in range(3)], "layer": 1}},
                       {"ContentSound": {}}],
        "children": [{"name": "Icon", "layer": "Slot", "children": children}],
    })


def real_icon_chip(cls, sprite_path, extra=None, offset=None):
    icon = {"name": "Icon", "layer": "Slot", "children": [sprite("RealIcon", sprite_path)]}
    if offset:
        icon["transform"] = {"position": offset}
    write(FEATURE + cls, {
        "name": cls, "layer": "Slot",
        "components": [{cls: extra or {}}, {"ContentSound": {}}],
        "children": [icon],
    })


def templates():
    layered_chip("BalloonChip", "balloon", sky_lantern, "balloon")
    layered_chip("CoinChip", "coin", coin_purse, "coin")

    dyed = {c: art(f"colorballoon_{c}", dyed_lantern(c)) for c in COLOURS}
    for c in COLOURS:
        goal_icon("colorballoon" + c, dyed_lantern(c))
    write(FEATURE + "ColorBalloon", {
        "name": "ColorBalloon", "layer": "Slot",
        "components": [{"ColorBalloon": {}}, {"ContentSound": {}}],
        "children": [{
            "name": "Icon", "layer": "Slot",
            "components": [
                {"SpriteRenderer": {"sprite": dyed["red"], "sortingOrder": 10}},
                {"SetSpriteColor": {"target": "Sprite", "action": "ChangeSprite",
                                    "sprites": [{"color": c.capitalize(), "sprite": dyed[c]} for c in COLOURS]}},
            ],
        }],
    })

    stone = art("stone", pebble())
    goal_icon("stone", pebble())
    write(FEATURE + "StoneChip", {
        "name": "StoneChip", "layer": "Slot",
        # One neighbouring matched chip absorbed; the next one breaks it.
        "components": [{"StoneChip": {"sign": "1"}}, {"ContentSound": {}}],
        "children": [sprite("Icon", stone)],
    })

    real_icon_chip("HoneyPot", art("honeypot", wax_pot()), {"layerObjects": ["Icon/RealIcon"]})
    goal_icon("honeypot", wax_pot())
    real_icon_chip("RainbowHorseChip", art("rainbowhorse", glass_star()))
    goal_icon("rainbowhorse", glass_star())
    real_icon_chip("IngredientChip", art("ingredient", brass_key()))
    goal_icon("ingredient", brass_key())
    # The bell covers its own cell and the three to its right and below.
    real_icon_chip("BigIngredientChip", art("bigingredient", great_bell(), size=200, ppu=BIG_PPU),
                   offset=[SLOT / 2, -SLOT / 2, 0])
    goal_icon("bigingredient", great_bell(), size=200)

    drip = art("honey", wax_drip())
    goal_icon("honey", wax_drip())
    write(FEATURE + "Honey", {
        "name": "Honey", "layer": "Slot",
        "components": [{"Honey": {"layerObjects": ["Icon/RealIcon"]}}, {"ContentSound": {}}],
        "children": [{"name": "Icon", "layer": "Slot", "children": [sprite("RealIcon", drip, order=5)]}],
    })

    write(FEATURE + "IngredientHolder", {
        "name": "IngredientHolder", "layer": "Slot",
        "components": [{"IngredientHolder": {}}],
        "children": [sprite("Icon", art("ingredient_exit", exit_mark()), position=[0, -0.28, 0], order=4)],
    })


# ---------------------------------------------------------------- effects and sounds

def effects():
    # Effect rows 19, 26 (one per colour) and 35, named by the effect-and-sound table.
    burst_effect(MATCH_FX + "BalloonPopFX", "FightEffect", 0.3, [0.35, 0.6], [1.4, 3.0], [0.12, 0.24],
                 "#ffd27a", 18, 0.25, 900, gravity=0.3)
    for c in COLOURS:
        burst_effect(MATCH_FX + "ColorBalloonPop_" + c, "FightEffect", 0.3, [0.35, 0.6], [1.4, 3.0],
                     [0.12, 0.24], CHIPS[c][0], 18, 0.25, 900, gravity=0.3)
    burst_effect(MATCH_FX + "RainbowHorseBreakFX", "FightEffect", 0.35, [0.4, 0.7], [1.6, 3.4], [0.1, 0.22],
                 "#bfe8ff", 24, 0.3, 900, gravity=0.5)
    burst_effect(FEATURE + "Coin_destroy", "FightEffect", 0.3, [0.4, 0.7], [1.5, 3.2], [0.12, 0.22],
                 "#ffd24a", 20, 0.25, 900, gravity=0.8)
    burst_effect(FEATURE + "HoneyPot/Fengmi_bottle_destroy", "FightEffect", 0.3, [0.35, 0.6], [1.2, 2.6],
                 [0.12, 0.24], "#d98c2b", 16, 0.25, 900, gravity=0.6)
    burst_effect(FEATURE + "HoneyPot/Fengmi_destroy", "FightEffect", 0.3, [0.35, 0.6], [1.0, 2.2],
                 [0.14, 0.26], "#ffd77a", 16, 0.3, 900, gravity=0.4)


def sounds():
    base = "Audio/Sound/"
    tone(base + "fx_balloonPop", [880.0, 660.0], seconds=0.18)
    tone(base + "fx_colorBalloonPop", [987.77, 740.0], seconds=0.18)
    tone(base + "fx_rainbowHorseBreak", [1318.5, 1046.5, 1567.98], seconds=0.3)
    tone(base + "20_coin", [1567.98, 2093.0], seconds=0.2)
    tone(base + "91_item_honey1_pot", [392.0, 311.13], seconds=0.25)
    tone(base + "91_item_honey2", [349.23, 261.63], seconds=0.22)
    tone(base + "141_item_cup", [1174.66, 1479.98], seconds=0.22)
    tone(base + "81_item_card_land", [523.25, 783.99, 1046.5], seconds=0.3)


if __name__ == "__main__":
    templates()
    effects()
    sounds()
    print("chip content written under", os.path.normpath(EXPORT))
