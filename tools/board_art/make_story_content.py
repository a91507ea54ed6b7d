#!/usr/bin/env python3
"""Writes the story players' content: the story panel, the choice panel and the per-character dialog
panel ("Prefab/GameUI/Dialog/UIStoryPanel", "UISimpleChoosePanel", "UIDialogPanel"), the story
backgrounds ("Texture/DialogBg/", 1280 x 720), one figure per expression of each of the five characters
("Texture/Role/"), the panels' box, plate, arrow, skip and choice art, and placeholder music and sounds
("Audio/DialogMusic/", "Audio/DialogSound/", the typing sounds under "Audio/Sound/").

    python3 tools/board_art/make_story_content.py        (from the repository root)

Check the output with `lantervale --validate-template Prefab/GameUI/Dialog/UIStoryPanel` (and the others)."""
import json
import math
import os
import struct

from make_rule_content import tone

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
BUNDLES = os.path.join(ROOT, "content", "bundles")
PANELS = os.path.join(BUNDLES, "Prefab", "GameUI", "Dialog")
ART = "Texture/Story/"
GLOW = "#ffd27a"
CREAM = "#fff1c1"
INK = "#3a2208"
NIGHT = "#13213d"
DEEP = "#1e2f52"
EDGE = "#4a6fa8"
LANTERN = "#f2a541"
EMBER = "#c97a1e"

EXPRESSIONS = ["Motionless", "Speaking", "Silent", "Happy", "Sigh", "Anger", "Apologize", "Cry1", "Show1",
               "Show2", "Shadow"]

# One body and costume per character: skin, hair, coat, trim, height and what sets them apart.
CHARACTERS = {
    "baba": {"skin": "#e9b98c", "hair": "#8a8a8a", "coat": "#7a4a14", "trim": LANTERN, "tall": 1.0, "beard": True},
    "xiaomei": {"skin": "#f2c9a0", "hair": "#2b1a10", "coat": "#b8443a", "trim": GLOW, "tall": 0.82, "buns": True},
    "tilda": {"skin": "#e4b48a", "hair": "#c9c2b8", "coat": "#4a6a3a", "trim": CREAM, "tall": 0.92, "shawl": True},
    "fenwick": {"skin": "#d9a57a", "hair": "#5a3a1e", "coat": "#2b4270", "trim": "#9fc3ff", "tall": 1.04, "cap": True},
    "juniper": {"skin": "#c98e62", "hair": "#1a1410", "coat": "#2f6a6a", "trim": "#bfe8d8", "tall": 0.9, "braid": True},
}

FACES = {
    # eyes, brows, mouth, arm pose, a touch of colour
    "Motionless": ("open", "flat", "line", "down", ""),
    "Speaking": ("open", "flat", "open", "gesture", ""),
    "Silent": ("closed", "flat", "line", "down", ""),
    "Happy": ("smile", "up", "smile", "up", "blush"),
    "Sigh": ("half", "sad", "sigh", "down", ""),
    "Anger": ("open", "angry", "frown", "fists", "red"),
    "Apologize": ("closed", "sad", "small", "bow", "blush"),
    "Cry1": ("closed", "sad", "frown", "down", "tears"),
    "Show1": ("open", "up", "open", "present", ""),
    "Show2": ("smile", "up", "smile", "point", ""),
    "Shadow": ("open", "flat", "line", "down", "shadow"),
}


# ---------------------------------------------------------------- art

def figure(name, expression):
    c = CHARACTERS[name]
    eyes, brows, mouth, pose, touch = FACES[expression]
    s = c["tall"]
    top = 720 - 700 * s
    hx, hy, hr = 300, top + 120, 78  # head
    parts = []
    ground = f'<ellipse cx="300" cy="712" rx="170" ry="8" fill="#0b1426" fill-opacity="0.45"/>'
    coat = (f'<path d="M{300 - 150} 720 L{300 - 120} {hy + 120} Q300 {hy + 70} {300 + 120} {hy + 120} '
            f'L{300 + 150} 720 Z" fill="{c["coat"]}" stroke="#0b1426" stroke-width="4"/>'
            f'<path d="M300 {hy + 92} L300 720" stroke="{c["trim"]}" stroke-width="8"/>')
    if c.get("shawl"):
        coat += (f'<path d="M{300 - 125} {hy + 130} Q300 {hy + 260} {300 + 125} {hy + 130} Q300 {hy + 180} '
                 f'{300 - 125} {hy + 130} Z" fill="{c["trim"]}" fill-opacity="0.85"/>')
    arms = {
        "down": [(-120, 140, -140, 330), (120, 140, 140, 330)],
        "gesture": [(-120, 140, -140, 330), (120, 140, 200, 200)],
        "up": [(-120, 140, -190, 40), (120, 140, 190, 40)],
        "fists": [(-120, 140, -80, 250), (120, 140, 80, 250)],
        "bow": [(-120, 140, -40, 300), (120, 140, 40, 300)],
        "present": [(-120, 140, -200, 220), (120, 140, 200, 220)],
        "point": [(-120, 140, -140, 330), (120, 140, 240, 120)],
    }[pose]
    for x0, y0, x1, y1 in arms:
        parts.append(f'<path d="M{300 + x0} {hy + y0} Q{300 + (x0 + x1) / 2} {hy + (y0 + y1) / 2 + 30} '
                     f'{300 + x1} {hy + y1}" fill="none" stroke="{c["coat"]}" stroke-width="40" stroke-linecap="round"/>')
        parts.append(f'<circle cx="{300 + x1}" cy="{hy + y1}" r="20" fill="{c["skin"]}"/>')
    if pose in ("present", "up"):
        parts.append(f'<circle cx="{300 + 200}" cy="{hy + 190}" r="34" fill="{LANTERN}" fill-opacity="0.3"/>'
                     f'<rect x="{300 + 184}" y="{hy + 168}" width="32" height="46" rx="10" fill="{LANTERN}" stroke="{EMBER}" stroke-width="3"/>')
    tilt = 12 if pose == "bow" else 0
    head = [f'<g transform="rotate({tilt} {hx} {hy + hr})">',
            f'<rect x="{hx - 22}" y="{hy + 60}" width="44" height="40" fill="{c["skin"]}"/>',
            f'<circle cx="{hx}" cy="{hy}" r="{hr}" fill="{c["skin"]}" stroke="#0b1426" stroke-width="4"/>',
            f'<path d="M{hx - hr} {hy - 6} Q{hx} {hy - hr - 40} {hx + hr} {hy - 6} Q{hx} {hy - 50} {hx - hr} {hy - 6} Z" fill="{c["hair"]}"/>']
    if c.get("buns"):
        head += [f'<circle cx="{hx - 70}" cy="{hy - 60}" r="30" fill="{c["hair"]}"/>',
                 f'<circle cx="{hx + 70}" cy="{hy - 60}" r="30" fill="{c["hair"]}"/>']
    if c.get("cap"):
        head += [f'<path d="M{hx - 84} {hy - 30} Q{hx} {hy - 120} {hx + 84} {hy - 30} Z" fill="{c["coat"]}"/>',
                 f'<rect x="{hx - 96}" y="{hy - 36}" width="192" height="14" rx="7" fill="{c["trim"]}"/>']
    if c.get("braid"):
        head.append(f'<path d="M{hx + 60} {hy - 10} Q{hx + 110} {hy + 90} {hx + 80} {hy + 190}" fill="none" '
                    f'stroke="{c["hair"]}" stroke-width="24" stroke-linecap="round"/>')
    ey = hy + 4
    for ex in (hx - 28, hx + 28):
        if eyes == "open":
            head.append(f'<circle cx="{ex}" cy="{ey}" r="9" fill="{INK}"/>')
        elif eyes == "half":
            head.append(f'<path d="M{ex - 11} {ey} L{ex + 11} {ey}" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')
        elif eyes == "smile":
            head.append(f'<path d="M{ex - 11} {ey + 3} Q{ex} {ey - 10} {ex + 11} {ey + 3}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
        else:
            head.append(f'<path d="M{ex - 11} {ey - 2} Q{ex} {ey + 8} {ex + 11} {ey - 2}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
    by = ey - 24
    brow = {"flat": (0, 0), "up": (-6, -6), "sad": (6, -6), "angry": (-8, 8)}[brows]
    head.append(f'<path d="M{hx - 42} {by + brow[0]} L{hx - 16} {by + brow[1]} M{hx + 42} {by + brow[0]} L{hx + 16} {by + brow[1]}" '
                f'stroke="{c["hair"]}" stroke-width="6" stroke-linecap="round"/>')
    my = hy + 40
    head.append({
        "line": f'<path d="M{hx - 16} {my} L{hx + 16} {my}" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>',
        "open": f'<ellipse cx="{hx}" cy="{my + 2}" rx="13" ry="10" fill="{INK}"/>',
        "smile": f'<path d="M{hx - 22} {my - 4} Q{hx} {my + 20} {hx + 22} {my - 4}" fill="{INK}"/>',
        "sigh": f'<ellipse cx="{hx + 6}" cy="{my + 2}" rx="8" ry="6" fill="{INK}"/>',
        "frown": f'<path d="M{hx - 20} {my + 8} Q{hx} {my - 8} {hx + 20} {my + 8}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>',
        "small": f'<path d="M{hx - 8} {my} Q{hx} {my + 6} {hx + 8} {my}" fill="none" stroke="{INK}" stroke-width="4"/>',
    }[mouth])
    if c.get("beard"):
        head.append(f'<path d="M{hx - 54} {hy + 30} Q{hx} {hy + 130} {hx + 54} {hy + 30} Q{hx} {hy + 66} {hx - 54} {hy + 30} Z" fill="{c["hair"]}"/>')
    if touch == "blush":
        head += [f'<ellipse cx="{hx - 46}" cy="{hy + 26}" rx="14" ry="8" fill="#e8707a" fill-opacity="0.5"/>',
                 f'<ellipse cx="{hx + 46}" cy="{hy + 26}" rx="14" ry="8" fill="#e8707a" fill-opacity="0.5"/>']
    elif touch == "tears":
        head += [f'<path d="M{hx - 30} {ey + 12} Q{hx - 36} {ey + 40} {hx - 30} {ey + 50}" stroke="#9fc3ff" stroke-width="6" fill="none"/>',
                 f'<path d="M{hx + 30} {ey + 12} Q{hx + 36} {ey + 40} {hx + 30} {ey + 50}" stroke="#9fc3ff" stroke-width="6" fill="none"/>']
    elif touch == "red":
        head.append(f'<path d="M{hx + 60} {hy - 70} l12 -12 m-4 20 l16 -4" stroke="#e05a3a" stroke-width="5"/>')
    head.append('</g>')
    body_svg = ground + coat + "".join(parts) + "".join(head)
    if touch == "shadow":
        body_svg = f'<g opacity="0.92" filter="url(#dark)">{body_svg}</g>'
        defs = ('<defs><filter id="dark"><feColorMatrix type="matrix" values="0 0 0 0 0.04 0 0 0 0 0.07 0 0 0 0 0.15 0 0 0 1 0"/>'
                '</filter></defs>')
    else:
        defs = ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="600" height="720" viewBox="0 0 600 720">{defs}'
            f'{body_svg}</svg>')


def sky(top, bottom, extra, stars=True):
    s = [f'<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720" viewBox="0 0 1280 720">',
         f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
         f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
         f'<radialGradient id="glow"><stop offset="0" stop-color="{GLOW}" stop-opacity="0.55"/>'
         f'<stop offset="1" stop-color="{GLOW}" stop-opacity="0"/></radialGradient></defs>',
         '<rect width="1280" height="720" fill="url(#sky)"/>']
    if stars:
        for i in range(40):
            x = (i * 317) % 1280
            y = (i * 131) % 300
            s.append(f'<circle cx="{x}" cy="{y}" r="{1.5 + (i % 3)}" fill="{CREAM}" fill-opacity="0.6"/>')
    s.append(extra)
    s.append('</svg>')
    return "".join(s)


def lantern(x, y, r=1.0, lit=True):
    fill = LANTERN if lit else "#5a5a6a"
    g = f'<circle cx="{x}" cy="{y}" r="{60 * r}" fill="url(#glow)"/>' if lit else ""
    return (g + f'<rect x="{x - 16 * r}" y="{y - 24 * r}" width="{32 * r}" height="{48 * r}" rx="{10 * r}" '
            f'fill="{fill}" stroke="{EMBER}" stroke-width="3"/><rect x="{x - 8 * r}" y="{y - 32 * r}" width="{16 * r}" '
            f'height="{8 * r}" fill="{EMBER}"/>')


def house(x, w, h, colour=DEEP, window=True):
    y = 620 - h
    s = (f'<path d="M{x} 620 L{x} {y} L{x + w / 2} {y - w * 0.35} L{x + w} {y} L{x + w} 620 Z" fill="{colour}" '
         f'stroke="#0b1426" stroke-width="3"/>')
    if window:
        s += f'<rect x="{x + w * 0.3}" y="{y + h * 0.3}" width="{w * 0.4}" height="{h * 0.25}" fill="{GLOW}" fill-opacity="0.7"/>'
    return s


def backgrounds():
    street = "".join(house(x, 180, 220 + (x % 3) * 40) for x in range(0, 1280, 200))
    street += '<rect y="620" width="1280" height="100" fill="#2b3550"/>'
    street += "".join(lantern(x, 380, 0.9, lit=False) for x in (150, 550, 950))
    workshop = ('<rect y="560" width="1280" height="160" fill="#5a3a1e"/>'
                '<rect x="80" y="420" width="520" height="40" fill="#7a4a14"/><rect x="100" y="460" width="20" height="100" fill="#7a4a14"/>'
                '<rect x="560" y="460" width="20" height="100" fill="#7a4a14"/>'
                '<path d="M880 560 L900 300 L1100 300 L1120 560 Z" fill="#4a2a14" stroke="#0b1426" stroke-width="4"/>'
                '<rect x="940" y="420" width="120" height="80" rx="20" fill="#e05a3a" fill-opacity="0.8"/>'
                + "".join(lantern(x, 200, 0.8) for x in (200, 360, 520, 680)))
    attic = ('<path d="M0 720 L0 300 L640 40 L1280 300 L1280 720 Z" fill="#4a3422"/>'
             '<path d="M640 40 L640 720" stroke="#2b1a10" stroke-width="10"/>'
             '<rect x="560" y="200" width="160" height="120" fill="#9fc3ff" fill-opacity="0.4" stroke="#2b1a10" stroke-width="8"/>'
             '<rect x="160" y="520" width="260" height="160" fill="#7a4a14"/><rect x="880" y="560" width="200" height="120" fill="#5a3a1e"/>')
    teahouse = ('<rect y="560" width="1280" height="160" fill="#6a4a2a"/>'
                '<rect x="0" y="120" width="1280" height="40" fill="#8a2a1e"/>'
                '<rect x="200" y="440" width="300" height="24" fill="#7a4a14"/><rect x="780" y="440" width="300" height="24" fill="#7a4a14"/>'
                '<path d="M330 440 q20 -40 40 0 z" fill="' + CREAM + '"/>' + "".join(lantern(x, 220, 0.9) for x in (160, 480, 800, 1120)))
    square = ('<rect y="600" width="1280" height="120" fill="#3a4660"/>' + house(60, 240, 260) + house(980, 240, 300)
              + '<rect x="560" y="380" width="160" height="220" fill="#2b3550"/><circle cx="640" cy="360" r="70" fill="#2b3550"/>'
              + "".join(lantern(x, 300 + (x % 5) * 10, 0.8) for x in range(340, 960, 90)))
    river = ('<rect y="480" width="1280" height="240" fill="#1e3a5a"/>'
             + "".join(f'<path d="M{x} {520 + (x % 7) * 20} q40 -12 80 0" stroke="#9fc3ff" stroke-opacity="0.5" stroke-width="4" fill="none"/>'
                       for x in range(0, 1280, 110))
             + '<path d="M0 480 Q320 440 640 480 Q960 520 1280 470 L1280 500 L0 500 Z" fill="#2b4a3a"/>'
             + '<path d="M500 600 L780 600 L740 640 L540 640 Z" fill="#7a4a14"/>')
    bridge = ('<rect y="520" width="1280" height="200" fill="#1e3a5a"/>'
              '<path d="M0 500 Q640 240 1280 500 L1280 540 Q640 300 0 540 Z" fill="#6a4a2a" stroke="#0b1426" stroke-width="4"/>'
              + "".join(f'<rect x="{x}" y="{500 - 260 * math.sin(math.pi * x / 1280) - 40}" width="10" height="40" fill="#6a4a2a"/>'
                        for x in range(80, 1280, 120))
              + "".join(lantern(x, 500 - 260 * math.sin(math.pi * x / 1280) - 70, 0.7) for x in range(200, 1200, 240)))
    return {
        "street_night": sky(NIGHT, DEEP, street),
        "workshop": sky("#3a2a1e", "#5a3a1e", workshop, stars=False),
        "attic": sky("#2b1a10", "#4a3422", attic, stars=False),
        "teahouse": sky("#3a1e14", "#6a4a2a", teahouse, stars=False),
        "square": sky(NIGHT, "#2b3550", square),
        "river": sky(NIGHT, "#1e3a5a", river),
        "bridge": sky("#0b1426", DEEP, bridge),
    }


def box_art():
    return {
        "dialog_box": ('<svg xmlns="http://www.w3.org/2000/svg" width="160" height="120" viewBox="0 0 160 120">'
                       f'<rect x="3" y="3" width="154" height="114" rx="28" fill="{NIGHT}" fill-opacity="0.92" stroke="{LANTERN}" stroke-width="5"/>'
                       f'<rect x="12" y="12" width="136" height="96" rx="20" fill="none" stroke="{EDGE}" stroke-width="2"/></svg>'),
        "name_plate": ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60" viewBox="0 0 120 60">'
                       f'<rect x="2" y="2" width="116" height="56" rx="26" fill="{GLOW}" stroke="{EMBER}" stroke-width="4"/></svg>'),
        "next_arrow": ('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="32" viewBox="0 0 40 32">'
                       f'<path d="M4 4 L36 4 L20 28 Z" fill="{GLOW}" stroke="{EMBER}" stroke-width="3" stroke-linejoin="round"/></svg>'),
        "skip": ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="64" viewBox="0 0 120 64">'
                 f'<rect x="2" y="2" width="116" height="60" rx="28" fill="{DEEP}" stroke="{EDGE}" stroke-width="4"/>'
                 f'<path d="M84 20 L98 32 L84 44 M92 20 L106 32 L92 44" fill="none" stroke="{CREAM}" stroke-width="4" stroke-linecap="round"/></svg>'),
        "choice_item": ('<svg xmlns="http://www.w3.org/2000/svg" width="160" height="80" viewBox="0 0 160 80">'
                        f'<rect x="3" y="3" width="154" height="74" rx="34" fill="{CREAM}" stroke="{LANTERN}" stroke-width="5"/></svg>'),
        "hint_box": ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80" viewBox="0 0 120 80">'
                     f'<rect x="3" y="3" width="114" height="74" rx="20" fill="{DEEP}" fill-opacity="0.95" stroke="{GLOW}" stroke-width="3"/></svg>'),
    }


BORDERS = {"dialog_box": 32, "name_plate": 26, "skip": 28, "choice_item": 34, "hint_box": 20}


def write_svg(folder, name, svg):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w") as f:
        f.write(svg + "\n")


def write_art():
    for name, svg in backgrounds().items():
        write_svg(os.path.join(BUNDLES, "Texture", "DialogBg"), name, svg)
    roles = json.load(open(os.path.join(BUNDLES, "Table", "Role.json"), encoding="utf-8"))
    for row in roles:
        for expression in EXPRESSIONS:
            cell = row.get("Anim_" + expression) or ""
            if cell and row["Id"] in CHARACTERS:
                write_svg(os.path.join(BUNDLES, "Texture", "Role"), cell, figure(row["Id"], expression))
    folder = os.path.join(BUNDLES, *ART.strip("/").split("/"))
    for name, svg in box_art().items():
        write_svg(folder, name, svg)
        if name in BORDERS:
            b = BORDERS[name]
            with open(os.path.join(folder, name + ".sprite.json"), "w") as f:
                f.write('{ "pixelsPerUnit": 100, "border": [%d, %d, %d, %d] }\n' % (b, b, b, b))


# ---------------------------------------------------------------- sounds

def write_sounds():
    music = {
        "night_theme": [220.0, 261.63, 329.63, 261.63, 246.94, 293.66, 349.23, 293.66],
        "workshop_theme": [293.66, 369.99, 440.0, 369.99, 329.63, 392.0, 493.88, 392.0],
        "river_theme": [261.63, 329.63, 392.0, 523.25, 392.0, 329.63, 293.66, 349.23],
        "festival_theme": [392.0, 493.88, 587.33, 783.99, 659.25, 587.33, 493.88, 587.33],
    }
    for name, notes in music.items():
        tone("Audio/DialogMusic/" + name, notes, seconds=4.0, amplitude=0.16, root=BUNDLES)
    effects = {
        "door_creak": ([180.0, 160.0, 140.0, 150.0], 0.7), "flint": ([1800.0, 2400.0], 0.15),
        "glow": ([523.25, 659.25, 783.99, 1046.5], 0.8), "water": ([330.0, 294.0, 350.0, 310.0], 0.6),
        "ladder": ([200.0, 240.0, 200.0, 240.0], 0.5), "bell": ([880.0, 1318.5], 1.0),
    }
    for name, (notes, seconds) in effects.items():
        tone("Audio/DialogSound/" + name, notes, seconds=seconds, root=BUNDLES)
    typing = {"type_baba": 330.0, "type_xiaomei": 880.0, "type_tilda": 520.0, "type_fenwick": 440.0,
              "type_juniper": 660.0, "sfx_da": 600.0}
    for name, note in typing.items():
        tone("Audio/Sound/" + name, [note], seconds=0.05, amplitude=0.2, root=BUNDLES)


# ---------------------------------------------------------------- nodes

def text(value, size, colour, alignment="MiddleCenter", style=None):
    t = {"text": value, "fontSize": size, "color": colour, "alignment": alignment, "raycastTarget": False}
    if style:
        t["fontStyle"] = style
    return {"Text": t}


def image(sprite, colour=None, sliced=False, raycast=False):
    i = {"sprite": sprite, "raycastTarget": raycast}
    if colour:
        i["color"] = colour
    if sliced:
        i["type"] = "Sliced"
    return {"Image": i}


def node(name, rect, components=None, children=None, active=True):
    n = {"name": name, "rectTransform": rect}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def shaker():
    return {"StoryShaker": {"enabled": False, "amplitude": 6, "frequency": 18}}


def dialog_box(with_skip=True):
    kids = [node("Name", {"anchor": "top-left", "pivot": [0, 0.5], "position": [48, 0], "size": [240, 60]},
                 [image(ART + "name_plate", sliced=True)],
                 [node("Txt", {"anchor": "stretch"}, [text("", 30, INK, style="Bold")])]),
            node("NextArrow", {"anchor": "bottom-right", "pivot": [1, 0], "position": [-40, 24], "size": [40, 32]},
                 [image(ART + "next_arrow")], active=False)]
    if with_skip:
        kids.append(node("SkipButton", {"anchor": "top-right", "pivot": [1, 0.5], "position": [-24, 0], "size": [170, 64]},
                         [image(ART + "skip", sliced=True, raycast=True), {"Button": {}}],
                         [node("Label", {"anchor": "stretch", "position": [-16, 0]}, [text("@skip", 28, CREAM)])]))
    return node("Dialog", {"anchor": "bottom", "pivot": [0.5, 0], "position": [0, 40], "size": [1120, 220]},
                [image(ART + "dialog_box", sliced=True, raycast=True), {"Button": {}}, {"CanvasGroup": {"alpha": 0}},
                 shaker()], kids)


def bars(inside=False):
    """The letter-box bars: the story panel lays them out just outside the screen and slides them in by
    their heights; the per-character panel lays them out where they show and slides them out first."""
    top_pivot, bottom_pivot = ((0.5, 1), (0.5, 0)) if inside else ((0.5, 0), (0.5, 1))
    return [node("TopMask", {"anchor": "top-stretch", "pivot": list(top_pivot), "position": [0, 0], "size": [0, 98]},
                 [image("Texture/Loading/veil", "#000000")]),
            node("BottomMask", {"anchor": "bottom-stretch", "pivot": list(bottom_pivot), "position": [0, 0],
                                "size": [0, 174]},
                 [image("Texture/Loading/veil", "#000000")])]


def figure_node(path):
    """The figure at `path` (template paths start at the panel's root)."""
    # The figure's pivot is the screen's bottom centre, so the players' positions (x, 20) stand it on the
    # bottom edge, left, right or between.
    return node("Figure", {"anchor": "bottom", "pivot": [0.5, 0], "size": [1280, 720]},
                [{"FigureElement": {"_image": path + "/Image"}}],
                [node("Image", {"anchor": "bottom", "pivot": [0.5, 0], "position": [0, 20], "size": [500, 600]},
                      [image("Texture/Role/baba_motionless", "#ffffff00")])], active=False)


def story_panel():
    root = node("root", {"anchor": "stretch"}, children=[
        node("Bg", {"anchor": "stretch"}, [image("Texture/Loading/veil", "#00000000", raycast=True), shaker()]),
        figure_node("root/Figure"),
        node("Mask", {"anchor": "stretch"}, [image("Texture/Loading/veil", "#00000000")], active=False),
        *bars(),
        dialog_box(),
        node("TextPanel", {"anchor": "bottom", "pivot": [0.5, 0], "position": [0, 40], "size": [1040, 220]}, children=[
            node("Text", {"anchor": "stretch", "position": [0, -18], "size": [-32, -80]},
                 [text("", 32, CREAM, "UpperLeft")]),
            node("iPadText", {"anchor": "stretch", "position": [0, -14], "size": [-24, -64]},
                 [text("", 30, CREAM, "UpperLeft")], active=False),
        ]),
    ])
    return {"name": "UIStoryPanel", "rectTransform": {"anchor": "stretch"},
            "components": [{"UIStoryPanel": {
                "IgnoreControlTopBar": True, "HasBgMask": False, "CanCloseByBgMask": False,
                "m_AnimationDetail": {"m_AnimationType": "None"},
                "_dialogComp": "root/Dialog", "_phoneText": "root/TextPanel/Text", "_iPadText": "root/TextPanel/iPadText",
                "_nameTxt": "root/Dialog/Name/Txt", "_nameComp": "root/Dialog/Name", "_figure": "root/Figure",
                "_nextBtn": "root/Dialog", "_nextSign": "root/Dialog/NextArrow", "_skipBtn": "root/Dialog/SkipButton",
                "_shakeFigure": "root/Bg", "_shakeDialog": "root/Dialog", "_topMask": "root/TopMask",
                "_bottomMask": "root/BottomMask", "_mask": "root/Mask", "_dialogCanvasGroup": "root/Dialog",
                "_bgImage": "root/Bg"}}],
            "children": [root]}


def dialog_panel():
    root = node("root", {"anchor": "stretch"}, children=[
        node("Bg", {"anchor": "stretch"}, [image("Texture/Loading/veil", "#00000000", raycast=True), shaker()],
             [figure_node("root/Bg/Figure")]),
        node("Mask", {"anchor": "stretch"}, [image("Texture/Loading/veil", "#00000000")], active=False),
        *bars(inside=True),
        dialog_box(),
        node("TextPanel", {"anchor": "bottom", "pivot": [0.5, 0], "position": [0, 40], "size": [1040, 220]}, children=[
            node("Text", {"anchor": "stretch", "position": [0, -18], "size": [-32, -80]},
                 [text("", 32, CREAM, "UpperLeft")]),
        ]),
    ])
    return {"name": "UIDialogPanel", "rectTransform": {"anchor": "stretch"},
            "components": [{"UIDialogPanel": {
                "IgnoreControlTopBar": True, "HasBgMask": False, "CanCloseByBgMask": False,
                "m_AnimationDetail": {"m_AnimationType": "None"},
                "_dialogComp": "root/Dialog", "_dialogTxt": "root/TextPanel/Text", "_nameTxt": "root/Dialog/Name/Txt",
                "_nameComp": "root/Dialog/Name", "_figure": "root/Bg/Figure", "_nextBtn": "root/Dialog",
                "_nextSign": "root/Dialog/NextArrow", "_skipBtn": "root/Dialog/SkipButton",
                "_shakeFigure": "root/Bg", "_shakeDialog": "root/Dialog", "_bgImage": "root/Bg",
                "_topMask": "root/TopMask", "_bottomMask": "root/BottomMask", "_dialogCanvasGroup": "root/Dialog",
                "_mask": "root/Mask"}}],
            "children": [root]}


def hint(name, position, size, font):
    return node(name, {"anchor": "top", "pivot": [0.5, 1], "position": list(position), "size": list(size)}, children=[
        node("Bg", {"anchor": "stretch"}, [image(ART + "hint_box", sliced=True)],
             [node("Text", {"anchor": "stretch", "size": [-40, -16]}, [text("", font, CREAM)])])], active=False)


def choose_panel():
    item = node("SelectItemTemplate", {"anchor": "center", "size": [720, 96]},
                [image(ART + "choice_item", sliced=True, raycast=True), {"Button": {}}],
                [node("Text", {"anchor": "stretch", "position": [30, 0], "size": [-100, 0]},
                      [text("", 32, INK, "MiddleLeft")])], active=False)
    root = node("root", {"anchor": "stretch"}, children=[
        node("bg", {"anchor": "stretch"}, [image("Texture/Loading/veil", "#0b142699", raycast=True)], [
            node("Items", {"anchor": "center", "position": [0, -40], "size": [760, 400]},
                 [{"VerticalLayoutGroup": {"spacing": 24, "childAlignment": "MiddleCenter", "childControlWidth": False,
                                           "childControlHeight": False, "childForceExpandWidth": False,
                                           "childForceExpandHeight": False}}]),
            item]),
        hint("dialog", (0, -90), (860, 96), 30),
        hint("iPadDialog", (0, -120), (820, 110), 30),
    ])
    return {"name": "UISimpleChoosePanel", "rectTransform": {"anchor": "stretch"},
            "components": [{"UISimpleChoose": {
                "IgnoreControlTopBar": True, "HasBgMask": False, "CanCloseByBgMask": False,
                "m_AnimationDetail": {"m_AnimationType": "None"},
                "_itemTemplate": "root/bg/SelectItemTemplate", "_container": "root/bg/Items",
                "_phoneDialog": "root/dialog", "_iPadDialog": "root/iPadDialog"}}],
            "children": [root]}


def write_panel(name, tree):
    path = os.path.join(PANELS, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=2, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


def main(panels=("UIStoryPanel", "UISimpleChoosePanel", "UIDialogPanel")):
    write_art()
    write_sounds()
    builders = {"UIStoryPanel": story_panel, "UISimpleChoosePanel": choose_panel, "UIDialogPanel": dialog_panel}
    for name in panels:
        write_panel(name, builders[name]())


if __name__ == "__main__":
    import sys
    main(sys.argv[1:] or ("UIStoryPanel", "UISimpleChoosePanel", "UIDialogPanel"))
