#!/usr/bin/env python3
"""Writes the content of the overlays (rope nets, moss, glass panes, bubbles, frost bubbles,
teleports) and the two ink crates: flat SVG art with a drawing for every state (each coloured bottle
carries the plain chip's shape for its colour), their templates under "Match/LevelPrefabs/Feature/",
their goal templates, their effects and placeholder sounds.

    python3 tools/board_art/make_cages_content.py        (from anywhere)

Check a template with `lantervale --validate-template PATH`.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_board_art import CHIPS, CREAM, DEEP, GLOW, chip_shapes  # noqa: E402
from make_board_templates import EXPORT, burst_effect, write  # noqa: E402
from make_chipsA_content import BIG_PPU, art, goal_icon, sprite  # noqa: E402
from make_rule_content import tone  # noqa: E402
import make_goals_content  # noqa: E402

FEATURE = "Match/LevelPrefabs/Feature/"
MATCH_FX = "Match/LevelPrefabs/MatchEffect/"
COLOURS = ["red", "green", "blue", "yellow", "purple", "orange"]
SLOT = 0.77


# ---------------------------------------------------------------- drawings

def rope_net():
    """Ropes crossing over the cell, knotted where they meet; open enough to show the chip below."""
    body = '<rect x="6" y="6" width="88" height="88" rx="12" fill="none" stroke="#7a4f22" stroke-width="7"/>'
    for p in (30, 50, 70):
        body += (f'<path d="M{p} 8 L{p} 92 M8 {p} L92 {p}" stroke="#c8935a" stroke-width="5" '
                 f'stroke-linecap="round"/>')
    for x in (30, 50, 70):
        for y in (30, 50, 70):
            body += f'<circle cx="{x}" cy="{y}" r="5" fill="#7a4f22"/>'
    return body


def moss(layers):
    """A moss carpet; each further layer is thicker and adds tufts and then small flowers."""
    body = (f'<rect x="4" y="4" width="92" height="92" rx="16" fill="#3f7d3a" fill-opacity="{0.75 + 0.08 * layers}" '
            f'stroke="#1f4a1c" stroke-width="5"/>'
            '<path d="M14 30 C24 22 30 36 40 28 C50 20 58 34 68 26 C76 20 84 30 88 28" fill="none" '
            'stroke="#7cc24a" stroke-width="5" stroke-linecap="round"/>')
    if layers >= 2:
        for x, y in ((24, 56), (52, 70), (76, 52)):
            body += (f'<path d="M{x - 10} {y + 8} L{x - 4} {y - 8} L{x} {y + 4} L{x + 4} {y - 10} L{x + 10} {y + 8} Z" '
                     f'fill="#9ad65c" stroke="#1f4a1c" stroke-width="2.5" stroke-linejoin="round"/>')
    if layers >= 3:
        for x, y in ((32, 40), (66, 78), (80, 34)):
            body += (f'<circle cx="{x}" cy="{y}" r="6" fill="{CREAM}" stroke="#1f4a1c" stroke-width="2"/>'
                     f'<circle cx="{x}" cy="{y}" r="2.5" fill="{GLOW}"/>')
    # Layer count as dots, so the state never rests on colour alone.
    for i in range(layers):
        body += f'<circle cx="{14 + i * 12}" cy="88" r="4" fill="{CREAM}" stroke="#1f4a1c" stroke-width="1.5"/>'
    return body


def glass_pane(layers):
    """A clear pane around the chip: a faint tint, and one frame more for each layer, so the chip's
    colour and shape stay readable through it."""
    body = '<rect x="4" y="4" width="92" height="92" rx="10" fill="#bfe8ff" fill-opacity="0.12"/>'
    for i in range(layers):
        inset = 4 + i * 6
        body += (f'<rect x="{inset}" y="{inset}" width="{100 - 2 * inset}" height="{100 - 2 * inset}" rx="10" '
                 f'fill="none" stroke="#8fd0f5" stroke-width="4" stroke-opacity="0.9"/>')
    return body


def glass_shine(layers):
    body = ''
    for i in range(layers):
        body += (f'<path d="M{16 + i * 8} {30 + i * 6} L{30 + i * 8} {16 + i * 6}" stroke="#ffffff" '
                 f'stroke-width="5" stroke-linecap="round" stroke-opacity="0.8"/>')
    if layers == 1:
        # A cracked last pane.
        body += ('<path d="M60 50 L72 40 M60 50 L74 60 M60 50 L56 70" stroke="#ffffff" stroke-width="3" '
                 'stroke-linecap="round" stroke-opacity="0.9"/>')
    return body


def bubble(layers):
    body = ''
    for i in range(layers):
        r = 46 - i * 5
        body += (f'<circle cx="50" cy="50" r="{r}" fill="#bfe8ff" fill-opacity="{0.12 + 0.06 * i}" '
                 f'stroke="#7fc4ee" stroke-width="{3 + i}"/>')
    body += '<ellipse cx="32" cy="28" rx="10" ry="6" fill="#ffffff" fill-opacity="0.85"/>'
    for i in range(layers):
        body += f'<circle cx="{68 + i * 8}" cy="80" r="3.5" fill="#ffffff" fill-opacity="0.9"/>'
    return body


def frost_bubble(layers):
    """A frosted shell over the chip: a white rim, a rime band per layer and ice crystals."""
    body = ('<circle cx="50" cy="50" r="45" fill="#e8f7ff" fill-opacity="0.32" stroke="#ffffff" '
            'stroke-width="6"/>')
    for i in range(layers):
        body += (f'<circle cx="50" cy="50" r="{38 - i * 7}" fill="none" stroke="#bfe6ff" stroke-width="4" '
                 f'stroke-dasharray="10 6" stroke-opacity="0.95"/>')
    spots = [(24, 26), (76, 26), (50, 84)][:layers]
    for x, y in spots:
        body += (f'<path d="M{x - 9} {y} L{x + 9} {y} M{x} {y - 9} L{x} {y + 9} M{x - 6} {y - 6} L{x + 6} {y + 6} '
                 f'M{x - 6} {y + 6} L{x + 6} {y - 6}" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round"/>')
    return body


def portal(colour, arrow_down):
    d = "M38 40 L50 54 L62 40" if arrow_down else "M38 60 L50 46 L62 60"
    return (f'<ellipse cx="50" cy="50" rx="44" ry="18" fill="none" stroke="{colour}" stroke-width="7"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="6" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def crate(label_colour="#c98a4a"):
    """A 2x2 wooden crate with six bottle places."""
    return (f'<rect x="6" y="6" width="188" height="188" rx="16" fill="#8a5a2c" stroke="#4a2c10" stroke-width="8"/>'
            f'<rect x="16" y="16" width="168" height="168" rx="10" fill="#a9713a"/>'
            '<path d="M16 100 L184 100" stroke="#4a2c10" stroke-width="6"/>'
            f'<rect x="80" y="186" width="40" height="10" rx="4" fill="{label_colour}"/>')


def ink_bottle(colour):
    fill, dark, light = CHIPS[colour]
    shape = chip_shapes(fill, dark, light)[colour]
    return (f'<path d="M38 4 L62 4 L62 22 C82 30 86 50 86 70 C86 88 72 96 50 96 C28 96 14 88 14 70 C14 50 18 30 38 22 Z" '
            f'fill="{CREAM}" stroke="{dark}" stroke-width="5" stroke-linejoin="round"/>'
            f'<g transform="translate(26 40) scale(0.48)">{shape}</g>')


# ---------------------------------------------------------------- templates

def layered(cls, stem, drawer, icon, order, count=3, extra=None, offset=None):
    drawings = [art(f"{stem}_layer{i + 1}", drawer(i + 1)) for i in range(count)]
    goal_icon(icon, drawer(count))
    children = [sprite(f"Layer{i}", drawings[i], active=(i == 0), order=order + i) for i in range(count)]
    icon_node = {"name": "Icon", "layer": "Slot", "children": children}
    if offset:
        icon_node["transform"] = {"position": offset}
    fields = {"layerObjects": [f"Icon/Layer{i}" for i in range(count)], "layer": 1}
    fields.update(extra or {})
    write(FEATURE + cls, {
        "name": cls, "layer": "Slot",
        "components": [{cls: fields}, {"ContentSound": {}}],
        "children": [icon_node],
    })


def bottle_positions():
    # Three across, two rows, in the crate's 200-pixel drawing (centre at 0).
    step = SLOT * 2 / 200
    return [[(x - 100) * step, (100 - y) * step, 0] for y in (58, 142) for x in (44, 100, 156)]


def templates():
    net = art("ironcage", rope_net())
    goal_icon("ironcage", rope_net())
    write(FEATURE + "IronCage", {
        "name": "IronCage", "layer": "Slot",
        "components": [{"IronCage": {}}, {"ContentSound": {}}],
        "children": [sprite("Icon", net, order=20)],
    })

    layered("Grass", "grass", moss, "grass", 30)
    layered("Bubble", "bubble", bubble, "bubble", 25)
    layered("IceBubble", "icebubble", frost_bubble, "icebubble", 40)

    panes = [art(f"glass_layer{i + 1}", glass_pane(i + 1)) for i in range(3)]
    shines = [art(f"glass_shine{i + 1}", glass_shine(i + 1)) for i in range(3)]
    goal_icon("glass", glass_pane(3) + glass_shine(3))
    write(FEATURE + "Glass", {
        "name": "Glass", "layer": "Slot",
        "components": [{"Glass": {"sprites": panes, "glasses": shines, "renderer": "Icon/Pane",
                                  "glass": "Icon/Shine", "layer": 1}},
                       {"ContentSound": {}}],
        "children": [{"name": "Icon", "layer": "Slot",
                      "children": [sprite("Pane", panes[0], order=1), sprite("Shine", shines[0], order=2)]}],
    })

    enter = art("teleport_enter", portal("#b06ad8", True))
    exit_ = art("teleport_exit", portal("#7cc24a", False))
    write(FEATURE + "Teleport", {
        "name": "Teleport", "layer": "Slot",
        "components": [{"Teleport": {"enter": "Enter", "exit": "Exit"}}],
        "children": [sprite("Enter", enter, position=[0, -0.3, 0], order=4),
                     sprite("Exit", exit_, position=[0, 0.3, 0], order=4)],
    })

    box = art("sodabottle_crate", crate(), size=200, ppu=BIG_PPU)
    # 100-pixel bottles at 300 per unit: six fit in the crate's two slots.
    bottles = {c: art(f"sodabottle_{c}", ink_bottle(c), ppu=300) for c in COLOURS}
    goal_icon("sodabottle", crate() + "".join(
        f'<g transform="translate({x} {y}) scale(0.5)">{ink_bottle(c)}</g>'
        for (x, y), c in zip([(20, 30), (75, 30), (130, 30), (20, 110), (75, 110), (130, 110)], COLOURS)), size=200)
    for c in COLOURS:
        goal_icon("sodabottle" + c, ink_bottle(c))
        goal_icon("sodabottlesame" + c, ink_bottle(c))
    goal_icon("sodabottlesame", ink_bottle("red"))
    places = bottle_positions()
    for cls, default in (("SodaBottle", None), ("SodaBottleSameColor", "red")):
        bottle_nodes = [sprite(f"Bottle{i}", bottles[default or COLOURS[i]], position=places[i], order=8 + i)
                        for i in range(6)]
        fields = {"layerObjects": [f"Bottles/Bottle{i}" for i in range(6)], "layer": 4}
        if default:
            fields["Sprites"] = [bottles[c] for c in COLOURS]
        write(FEATURE + cls, {
            "name": cls, "layer": "Slot",
            "components": [{cls: fields}, {"ContentSound": {}}],
            "children": [sprite("Icon", box, order=6),
                         {"name": "Bottles", "layer": "Slot", "children": bottle_nodes}],
        })


def goals():
    # The goal templates name their piece templates, so they are written once those exist.
    for prefab in ("IronCage", "Grass", "Glass", "Bubble", "IceBubble", "SodaBottle", "SodaBottleSameColor"):
        make_goals_content.goal_template(prefab)


# ---------------------------------------------------------------- effects and sounds

def effects():
    burst_effect(FEATURE + "grass/GrassDestroyEffect_1", "FightEffect", 0.35, [0.4, 0.7], [1.2, 2.8],
                 [0.12, 0.24], "#7cc24a", 20, 0.3, 900, gravity=0.5)
    burst_effect(FEATURE + "grass/GrassDestroyEffect_2", "FightEffect", 0.3, [0.3, 0.5], [0.8, 1.8],
                 [0.1, 0.2], "#9ad65c", 10, 0.25, 900, gravity=0.5)
    burst_effect(FEATURE + "SodaBottleEffect", "FightEffect", 0.4, [0.4, 0.8], [1.6, 3.4], [0.14, 0.28],
                 "#c98a4a", 26, 0.6, 900, gravity=0.6)
    for c in COLOURS:
        burst_effect(FEATURE + "SodaBottleEffect_" + c, "FightEffect", 0.3, [0.3, 0.6], [1.0, 2.4],
                     [0.1, 0.22], CHIPS[c][0], 14, 0.2, 900, gravity=0.4)
    # The frost bubble's melt (its bare name lives with the other piece effects, inside a bundle).
    burst_effect(FEATURE + "ObstacleIce-FX", "FightEffect", 0.3, [0.3, 0.6], [1.0, 2.2], [0.1, 0.2],
                 "#dff4ff", 12, 0.3, 900, gravity=0.2)
    # Effect rows 23, 32 and 34 (21 and 22, a paper crate's, come with the crate's content).
    burst_effect(MATCH_FX + "BubblePopFX", "FightEffect", 0.3, [0.35, 0.6], [1.4, 3.0], [0.12, 0.24],
                 "#bfe8ff", 18, 0.3, 900, gravity=0.2)
    burst_effect(MATCH_FX + "IceBubbleCrackFX", "FightEffect", 0.3, [0.3, 0.55], [1.2, 2.6], [0.1, 0.22],
                 "#dff4ff", 16, 0.3, 900, gravity=0.3)
    burst_effect(MATCH_FX + "IronCageBreakFX", "FightEffect", 0.3, [0.35, 0.6], [1.2, 2.8], [0.12, 0.22],
                 "#c8935a", 18, 0.3, 900, gravity=0.7)


def sounds():
    base = "Audio/Sound/"
    tone(base + "101_item_rope", [220.0, 164.81], seconds=0.25)
    tone(base + "61_item_grass1_flower", [659.25, 880.0], seconds=0.2)
    tone(base + "61_item_grass2", [523.25, 392.0, 329.63], seconds=0.3)
    tone(base + "9_bubble（泡泡）", [1174.66, 1567.98], seconds=0.16)
    tone(base + "41_item_soda", [783.99, 987.77], seconds=0.2)
    tone(base + "41_bookshelf_break", [293.66, 220.0, 174.61], seconds=0.35)
    tone(base + "fx_bubblePop", [1318.5, 1760.0], seconds=0.16)
    tone(base + "fx_iceBubbleCrack", [1760.0, 1396.9], seconds=0.2)
    tone(base + "fx_ironCageBreak", [246.94, 196.0], seconds=0.22)


if __name__ == "__main__":
    templates()
    goals()
    effects()
    sounds()
    print("cage and crate content written under", os.path.normpath(EXPORT))
