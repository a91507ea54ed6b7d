#!/usr/bin/env python3
"""Writes the board's flat SVG art: the plain chips (one shape per colour, so colour is never the only
cue), their goal icons, the cell background's fifteen skins, the slot, the generator mark, the goal
counter's parts and the spark of the small-match effect.

    python3 tools/board_art/make_board_art.py        (from the repository root)

Palette: warm lantern light on deep blue, as the rest of the game's art.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "bundles",
                    "Match3Submodule", "Export", "Texture")

DEEP = "#0d1830"
NIGHT = "#1e2f52"
DUSK = "#2a3f6a"
STEEL = "#4a6fa8"
AMBER = "#c97a1e"
LANTERN = "#f2a541"
GLOW = "#ffd27a"
CREAM = "#fff1c1"

# Colour name -> (fill, dark outline, light highlight), in ItemColor order.
CHIPS = {
    "red": ("#e0533d", "#8e2416", "#ffb3a3"),
    "green": ("#7cc24a", "#3d6e1c", "#d4f5b0"),
    "blue": ("#4b8fe0", "#1d4a8a", "#bfe0ff"),
    "yellow": ("#ffd24a", "#a8790c", "#fff4c0"),
    "purple": ("#b06ad8", "#5e2a80", "#ecc8ff"),
    "orange": ("#f28c28", "#96480a", "#ffd2a3"),
}


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def sprite_meta(rel, ppu):
    write(rel + ".sprite.json", json.dumps({"pixelsPerUnit": ppu}) + "\n")


def star_points(cx, cy, outer, inner, n=5, start=-90):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(start + i * 180 / n)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def polygon_points(cx, cy, r, n, start):
    return " ".join(f"{cx + r * math.cos(math.radians(start + i * 360 / n)):.1f},"
                    f"{cy + r * math.sin(math.radians(start + i * 360 / n)):.1f}" for i in range(n))


# Each colour's own outline, drawn in a 100 x 100 box: (outer shape, inner highlight shape).
def chip_shapes(fill, dark, light):
    s = 'stroke="{}" stroke-width="5" stroke-linejoin="round"'.format(dark)
    return {
        # Round paper lantern with ribs.
        "red": (f'<circle cx="50" cy="52" r="40" fill="{fill}" {s}/>'
                f'<path d="M50 14 C34 30 34 74 50 90 M50 14 C66 30 66 74 50 90" fill="none" stroke="{dark}" '
                f'stroke-width="3" stroke-opacity="0.55"/>'
                f'<ellipse cx="38" cy="38" rx="10" ry="7" fill="{light}" fill-opacity="0.8"/>'),
        # Leaf with its vein.
        "green": (f'<path d="M50 8 C82 28 86 62 50 94 C14 62 18 28 50 8 Z" fill="{fill}" {s}/>'
                  f'<path d="M50 22 L50 82 M50 46 L36 36 M50 60 L64 50" fill="none" stroke="{dark}" '
                  f'stroke-width="3.5" stroke-linecap="round" stroke-opacity="0.6"/>'
                  f'<ellipse cx="38" cy="48" rx="5" ry="9" fill="{light}" fill-opacity="0.75"/>'),
        # Drop.
        "blue": (f'<path d="M50 6 C66 30 84 48 84 64 C84 82 68 94 50 94 C32 94 16 82 16 64 C16 48 34 30 50 6 Z" '
                 f'fill="{fill}" {s}/>'
                 f'<path d="M34 62 C34 72 40 80 48 82" fill="none" stroke="{light}" stroke-width="6" '
                 f'stroke-linecap="round" stroke-opacity="0.85"/>'),
        # Five-point star.
        "yellow": (f'<polygon points="{star_points(50, 54, 46, 20)}" fill="{fill}" {s}/>'
                   f'<polygon points="{star_points(50, 54, 20, 9)}" fill="{light}" fill-opacity="0.85"/>'),
        # Hexagon gem.
        "purple": (f'<polygon points="{polygon_points(50, 50, 43, 6, 30)}" fill="{fill}" {s}/>'
                   f'<polygon points="{polygon_points(50, 50, 22, 6, 30)}" fill="{light}" fill-opacity="0.55"/>'),
        # Square box lantern with a window.
        "orange": (f'<rect x="12" y="12" width="76" height="76" rx="14" fill="{fill}" {s}/>'
                   f'<rect x="32" y="32" width="36" height="36" rx="6" fill="{light}" fill-opacity="0.8"/>'
                   f'<path d="M50 32 L50 68 M32 50 L68 50" stroke="{dark}" stroke-width="3" stroke-opacity="0.5"/>'),
    }


def chips():
    for name, (fill, dark, light) in CHIPS.items():
        outer = chip_shapes(fill, dark, light)[name]
        glow = f'<circle cx="50" cy="52" r="48" fill="{GLOW}" fill-opacity="0.10"/>'
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">\n'
               f'  {glow}\n  {outer}\n</svg>\n')
        write(f"Chip/chip_{name}.svg", svg)
        sprite_meta(f"Chip/chip_{name}", 140)
        # The same picture as a HUD icon (UI pixels), named as the goals look it up.
        write(f"public/fetureIcon_{name}.svg", svg.replace('width="100" height="100"', 'width="64" height="64"'))


TILE = 120  # pixels of a cell skin; at 100 per unit and the cell scale it just covers one slot


def cell_tile():
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{TILE}" height="{TILE}" viewBox="0 0 {TILE} {TILE}">\n'
           f'  <rect width="{TILE}" height="{TILE}" fill="#22375f"/>\n'
           f'  <rect x="9" y="9" width="{TILE - 18}" height="{TILE - 18}" rx="16" fill="#2c4474" '
           f'fill-opacity="0.8"/>\n'
           f'  <circle cx="{TILE / 2}" cy="{TILE / 2}" r="30" fill="{GLOW}" fill-opacity="0.05"/>\n'
           f'</svg>\n')
    write("Cell/cell_15.svg", svg)
    sprite_meta("Cell/cell_15", 100)


def corner(code):
    """The frame around one grid corner. Bits: 1 upper left, 2 upper right, 4 lower right, 8 lower left;
    a half-edge from the corner is drawn where exactly one of the two cells beside it belongs to the board."""
    c = TILE / 2
    ul, ur, lr, ll = bool(code & 1), bool(code & 2), bool(code & 4), bool(code & 8)
    stroke = f'stroke="{LANTERN}" stroke-width="7" stroke-linecap="butt" fill="none"'
    soft = f'stroke="{GLOW}" stroke-width="2.5" stroke-opacity="0.6" fill="none"'
    parts = []
    single = {1: "ul", 2: "ur", 4: "lr", 8: "ll"}
    if code in single:
        # An outer corner of the board: rounded, bending round its one cell.
        r = 22
        q = single[code]
        sx = -1 if q in ("ul", "ll") else 1
        sy = -1 if q in ("ul", "ur") else 1
        # From the edge on the vertical line to the edge on the horizontal line, through an arc.
        p = (f'M{c} {c + sy * c} L{c} {c + sy * r} A{r} {r} 0 0 {1 if sx * sy > 0 else 0} '
             f'{c + sx * r} {c} L{c + sx * c} {c}')
        parts.append(f'<path d="{p}" {stroke}/>')
        parts.append(f'<path d="{p}" {soft}/>')
    else:
        edges = [("up", ul != ur, (c, 0)), ("right", ur != lr, (TILE, c)), ("down", lr != ll, (c, TILE)),
                 ("left", ll != ul, (0, c))]
        for _, boundary, (x, y) in edges:
            if boundary:
                parts.append(f'<line x1="{c}" y1="{c}" x2="{x}" y2="{y}" {stroke}/>')
                parts.append(f'<line x1="{c}" y1="{c}" x2="{x}" y2="{y}" {soft}/>')
        parts.append(f'<circle cx="{c}" cy="{c}" r="3.5" fill="{LANTERN}"/>')
    body = "\n  ".join(parts)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{TILE}" height="{TILE}" viewBox="0 0 {TILE} {TILE}">\n'
           f'  {body}\n</svg>\n')
    write(f"Cell/cell_{code}.svg", svg)
    sprite_meta(f"Cell/cell_{code}", 100)


def slot_and_generator():
    # The slot's own picture: a faint tap highlight, hidden until a slot is highlighted.
    write("Board/slot_highlight.svg",
          f'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">\n'
          f'  <rect x="4" y="4" width="92" height="92" rx="14" fill="{GLOW}" fill-opacity="0.22" '
          f'stroke="{GLOW}" stroke-width="4" stroke-opacity="0.7"/>\n</svg>\n')
    sprite_meta("Board/slot_highlight", 130)
    # The generator's mark above its column: a lantern hook with a downward chevron.
    write("Board/generator.svg",
          f'<svg xmlns="http://www.w3.org/2000/svg" width="100" height="40" viewBox="0 0 100 40">\n'
          f'  <path d="M30 10 L50 30 L70 10" fill="none" stroke="{GLOW}" stroke-width="8" '
          f'stroke-opacity="0.55" stroke-linecap="round" stroke-linejoin="round"/>\n</svg>\n')
    sprite_meta("Board/generator", 220)


def counter_parts():
    write("public/counter_bg.svg",
          f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">\n'
          f'  <circle cx="48" cy="48" r="44" fill="{DEEP}" fill-opacity="0.75" stroke="{AMBER}" '
          f'stroke-width="4"/>\n</svg>\n')
    write("public/counter_tick.svg",
          f'<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">\n'
          f'  <circle cx="24" cy="24" r="21" fill="{LANTERN}" stroke="{CREAM}" stroke-width="3"/>\n'
          f'  <path d="M13 25 L21 33 L36 16" fill="none" stroke="{DEEP}" stroke-width="5" '
          f'stroke-linecap="round" stroke-linejoin="round"/>\n</svg>\n')


def spark():
    write("Effect/spark.svg",
          f'<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
          f'  <circle cx="16" cy="16" r="15" fill="{GLOW}" fill-opacity="0.25"/>\n'
          f'  <polygon points="{star_points(16, 16, 14, 4, 4, -90)}" fill="{CREAM}"/>\n</svg>\n')
    sprite_meta("Effect/spark", 100)


if __name__ == "__main__":
    chips()
    cell_tile()
    for code in range(1, 15):
        corner(code)
    slot_and_generator()
    counter_parts()
    spark()
    print("board art written to", os.path.normpath(ROOT))
