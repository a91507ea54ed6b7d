#!/usr/bin/env python3
"""Writes the content of the blocks: the stacked and paper crates, the dyed crate, the iron crate, the
stone post, the padlock, soot and frost. Flat SVG art (a drawing per layer and per colour; each dyed
look carries the plain chip's shape for its colour), their templates under
"Match/LevelPrefabs/Feature/", the frost outline's cell template, the effects of their effect rows and
placeholder sounds.

    python3 tools/board_art/make_blocks_content.py        (from anywhere)

Check a template with `lantervale --validate-template PATH`.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_board_art import CHIPS, CREAM, DEEP, GLOW, chip_shapes  # noqa: E402
from make_board_templates import burst_effect, cell, write  # noqa: E402
from make_chipsA_content import COLOURS, FEATURE, MATCH_FX, art, goal_icon, sprite  # noqa: E402
from make_rule_content import tone  # noqa: E402

WOOD = "#c8904a"
WOOD_DARK = "#5a3410"
PAPER = "#e9c88c"
IRON = "#8593a8"
IRON_DARK = "#2c3546"
STONE = "#7d7466"
STONE_DARK = "#352f27"
SOOT = "#2b2833"
FROST = "#cdefff"
FROST_DARK = "#4a8ab8"
BOX_LAYERS = 3
COLORBOX_LAYERS = 3


# ---------------------------------------------------------------- drawings

def paper_crate(layers):
    """A paper-wrapped crate; each further layer adds a cord around it and a dot on its lid."""
    body = (f'<rect x="10" y="12" width="80" height="78" rx="8" fill="{PAPER}" stroke="{WOOD_DARK}" '
            f'stroke-width="5"/>'
            f'<path d="M10 34 L90 34" stroke="{WOOD_DARK}" stroke-width="4"/>'
            f'<path d="M24 48 L76 48 M24 62 L76 62 M24 76 L76 76" stroke="{WOOD}" stroke-width="4" '
            f'stroke-linecap="round"/>')
    if layers >= 2:
        body += (f'<path d="M50 12 L50 90" stroke="#b0402e" stroke-width="8"/>'
                 f'<circle cx="50" cy="34" r="7" fill="#e0533d" stroke="#6e1a10" stroke-width="3"/>')
    if layers >= 3:
        body += f'<path d="M10 62 L90 62" stroke="#2f6aa8" stroke-width="8"/>'
    for i in range(layers):
        body += (f'<circle cx="{50 - (layers - 1) * 7 + i * 14}" cy="23" r="4.5" fill="{CREAM}" '
                 f'stroke="{WOOD_DARK}" stroke-width="2"/>')
    return body


def dyed_crate(colour, layers):
    """A crate painted in its colour with the plain chip's own shape on its face; its second layer adds
    a pair of iron straps, its third iron corners, so the state never rests on colour alone."""
    fill, dark, light = CHIPS[colour]
    shape = chip_shapes(fill, dark, light)[colour]
    body = (f'<rect x="8" y="8" width="84" height="84" rx="10" fill="{light}" stroke="{dark}" stroke-width="6"/>'
            f'<rect x="16" y="16" width="68" height="68" rx="6" fill="none" stroke="{fill}" stroke-width="4"/>'
            f'<g transform="translate(24 24) scale(0.52)">{shape}</g>')
    if layers >= 2:
        body += (f'<path d="M14 30 L86 30 M14 70 L86 70" stroke="{IRON_DARK}" stroke-width="9" '
                 f'stroke-linecap="round"/>'
                 f'<path d="M14 30 L86 30 M14 70 L86 70" stroke="{IRON}" stroke-width="4" stroke-linecap="round"/>')
    if layers >= 3:
        for x, y, sx, sy in [(8, 8, 1, 1), (92, 8, -1, 1), (8, 92, 1, -1), (92, 92, -1, -1)]:
            body += (f'<path d="M{x} {y + 20 * sy} L{x} {y} L{x + 20 * sx} {y}" fill="none" stroke="{IRON_DARK}" '
                     f'stroke-width="9" stroke-linejoin="round"/>')
    return body


def iron_crate():
    body = (f'<rect x="8" y="8" width="84" height="84" rx="8" fill="{IRON}" stroke="{IRON_DARK}" stroke-width="6"/>'
            f'<path d="M16 16 L84 84 M84 16 L16 84" stroke="{IRON_DARK}" stroke-width="6" stroke-opacity="0.6"/>'
            f'<rect x="20" y="20" width="60" height="60" rx="4" fill="none" stroke="#c4cedc" stroke-width="3"/>')
    for x, y in [(18, 18), (82, 18), (18, 82), (82, 82)]:
        body += f'<circle cx="{x}" cy="{y}" r="5" fill="#dfe6f0" stroke="{IRON_DARK}" stroke-width="2"/>'
    return body


def stone_post():
    return (f'<path d="M22 92 L26 20 C28 10 72 10 74 20 L78 92 Z" fill="{STONE}" stroke="{STONE_DARK}" '
            f'stroke-width="6" stroke-linejoin="round"/>'
            f'<rect x="16" y="84" width="68" height="10" rx="3" fill="{STONE_DARK}"/>'
            f'<path d="M36 34 L44 44 L38 56 M60 60 L56 72" fill="none" stroke="{STONE_DARK}" stroke-width="3.5" '
            f'stroke-linecap="round"/>'
            f'<path d="M34 22 C42 18 56 18 64 22" fill="none" stroke="#b9b0a0" stroke-width="4" stroke-linecap="round"/>')


def padlock():
    """Drawn over the chip it holds: a shackle and a body with a keyhole, leaving the chip's middle
    visible through a window; the counter text sits on its body."""
    return (f'<path d="M30 46 L30 30 C30 10 70 10 70 30 L70 46" fill="none" stroke="{IRON_DARK}" stroke-width="12" '
            f'stroke-linecap="round"/>'
            f'<path d="M30 46 L30 30 C30 10 70 10 70 30 L70 46" fill="none" stroke="#d9b44a" stroke-width="6" '
            f'stroke-linecap="round"/>'
            f'<rect x="16" y="44" width="68" height="48" rx="10" fill="#d9b44a" fill-opacity="0.92" '
            f'stroke="{WOOD_DARK}" stroke-width="5"/>'
            f'<circle cx="26" cy="54" r="3" fill="{WOOD_DARK}"/><circle cx="74" cy="54" r="3" fill="{WOOD_DARK}"/>')


def soot():
    return (f'<path d="M14 60 C4 44 18 24 34 28 C38 12 62 10 68 26 C86 22 96 44 86 58 C96 72 80 92 64 84 '
            f'C56 96 36 96 30 84 C12 90 4 72 14 60 Z" fill="{SOOT}" stroke="#0a0910" stroke-width="5" '
            f'stroke-linejoin="round"/>'
            f'<circle cx="38" cy="50" r="7" fill="{CREAM}"/><circle cx="62" cy="50" r="7" fill="{CREAM}"/>'
            f'<circle cx="39" cy="51" r="3.5" fill="{DEEP}"/><circle cx="61" cy="51" r="3.5" fill="{DEEP}"/>'
            f'<path d="M28 70 C36 64 44 72 52 66 C60 60 66 70 74 66" fill="none" stroke="#5a5666" stroke-width="4" '
            f'stroke-linecap="round"/>')


def frost():
    """A sheet of frost over the chip: pale, see-through in the middle, with crystal strokes at its
    corners."""
    body = (f'<rect x="5" y="5" width="90" height="90" rx="12" fill="{FROST}" fill-opacity="0.45" '
            f'stroke="{FROST_DARK}" stroke-width="5"/>')
    for cx, cy, sx, sy in [(18, 18, 1, 1), (82, 18, -1, 1), (18, 82, 1, -1), (82, 82, -1, -1)]:
        body += (f'<path d="M{cx} {cy} L{cx + 16 * sx} {cy} M{cx} {cy} L{cx} {cy + 16 * sy} '
                 f'M{cx} {cy} L{cx + 11 * sx} {cy + 11 * sy}" stroke="#ffffff" stroke-width="4" '
                 f'stroke-linecap="round"/>')
    body += '<path d="M30 70 L44 56" stroke="#ffffff" stroke-width="4" stroke-linecap="round" stroke-opacity="0.8"/>'
    return body


# ---------------------------------------------------------------- templates

def crate(cls):
    drawings = [art(f"box_layer{i + 1}", paper_crate(i + 1)) for i in range(BOX_LAYERS)]
    names = ["RealIcon"] + [f"Layer{i}" for i in range(1, BOX_LAYERS)]
    write(FEATURE + cls, {
        "name": cls, "layer": "Slot",
        "components": [{cls: {"layerObjects": [f"Icon/{n}" for n in names], "layer": 1}}, {"ContentSound": {}}],
        "children": [{"name": "Icon", "layer": "Slot",
                      "children": [sprite(n, drawings[i], active=(i == 0)) for i, n in enumerate(names)]}],
    })


def colour_sprite(name, sprites, active):
    node = sprite(name, sprites["red"], active=active)
    node["components"].append({"SetSpriteColor": {
        "target": "Sprite", "action": "ChangeSprite",
        "sprites": [{"color": c.capitalize(), "sprite": sprites[c]} for c in COLOURS]}})
    return node


def dyed_crate_template():
    looks = [{c: art(f"colorbox_{c}_layer{i + 1}", dyed_crate(c, i + 1)) for c in COLOURS}
             for i in range(COLORBOX_LAYERS)]
    for c in COLOURS:
        goal_icon("colorbox" + c, dyed_crate(c, 1))
    names = ["RealIcon"] + [f"Layer{i}" for i in range(1, COLORBOX_LAYERS)]
    write(FEATURE + "ColorBox", {
        "name": "ColorBox", "layer": "Slot",
        "components": [{"ColorBox": {"layerObjects": [f"Icon/{n}" for n in names], "layer": 1}},
                       {"ContentSound": {}}],
        "children": [{"name": "Icon", "layer": "Slot",
                      "children": [colour_sprite(n, looks[i], i == 0) for i, n in enumerate(names)]}],
    })


def single_look(cls, stem, drawing, order=10):
    write(FEATURE + cls, {
        "name": cls, "layer": "Slot",
        "components": [{cls: {}}, {"ContentSound": {}}],
        "children": [{"name": "Icon", "layer": "Slot",
                      "children": [sprite("RealIcon", art(stem, drawing), order=order)]}],
    })


SEGMENTS = {  # seven segments a-g of each digit
    0: "abcdef", 1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd", 6: "afgedc", 7: "abc", 8: "abcdefg",
    9: "abcdfg",
}


def digit(n):
    """A seven-segment digit in a 40 x 60 box, dark on the padlock's brass."""
    bars = {"a": (8, 4, 24, 7), "g": (8, 26, 24, 7), "d": (8, 49, 24, 7),
            "f": (3, 8, 7, 22), "b": (30, 8, 7, 22), "e": (3, 30, 7, 22), "c": (30, 30, 7, 22)}
    return "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="#3a2208"/>'
                   for seg, (x, y, w, h) in bars.items() if seg in SEGMENTS[n])


def digit_art(n):
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "bundles",
                        "Match3Submodule", "Export", "Texture", "Piece", f"lock_digit{n}.svg")
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="40" height="60" viewBox="0 0 40 60">\n'
                f'  {digit(n)}\n</svg>\n')
    with open(path[:-4] + ".sprite.json", "w") as f:
        f.write('{"pixelsPerUnit": 260}\n')
    return "Match3Submodule/Export/Texture/Piece/" + f"lock_digit{n}"


def padlock_template():
    digits = [digit_art(n) for n in range(10)]
    write(FEATURE + "LockBlock", {
        "name": "LockBlock", "layer": "Slot",
        "components": [{"LockBlock": {"counterObject": "Counter", "tens": "Counter/Tens", "ones": "Counter/Ones",
                                      "digits": digits, "layer": 1}},
                       {"ContentSound": {}}],
        "children": [
            {"name": "Icon", "layer": "Slot",
             "children": [sprite("RealIcon", art("lockblock", padlock()), order=14)]},
            # The count on the padlock's body.
            {"name": "Counter", "layer": "Slot", "transform": {"position": [0, -0.13, 0]},
             "children": [sprite("Tens", digits[1], active=False, position=[-0.1, 0, 0], order=15),
                          sprite("Ones", digits[1], order=15)]},
        ],
    })


def icons():
    """The goal pictures of the collectable blocks, drawn as on the board (the goals' script leaves a
    placeholder for each until then)."""
    goal_icon("box", paper_crate(1))
    goal_icon("colorbox", dyed_crate("blue", 1))
    goal_icon("ironbox", iron_crate())
    goal_icon("lockblock", padlock())
    goal_icon("slime", soot())
    goal_icon("ice", frost())


def templates():
    crate("Box")
    crate("Sandwich")
    dyed_crate_template()
    single_look("IronBox", "ironbox", iron_crate())
    single_look("UndeadBlocker", "undeadblocker", stone_post())
    padlock_template()
    single_look("Slime", "slime", soot())
    # Frost lies over the chip it holds.
    single_look("Ice", "ice", frost(), order=14)
    # The joined outline of all frost of a board: a see-through film over the frost cells.
    cell("CellSpine_ice", "#bfe8ff66", 700)


# ---------------------------------------------------------------- effects and sounds

def effects():
    fx = MATCH_FX
    burst_effect(fx + "BoxBreakFX", "FightEffect", 0.3, [0.4, 0.7], [1.4, 3.0], [0.12, 0.26],
                 PAPER, 20, 0.3, 900, gravity=0.8)
    burst_effect(fx + "BoxLayerFX", "FightEffect", 0.25, [0.3, 0.5], [1.0, 2.2], [0.1, 0.2],
                 "#e0533d", 12, 0.25, 900, gravity=0.6)
    for c in COLOURS:
        burst_effect(fx + "ColorBoxBreak_" + c, "FightEffect", 0.3, [0.4, 0.7], [1.4, 3.0], [0.12, 0.26],
                     CHIPS[c][0], 20, 0.3, 900, gravity=0.8)
        burst_effect(fx + "ColorBoxBreak_" + c + "2", "FightEffect", 0.25, [0.3, 0.5], [1.0, 2.2], [0.1, 0.2],
                     CHIPS[c][2], 12, 0.25, 900, gravity=0.6)
    burst_effect(fx + "ColorBoxLayerFX", "FightEffect", 0.25, [0.3, 0.5], [1.0, 2.2], [0.1, 0.2],
                 IRON, 12, 0.25, 900, gravity=0.6)
    burst_effect(fx + "SlimeSpreadFX", "FightEffect", 0.3, [0.35, 0.6], [0.6, 1.4], [0.14, 0.28],
                 "#5a5666", 14, 0.3, 900, gravity=-0.2)
    burst_effect(fx + "SlimeBreakFX", "FightEffect", 0.3, [0.35, 0.6], [1.2, 2.6], [0.12, 0.26],
                 "#8a8696", 18, 0.3, 900, gravity=0.3)
    burst_effect(FEATURE + "IronBox/IronBox_destroy_Effect", "FightEffect", 0.3, [0.4, 0.7], [1.6, 3.4],
                 [0.1, 0.22], "#dfe6f0", 22, 0.3, 900, gravity=1.0)


def sounds():
    base = "Audio/Sound/"
    tone(base + "fx_boxBreak", [329.63, 246.94], seconds=0.22)
    tone(base + "fx_boxLayer", [440.0, 392.0], seconds=0.16)
    tone(base + "fx_colorBoxBreak", [523.25, 392.0], seconds=0.22)
    tone(base + "fx_colorBoxLayer", [587.33, 523.25], seconds=0.16)
    tone(base + "fx_slimeSpread", [196.0, 220.0], seconds=0.25)
    tone(base + "fx_slimeBreak", [293.66, 349.23], seconds=0.2)
    tone(base + "71_item_lunchbox", [659.26, 493.88, 392.0], seconds=0.3)


if __name__ == "__main__":
    templates()
    icons()
    effects()
    sounds()
    print("block content written under", os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..",
                                                                         "content", "bundles")))
