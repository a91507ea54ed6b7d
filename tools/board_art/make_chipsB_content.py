#!/usr/bin/env python3
"""Writes the content of the open/closed chips (firefly jar, lantern shutter), the once-per-move
layered chips (oil lamp, paper gourd, moth cocoon) and the mood candle: flat SVG art (a drawing per
layer, state and colour; each coloured look carries the plain chip's shape for its colour), their
templates under "Match/LevelPrefabs/Feature/", their effects and placeholder sounds.

    python3 tools/board_art/make_chipsB_content.py        (from anywhere)

Check a template with `lantervale --validate-template PATH`.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_board_art import CHIPS, CREAM, GLOW, LANTERN, chip_shapes  # noqa: E402
from make_board_templates import EXPORT, TEX, burst_effect, write  # noqa: E402
from make_rule_content import tone  # noqa: E402

FEATURE = "Match/LevelPrefabs/Feature/"
MATCH_FX = "Match/LevelPrefabs/MatchEffect/"
COLOURS = ["red", "green", "blue", "yellow", "purple", "orange"]
# 100-pixel art at 140 per unit sits inside a slot as the plain chip does.
PPU = 140


def art(rel, body, size=100):
    """A flat SVG drawing under "Texture/Piece/" and its sprite settings; answers its resource path."""
    path = os.path.join(EXPORT, "Texture", "Piece", rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
                f'viewBox="0 0 {size} {size}">\n  {body}\n</svg>\n')
    with open(path[:-4] + ".sprite.json", "w") as f:
        f.write(json.dumps({"pixelsPerUnit": PPU}) + "\n")
    return TEX + "Piece/" + rel


def sprite(name, sprite_path, active=True, order=10):
    node = {"name": name, "layer": "Slot",
            "components": [{"SpriteRenderer": {"sprite": sprite_path, "sortingOrder": order}}]}
    if not active:
        node["active"] = False
    return node


def coloured_mark(colour, x, y, scale):
    """The plain chip's own shape for a colour, shrunk onto a piece: colour is never the only cue."""
    fill, dark, light = CHIPS[colour]
    return f'<g transform="translate({x} {y}) scale({scale})">{chip_shapes(fill, dark, light)[colour]}</g>'


# ---------------------------------------------------------------- drawings

GLASS = "#9fd0e8"
GLASS_DARK = "#2f5a78"
WOOD = "#8a5424"
WOOD_DARK = "#4a2a0c"


def jar_body():
    return (f'<path d="M28 26 L72 26 C82 38 84 70 76 86 C70 94 30 94 24 86 C16 70 18 38 28 26 Z" '
            f'fill="{GLASS}" fill-opacity="0.55" stroke="{GLASS_DARK}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M32 40 C28 54 28 70 32 80" fill="none" stroke="#ffffff" stroke-width="4" '
            f'stroke-linecap="round" stroke-opacity="0.7"/>')


def jar_closed():
    # Lid shut, the fireflies asleep: dim dots.
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#5a6a7a"/>' for x, y in [(44, 60), (58, 70), (52, 50)])
    return (dots + f'<rect x="24" y="14" width="52" height="14" rx="5" fill="{WOOD}" stroke="{WOOD_DARK}" '
            f'stroke-width="4"/><path d="M40 14 L60 14" stroke="{WOOD_DARK}" stroke-width="4"/>')


def jar_open():
    # Lid tilted off, the fireflies lit, with a glow: open reads by shape (lid), light and dots.
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="{GLOW}" stroke="{LANTERN}" stroke-width="2"/>'
                   for x, y in [(44, 60), (58, 70), (52, 48), (40, 6), (64, 10)])
    return (f'<ellipse cx="50" cy="62" rx="22" ry="24" fill="{GLOW}" fill-opacity="0.45"/>' + dots +
            f'<g transform="rotate(-28 24 22)"><rect x="14" y="10" width="52" height="14" rx="5" fill="{WOOD}" '
            f'stroke="{WOOD_DARK}" stroke-width="4"/></g>')


def shutter_frame():
    return (f'<rect x="14" y="10" width="72" height="80" rx="10" fill="#3a2a1a" stroke="{WOOD_DARK}" stroke-width="5"/>'
            f'<rect x="24" y="20" width="52" height="60" rx="6" fill="{GLOW}" fill-opacity="0.35"/>'
            f'<rect x="40" y="2" width="20" height="10" rx="4" fill="{WOOD_DARK}"/>')


def shutter_closed():
    slats = "".join(f'<rect x="22" y="{y}" width="56" height="9" rx="3" fill="{WOOD}" stroke="{WOOD_DARK}" '
                    f'stroke-width="2.5"/>' for y in range(20, 80, 12))
    return slats


def shutter_open(spread=1.0):
    """Two wings folded aside and the lamp inside lit; `spread` folds them (0 shut, 1 open)."""
    w = 26 * (1 - 0.7 * spread)
    return (f'<ellipse cx="50" cy="50" rx="{14 + 10 * spread:.1f}" ry="{18 + 10 * spread:.1f}" fill="{GLOW}"/>'
            f'<path d="M44 40 L56 40 L54 64 L46 64 Z" fill="{LANTERN}" stroke="#8a4a0c" stroke-width="3"/>'
            f'<rect x="22" y="20" width="{w:.1f}" height="60" rx="3" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="3"/>'
            f'<rect x="{78 - w:.1f}" y="20" width="{w:.1f}" height="60" rx="3" fill="{WOOD}" stroke="{WOOD_DARK}" '
            f'stroke-width="3"/>')


def oil_lamp(layers):
    """Layer 1: the lamp alight; 2: unlit; 3: unlit under its glass chimney cap."""
    body = (f'<ellipse cx="50" cy="80" rx="30" ry="10" fill="{WOOD}" stroke="{WOOD_DARK}" stroke-width="4"/>'
            f'<path d="M30 78 C28 60 36 50 50 50 C64 50 72 60 70 78 Z" fill="#c9a04a" stroke="#6e4606" stroke-width="4"/>'
            f'<path d="M38 50 C36 34 42 20 50 16 C58 20 64 34 62 50 Z" fill="{GLASS}" fill-opacity="0.6" '
            f'stroke="{GLASS_DARK}" stroke-width="4"/>')
    if layers == 1:
        body = (f'<circle cx="50" cy="36" r="30" fill="{GLOW}" fill-opacity="0.45"/>' + body +
                f'<path d="M50 22 C44 32 46 42 50 44 C54 42 56 32 50 22 Z" fill="{LANTERN}" stroke="#c0580c" '
                f'stroke-width="2"/>')
    else:
        body += '<rect x="48" y="36" width="4" height="10" rx="2" fill="#3a2a1a"/>'
    if layers >= 3:
        body += (f'<path d="M34 20 L66 20 L62 8 L38 8 Z" fill="#6a7a8a" stroke="#2a3440" stroke-width="4" '
                 f'stroke-linejoin="round"/>')
    # The count of layers as notches on the base, so the state never rests on light alone.
    for i in range(layers):
        body += f'<rect x="{38 + i * 10}" y="88" width="6" height="8" rx="2" fill="{CREAM}" stroke="{WOOD_DARK}" stroke-width="1.5"/>'
    return body


def paper_gourd(layers):
    """A paper gourd; each further layer wraps one more paper band round it."""
    body = ('<path d="M50 10 C60 10 62 22 58 30 C78 36 86 58 78 76 C70 92 30 92 22 76 C14 58 22 36 42 30 '
            'C38 22 40 10 50 10 Z" fill="#7cc24a" stroke="#3d6e1c" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M50 32 C44 48 44 70 50 88 M50 32 C56 48 56 70 50 88" fill="none" stroke="#3d6e1c" '
            'stroke-width="3" stroke-opacity="0.6"/>'
            '<path d="M50 10 C54 4 60 4 62 6" fill="none" stroke="#5c3a12" stroke-width="4" stroke-linecap="round"/>')
    bands = [(44, "#f5e3b8"), (58, "#e0533d"), (72, "#f2a541")]
    for i in range(min(layers - 1, 3)):
        y, colour = bands[i]
        body += f'<rect x="18" y="{y}" width="64" height="9" rx="4" fill="{colour}" stroke="#5c3a12" stroke-width="2.5"/>'
    for i in range(layers):
        body += f'<circle cx="{32 + i * 12}" cy="96" r="3.5" fill="{CREAM}" stroke="#5c3a12" stroke-width="1.5"/>'
    return body


def cocoon():
    return ('<path d="M50 8 C72 10 82 34 80 56 C78 80 64 94 50 94 C36 94 22 80 20 56 C18 34 28 10 50 8 Z" '
            'fill="#e8e0d0" stroke="#7a6a50" stroke-width="5"/>'
            '<path d="M26 36 C40 30 60 30 74 36 M22 56 C40 50 60 50 78 56 M26 76 C40 70 60 70 74 76" fill="none" '
            'stroke="#b0a080" stroke-width="4" stroke-linecap="round"/>')


def cocoon_open():
    """The split cocoon; the moth inside ("box1") shows the colour it took."""
    return ('<path d="M20 56 C18 80 36 94 50 94 C64 94 82 80 80 56 L70 62 L60 52 L50 62 L40 52 L30 62 Z" '
            'fill="#e8e0d0" stroke="#7a6a50" stroke-width="5" stroke-linejoin="round"/>')


def moth(colour):
    if colour is None:
        fill, dark, light = "#c8c0b0", "#6a6050", "#f0e8d8"
        mark = ""
    else:
        fill, dark, light = CHIPS[colour]
        mark = coloured_mark(colour, 36, 22, 0.28)
    return (f'<path d="M50 30 C30 8 12 16 16 34 C20 48 36 50 50 46 C64 50 80 48 84 34 C88 16 70 8 50 30 Z" '
            f'fill="{fill}" stroke="{dark}" stroke-width="4"/>'
            f'<ellipse cx="50" cy="42" rx="5" ry="14" fill="{dark}"/>' + mark)


def candle(colour):
    fill, dark, light = CHIPS[colour]
    return (f'<ellipse cx="50" cy="34" rx="22" ry="26" fill="{fill}" fill-opacity="0.35"/>'
            f'<path d="M50 8 C42 20 44 30 50 34 C56 30 58 20 50 8 Z" fill="{GLOW}" stroke="{LANTERN}" stroke-width="2"/>'
            f'<rect x="30" y="38" width="40" height="52" rx="6" fill="{CREAM}" stroke="{dark}" stroke-width="5"/>'
            f'<rect x="48" y="32" width="4" height="8" fill="#3a2a1a"/>'
            + coloured_mark(colour, 34, 48, 0.32))


# ---------------------------------------------------------------- templates

def scale_clip(name, start, end, seconds, loop=False):
    keys = [{"time": 0, "value": start}, {"time": seconds, "value": end}]
    if loop:
        keys = [{"time": 0, "value": start}, {"time": seconds / 2, "value": end}, {"time": seconds, "value": start}]
    clip = {"name": name, "length": seconds,
            "curves": [{"path": "", "type": "Transform", "property": p, "interpolation": "linear", "keys": keys}
                       for p in ("localScale.x", "localScale.y")]}
    if loop:
        clip["loop"] = True
    return clip


def animated_wing(name, drawing, clip):
    node = sprite(name, drawing, active=False, order=12)
    node["components"].append({"Animator": {"controller": {
        "name": name, "defaultState": "New State",
        # The resting state: a still clip, so resting never counts as a missing one.
        "clips": [{"name": "New State", "length": 0.02}, clip],
        "states": [{"name": "New State", "clip": "New State"}, {"name": name, "clip": clip["name"]}],
    }}})
    return node


def templates():
    body = art("pearl_jar", jar_body())
    write(FEATURE + "PearlChip", {
        "name": "PearlChip", "layer": "Slot",
        "components": [{"PearlChip": {"openLayer": "openLayer", "closeLayer": "closeLayer"}}, {"ContentSound": {}}],
        "children": [sprite("Icon", body),
                     sprite("openLayer", art("pearl_open", jar_open()), active=False, order=11),
                     sprite("closeLayer", art("pearl_closed", jar_closed()), order=11)],
    })

    frame = art("shell_frame", shutter_frame())
    opened = art("shell_open", shutter_open())
    wings = [
        animated_wing("shellOpen_appear", art("shell_opening", shutter_open(0.5)),
                      scale_clip("shellOpen_appear", 0.6, 1.0, 0.3)),
        animated_wing("shellOpen_loop", opened, scale_clip("shellOpen_loop", 1.0, 1.06, 1.2, loop=True)),
        animated_wing("shellOpen_close", art("shell_closing", shutter_open(0.2)),
                      scale_clip("shellOpen_close", 1.0, 0.6, 0.25)),
    ]
    open_layers = sprite("openLayers", opened, active=False, order=11)
    open_layers["children"] = wings
    write(FEATURE + "Shell", {
        "name": "Shell", "layer": "Slot",
        "components": [{"Shell": {"openLayers": "Icon/openLayers", "closeLayers": "Icon/closeLayers"}},
                       {"ContentSound": {}}],
        "children": [{"name": "Icon", "layer": "Slot", "children": [
            sprite("RealIcon", frame),
            open_layers,
            sprite("closeLayers", art("shell_closed", shutter_closed()), order=11),
        ]}],
    })

    def layered(cls, stem, drawer, count):
        drawings = [art(f"{stem}_layer{i + 1}", drawer(i + 1)) for i in range(count)]
        children = [sprite("RealIcon", drawings[-1])] + \
                   [sprite(f"Layer{i}", drawings[i], active=False, order=11) for i in range(count - 1)]
        objects = [f"Icon/Layer{i}" for i in range(count - 1)] + ["Icon/RealIcon"]
        write(FEATURE + cls, {
            "name": cls, "layer": "Slot",
            "components": [{cls: {"layerObjects": objects}}, {"ContentSound": {}}],
            "children": [{"name": "Icon", "layer": "Slot", "children": children}],
        })

    layered("Bulb", "bulb", oil_lamp, 3)
    layered("Watermelon", "watermelon", paper_gourd, 4)

    moths = [art(f"egg_moth_{c}", moth(c)) for c in COLOURS]
    write(FEATURE + "Egg", {
        "name": "Egg", "layer": "Slot",
        "components": [{"Egg": {"layerObjects": ["Icon/layers", "Icon/RealIcon"], "colorList": moths}},
                       {"ContentSound": {}}],
        "children": [{"name": "Icon", "layer": "Slot", "children": [
            sprite("RealIcon", art("egg_whole", cocoon())),
            {"name": "layers", "layer": "Slot", "active": False, "children": [
                sprite("box1", art("egg_moth", moth(None)), order=11),
                sprite("shell", art("egg_split", cocoon_open()), order=12),
            ]},
        ]}],
    })

    candles = {c: art(f"discolor_{c}", candle(c)) for c in COLOURS}
    write(FEATURE + "DiscolorElement", {
        "name": "DiscolorElement", "layer": "Slot",
        "components": [{"DiscolorElement": {}}, {"ContentSound": {}}],
        "children": [{
            "name": "Icon", "layer": "Slot",
            "components": [
                {"SpriteRenderer": {"sprite": candles["red"], "sortingOrder": 10}},
                {"SetSpriteColor": {"target": "Sprite", "action": "ChangeSprite",
                                    "sprites": [{"color": c.capitalize(), "sprite": candles[c]} for c in COLOURS]}},
            ],
        }],
    })


# ---------------------------------------------------------------- effects and sounds

def effects():
    # Effect rows 24, 28, 29 (one per colour), 37 and 38, and the gourd's layer bursts.
    burst_effect(MATCH_FX + "BulbBreakFX", "FightEffect", 0.3, [0.35, 0.6], [1.4, 3.0], [0.1, 0.2],
                 GLOW, 20, 0.25, 900, gravity=0.4)
    burst_effect(MATCH_FX + "EggCrackFX", "FightEffect", 0.25, [0.3, 0.5], [1.0, 2.0], [0.08, 0.16],
                 "#e8e0d0", 12, 0.2, 900, gravity=0.6)
    for c in COLOURS:
        burst_effect(MATCH_FX + "EggBreak_" + c, "FightEffect", 0.3, [0.4, 0.7], [1.4, 3.0], [0.12, 0.22],
                     CHIPS[c][0], 18, 0.25, 900, gravity=-0.2)
    burst_effect(MATCH_FX + "ShellOpenFX", "FightEffect", 0.25, [0.3, 0.5], [0.8, 1.6], [0.1, 0.18],
                 GLOW, 10, 0.2, 900)
    burst_effect(MATCH_FX + "PearlCollectFX", "FightEffect", 0.35, [0.4, 0.8], [1.2, 2.8], [0.1, 0.2],
                 GLOW, 22, 0.25, 900, gravity=-0.3)
    for layer, colour in enumerate(["#7cc24a", "#e0533d", "#f5e3b8"]):
        burst_effect(FEATURE + f"WatermelonDestroyEffect_{layer}", "FightEffect", 0.3, [0.35, 0.6],
                     [1.2, 2.6], [0.12, 0.24], colour, 14 + 4 * (2 - layer), 0.25, 900, gravity=0.7)


def sounds():
    base = "Audio/Sound/"
    tone(base + "fx_bulbBreak", [659.25, 493.88, 329.63], seconds=0.3)
    tone(base + "fx_eggCrack", [587.33, 698.46], seconds=0.18)
    tone(base + "fx_eggBreak", [698.46, 880.0, 1174.66], seconds=0.3)
    tone(base + "fx_shellOpen", [440.0, 554.37, 659.25], seconds=0.24)
    tone(base + "fx_pearlCollect", [1046.5, 1318.5, 1567.98], seconds=0.3)
    tone(base + "51_Desklamp_break", [523.25, 392.0, 261.63], seconds=0.3)
    tone(base + "51_Desklamp_open", [392.0, 587.33], seconds=0.2)
    tone(base + "181_item_watermelon1", [329.63, 392.0], seconds=0.18)
    tone(base + "181_item_watermelon2", [392.0, 329.63, 261.63], seconds=0.28)
    tone(base + "201_item_lightbulb1_change", [783.99, 987.77], seconds=0.18)
    tone(base + "201_item_lightbulb2_broken", [987.77, 1174.66, 1396.91], seconds=0.28)


if __name__ == "__main__":
    templates()
    effects()
    sounds()
    print("chip content written under", os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                      "..", "..", "content")))
