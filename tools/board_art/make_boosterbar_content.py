#!/usr/bin/env python3
"""Writes the in-level booster bar's content: the booster buttons, the tip, the booster buy panel's
template, the padlock of a locked button ("booster_lock") and the goods pictures ("goods_" + icon,
96 px, for buttons; "goods_show_" + icon, 160 px, for the tip, the buy panel and rewards), one pair per
icon the goods table names, as flat SVG.

    python3 tools/board_art/make_boosterbar_content.py        (from anywhere)

Check the template with `lantervale --validate-template Prefab/PlayUI/Panel/GameBuyItemPanel`."""
import json
import math
import os

from make_board_templates import EXPORT

BUNDLES = os.path.normpath(os.path.join(EXPORT, "..", ".."))
PUBLIC = os.path.join(EXPORT, "Texture", "public")

INK = "#3a2208"
CREAM = "#fff1c1"
GLOW = "#ffd27a"
EDGE = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round"'
THIN = f'stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"'


def shine(cx, cy, rx, ry, turn=-35):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" transform="rotate({turn} {cx} {cy})" '
            f'fill="#ffffff" fill-opacity="0.55"/>')


def inked(d, colour, width, ink=8):
    """A thick line with an outline: the ink line under a narrower coloured one."""
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + ink}" stroke-linecap="round" '
            f'stroke-linejoin="round"/><path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def star_points(cx, cy, outer, inner, n=5):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.pi * i / n - math.pi / 2
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def spark(cx, cy, size=9):
    return (f'<polygon points="{star_points(cx, cy, size, size * 0.45, 4)}" fill="{GLOW}" {THIN}/>'
            f'<circle cx="{cx}" cy="{cy}" r="{size * 0.25}" fill="#ffffff"/>')


# Every drawing is made on a 100 by 100 grid, the object in the middle with a faint disc of its own
# colour behind it, outlined in the ink of the board pieces and lit from the top left.

def rocket():
    body = (f'<path d="M38 70 Q50 100 62 70 Z" fill="#ff8a3d" {THIN}/>'
            f'<path d="M44 70 Q50 88 56 70 Z" fill="{GLOW}"/>'
            f'<path d="M37 50 L22 68 L24 80 L39 70 Z" fill="#8e2416" {THIN}/>'
            f'<path d="M63 50 L78 68 L76 80 L61 70 Z" fill="#8e2416" {THIN}/>'
            f'<path d="M50 8 C67 22 68 46 63 74 H37 C32 46 33 22 50 8 Z" fill="#d9482b" {EDGE}/>'
            f'<path d="M50 8 C57 14 61 21 63 28 H37 C39 21 43 14 50 8 Z" fill="{CREAM}" {THIN}/>'
            f'<circle cx="50" cy="46" r="9" fill="#7fc4f0" {THIN}/>'
            + shine(47, 43, 3, 2) +
            '<path d="M41 34 Q40 50 42 64" fill="none" stroke="#ffffff" stroke-opacity="0.5" stroke-width="4" '
            'stroke-linecap="round"/>')
    return f'<g transform="rotate(45 50 50)">{body}</g>'


def bigger_rocket():
    pods = "".join(
        f'<path d="M{x} 46 C{x} 38 {x + 14} 38 {x + 14} 46 V80 H{x} Z" fill="#d9482b" {THIN}/>'
        f'<path d="M{x + 2} 80 L{x + 7} 92 L{x + 12} 80 Z" fill="{GLOW}" {THIN}/>' for x in (14, 72))
    return (f'<path d="M36 76 Q50 104 64 76 Z" fill="#ff8a3d" {THIN}/>'
            f'<path d="M43 76 Q50 94 57 76 Z" fill="{GLOW}"/>' + pods +
            f'<path d="M50 4 C70 18 72 46 66 80 H34 C28 46 30 18 50 4 Z" fill="#f2a541" {EDGE}/>'
            f'<path d="M50 4 C58 10 63 18 65 26 H35 C37 18 42 10 50 4 Z" fill="#d9482b" {THIN}/>'
            f'<rect x="31" y="60" width="38" height="8" fill="#d9482b" {THIN}/>'
            f'<circle cx="50" cy="43" r="10" fill="#7fc4f0" {THIN}/>'
            + shine(46, 40, 3.5, 2.2) +
            '<path d="M39 32 Q37 46 39 56" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="4" '
            'stroke-linecap="round"/>' + spark(84, 20, 8))


def bomb():
    return (f'<path d="M64 24 Q72 8 84 14" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M64 24 Q72 8 84 14" fill="none" stroke="#c97a1e" stroke-width="3" stroke-linecap="round"/>'
            f'<rect x="52" y="20" width="20" height="16" rx="3" transform="rotate(40 62 28)" fill="#6b7390" {THIN}/>'
            f'<circle cx="46" cy="58" r="32" fill="#4a5372" {EDGE}/>'
            + shine(34, 46, 9, 6) + spark(86, 13, 10))


def magnet():
    arc = "A20 20 0 0 0 70 60"
    return (inked(f"M30 36 V60 {arc} V36", "#8a3fd1", 20)
            + f'<path d="M30 18 V40 M70 18 V40" stroke="{INK}" stroke-width="28"/>'
              f'<path d="M30 22 V37 M70 22 V37" stroke="#e6ecf7" stroke-width="20"/>'
            + '<path d="M25 44 V60" stroke="#ffffff" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>'
            + f'<path d="M16 8 L22 15 M30 4 V13 M84 8 L78 15 M70 4 V13" stroke="{GLOW}" stroke-width="4" '
              'stroke-linecap="round"/>')


def hammer():
    body = (f'<rect x="44" y="30" width="12" height="62" rx="5" fill="#b5762e" {EDGE}/>'
            f'<rect x="42" y="36" width="16" height="9" rx="2" fill="#f2a541" {THIN}/>'
            f'<rect x="20" y="12" width="60" height="26" rx="6" fill="#8d97ad" {EDGE}/>'
            f'<rect x="12" y="9" width="14" height="32" rx="4" fill="#c9d1e0" {EDGE}/>'
            f'<rect x="74" y="9" width="14" height="32" rx="4" fill="#c9d1e0" {EDGE}/>'
            '<path d="M30 19 H66" stroke="#ffffff" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M48 52 V82" stroke="#f3e1c0" stroke-opacity="0.6" stroke-width="3" stroke-linecap="round"/>')
    return f'<g transform="translate(50 52) rotate(-35) scale(0.8) translate(-50 -52)">{body}</g>'


def glove():
    blue, pale = "#2f8fd8", "#d7ecff"
    fingers = "".join(f'<rect x="{x}" y="{top}" width="11" height="{62 - top}" rx="5.5" fill="{blue}" {THIN}/>'
                      for x, top in ((29, 24), (40, 14), (51, 16), (62, 26)))
    return (f'<ellipse cx="25" cy="60" rx="8" ry="16" transform="rotate(-40 25 60)" fill="{blue}" {THIN}/>'
            + fingers +
            f'<rect x="27" y="40" width="48" height="42" rx="14" fill="{blue}" {EDGE}/>'
            f'<rect x="30" y="38" width="42" height="16" fill="{blue}"/>'
            f'<rect x="29" y="76" width="44" height="16" rx="4" fill="{pale}" {EDGE}/>'
            f'<path d="M36 84 H66" stroke="{blue}" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M45 22 V40" stroke="#ffffff" stroke-opacity="0.55" stroke-width="4" stroke-linecap="round"/>')


def tnt():
    sticks = "".join(f'<rect x="{x}" y="{y}" width="20" height="{88 - y}" rx="5" fill="#c23030" {EDGE}/>'
                     f'<path d="M{x + 5} {y + 6} V{y + 18}" stroke="#ffffff" stroke-opacity="0.5" stroke-width="3" '
                     'stroke-linecap="round"/>' for x, y in ((20, 30), (58, 30), (39, 24)))
    letters = ("M25 53 H35 M30 53 V63 M43 63 V53 L55 63 V53 M63 53 H73 M68 53 V63")
    return (f'<path d="M49 24 Q52 10 66 10" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M49 24 Q52 10 66 10" fill="none" stroke="#c97a1e" stroke-width="3" stroke-linecap="round"/>'
            + sticks +
            f'<rect x="16" y="48" width="66" height="20" rx="4" fill="{INK}"/>'
            f'<path d="{letters}" fill="none" stroke="#ffe1a8" stroke-width="3.5" stroke-linecap="round" '
            'stroke-linejoin="round"/>' + spark(68, 10, 9))


def clover():
    leaves = [(50, 29), (71, 50), (50, 71), (29, 50)]
    ink = "".join(f'<circle cx="{x}" cy="{y}" r="19" fill="{INK}"/>' for x, y in leaves)
    green = "".join(f'<circle cx="{x}" cy="{y}" r="15" fill="#2f9e4f"/>' for x, y in leaves)
    veins = "".join(f'<path d="M50 50 L{(x + 50) / 2 + (x - 50) * 0.4:.0f} {(y + 50) / 2 + (y - 50) * 0.4:.0f}" '
                    'stroke="#1d6b35" stroke-width="3" stroke-linecap="round"/>' for x, y in leaves)
    return (inked("M58 58 Q62 78 76 92", "#2f9e4f", 5, 7) + ink + green
            + f'<circle cx="50" cy="50" r="12" fill="#2f9e4f"/>' + veins
            + shine(44, 24, 6, 4) + shine(24, 44, 4, 6, 20) + shine(66, 44, 5, 3))


def add_five():
    return (f'<circle cx="50" cy="50" r="42" fill="#3a7bd5" {EDGE}/>'
            '<circle cx="50" cy="50" r="35" fill="none" stroke="#9cc3ff" stroke-opacity="0.7" stroke-width="3"/>'
            + inked("M18 50 H40 M29 39 V61", "#ffffff", 7, 6)
            + inked("M76 28 H56 L54 47 C62 41 78 44 78 57 C78 71 62 76 52 68", "#ffffff", 7, 6)
            + '<path d="M24 24 A36 36 0 0 1 44 13" fill="none" stroke="#ffffff" stroke-opacity="0.55" '
              'stroke-width="4" stroke-linecap="round"/>')


def coin():
    return (f'<circle cx="50" cy="55" r="40" fill="#c97a1e" {EDGE}/>'
            f'<circle cx="50" cy="49" r="40" fill="#f2a541" {EDGE}/>'
            '<circle cx="50" cy="49" r="30" fill="#ffc94d" stroke="#c97a1e" stroke-width="3"/>'
            f'<rect x="45" y="28" width="10" height="6" rx="2" fill="#c97a1e"/>'
            '<rect x="41" y="33" width="18" height="30" rx="6" fill="#fff1c1" stroke="#c97a1e" stroke-width="3"/>'
            '<rect x="45" y="63" width="10" height="5" rx="2" fill="#c97a1e"/>'
            '<circle cx="50" cy="48" r="4" fill="#ff8a3d"/>'
            '<path d="M22 38 A30 30 0 0 1 38 20" fill="none" stroke="#ffffff" stroke-opacity="0.6" '
            'stroke-width="5" stroke-linecap="round"/>')


HEART = "M50 88 C22 68 8 50 12 34 C16 18 38 14 50 32 C62 14 84 18 88 34 C92 50 78 68 50 88 Z"


def life():
    return f'<path d="{HEART}" fill="#e2435c" {EDGE}/>' + shine(30, 34, 9, 6)


def energy():
    return (f'<path d="{HEART}" fill="#e2435c" {EDGE}/>' + shine(28, 34, 8, 5)
            + f'<polygon points="58,14 30,56 48,56 40,92 72,44 54,44 64,14" fill="{GLOW}" {EDGE}/>'
              '<path d="M56 22 L42 46" stroke="#ffffff" stroke-opacity="0.7" stroke-width="3" stroke-linecap="round"/>')


def star():
    return (f'<polygon points="{star_points(50, 54, 44, 20)}" fill="#f2c230" {EDGE}/>'
            f'<polygon points="{star_points(50, 54, 27, 12)}" fill="{CREAM}" fill-opacity="0.7"/>'
            + shine(38, 40, 5, 3))


def banknote():
    note = ('<rect x="10" y="28" width="80" height="46" rx="6" fill="{fill}" ' + EDGE + '/>'
            '<rect x="17" y="35" width="66" height="32" rx="3" fill="none" stroke="#d8f7c8" stroke-width="2.5"/>')
    return (f'<g transform="rotate(-12 50 50) translate(-2 -8)">{note.format(fill="#2f7a52")}</g>'
            f'<g transform="rotate(6 50 50) translate(2 8)">{note.format(fill="#4fb578")}'
            f'<circle cx="50" cy="51" r="11" fill="#d8f7c8" {THIN}/>'
            '<rect x="46" y="44" width="8" height="14" rx="3" fill="#f2a541"/>'
            '<circle cx="25" cy="42" r="3" fill="#d8f7c8"/><circle cx="75" cy="60" r="3" fill="#d8f7c8"/>'
            '<path d="M18 32 H40" stroke="#ffffff" stroke-opacity="0.5" stroke-width="3" stroke-linecap="round"/>'
            '</g>')


def key():
    body = (f'<path d="M38 45 H86 V55 H84 V70 H74 V55 H70 V66 H60 V55 H38 Z" fill="#f2c230" {EDGE}/>'
            f'<path d="M26 32 A18 18 0 1 1 25.99 32 Z M26 43 A7 7 0 1 0 26.01 43 Z" '
            f'fill="#f2c230" fill-rule="evenodd" {EDGE}/>'
            '<path d="M44 48 H80" stroke="#fff6c8" stroke-opacity="0.8" stroke-width="3" stroke-linecap="round"/>')
    return f'<g transform="rotate(40 50 50) translate(2 0)">{body}</g>' + shine(24, 30, 5, 3)


def double_star():
    return (f'<polygon points="{star_points(34, 36, 26, 12)}" fill="#e0a020" {EDGE}/>'
            f'<polygon points="{star_points(56, 58, 36, 16)}" fill="#f2c230" {EDGE}/>'
            f'<polygon points="{star_points(56, 58, 22, 10)}" fill="{CREAM}" fill-opacity="0.7"/>'
            + shine(46, 46, 4, 2.5))


def timed(base):
    """A buff: the goods it stands for, a little smaller, with a clock badge for the time it lasts."""
    def draw():
        return (f'<g transform="translate(1 1) scale(0.84)">{base()}</g>'
                f'<circle cx="78" cy="78" r="18" fill="#28a7a0" {EDGE}/>'
                f'<circle cx="78" cy="78" r="11" fill="{CREAM}"/>'
                f'<path d="M78 71 V78 H84" fill="none" {THIN}/>')
    return draw


def unknown():
    return (f'<circle cx="50" cy="50" r="40" fill="#6b7a99" {EDGE}/>'
            + inked("M38 38 C38 24 62 24 62 38 C62 48 50 48 50 58", "#e6ecf7", 6, 6)
            + f'<circle cx="50" cy="74" r="6" fill="#e6ecf7" {THIN}/>')


# Icon -> (drawing, colour of its disc). Icons the goods table names that are not drawn here get the
# question-mark coin, so a new row still has a picture.
DRAWINGS = {
    "rocket": (rocket, "#d9482b"), "bomb": (bomb, "#ff8a3d"), "magnet": (magnet, "#8a3fd1"),
    "hammer": (hammer, "#b5762e"), "glove": (glove, "#2f8fd8"), "biggerRocket": (bigger_rocket, "#f2a541"),
    "tnt": (tnt, "#c23030"), "clover": (clover, "#2f9e4f"), "add_five": (add_five, "#3a7bd5"),
    "ui_public_coins_big": (coin, "#f2a541"), "ui_lobby_icon_life": (life, "#e2435c"),
    "star": (star, "#f2c230"), "banknode": (banknote, "#4fb578"), "key": (key, "#f2c230"),
    "buff_reward": (timed(double_star), "#28a7a0"), "buff_rocket": (timed(rocket), "#28a7a0"),
    "buff_bomb": (timed(bomb), "#28a7a0"), "buff_magnet": (timed(magnet), "#28a7a0"),
    "energy": (energy, "#28a7a0"),
}


def goods_icons():
    with open(os.path.join(BUNDLES, "Table", "Goods.json")) as f:
        return sorted({row["Icon"] for row in json.load(f) if row.get("Icon")})


def picture(size, draw, colour):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 100 100">\n'
            f'  <circle cx="50" cy="50" r="47" fill="{colour}" fill-opacity="0.16"/>\n'
            f'  {draw()}\n'
            '</svg>\n')


def select_picture(size=162):
    """The chosen booster button's mark: a warm glowing ring around the button."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 100 100">\n'
            '  <circle cx="50" cy="50" r="46" fill="none" stroke="#ffd27a" stroke-opacity="0.35" stroke-width="8"/>\n'
            '  <circle cx="50" cy="50" r="44" fill="none" stroke="#ffe9b0" stroke-width="3.5"/>\n'
            '</svg>\n')


def plus_picture(size=48):
    """The badge of a booster with none left: a green plus, a press buys more."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 48 48">\n'
            '  <circle cx="24" cy="24" r="21" fill="#2f9e4f" stroke="#3a2208" stroke-width="3"/>\n'
            '  <path d="M24 13 V35 M13 24 H35" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>\n'
            '</svg>\n')


def lock_picture(size=96):
    """The locked booster button: a padlock on a dimmed disc."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 100 100">\n'
            '  <circle cx="50" cy="50" r="46" fill="#0d1628" fill-opacity="0.85" stroke="#2b4270" stroke-width="4"/>\n'
            '  ' + inked("M36 48 V36 A14 14 0 0 1 64 36 V48", "#c9d1e0", 7, 7) + '\n'
            f'  <rect x="26" y="44" width="48" height="38" rx="8" fill="{GLOW}" {EDGE}/>\n'
            f'  <rect x="31" y="49" width="38" height="6" rx="3" fill="#fff6c8" fill-opacity="0.8"/>\n'
            f'  <circle cx="50" cy="62" r="6" fill="{INK}"/><rect x="47" y="64" width="6" height="11" rx="2" '
            f'fill="{INK}"/>\n'
            '</svg>\n')


def pictures():
    os.makedirs(PUBLIC, exist_ok=True)
    for icon in goods_icons():
        draw, colour = DRAWINGS.get(icon, (unknown, "#6b7a99"))
        for prefix, size in (("goods_", 96), ("goods_show_", 160)):
            with open(os.path.join(PUBLIC, prefix + icon + ".svg"), "w") as f:
                f.write(picture(size, draw, colour))
    with open(os.path.join(PUBLIC, "booster_lock.svg"), "w") as f:
        f.write(lock_picture())
    with open(os.path.join(PUBLIC, "booster_select.svg"), "w") as f:
        f.write(select_picture())
    with open(os.path.join(PUBLIC, "booster_plus.svg"), "w") as f:
        f.write(plus_picture())


def text(name, anchor, position, size, value, font, colour, pivot=None):
    rect = {"anchor": anchor, "position": position, "size": size}
    if pivot:
        rect["pivot"] = pivot
    return {"name": name, "rectTransform": rect, "components": [{"Text": {
        "text": value, "fontSize": font, "color": colour, "alignment": "MiddleCenter", "raycastTarget": False}}]}


def button(name, anchor, position, size, label, children=None):
    node = {"name": name, "rectTransform": {"anchor": anchor, "pivot": [0.5, 0.5], "position": position, "size": size},
            "components": [{"Image": {"sprite": "Texture/Framework/button", "type": "Sliced", "raycastTarget": True}},
                           {"Button": {}}],
            "children": children or []}
    if label:
        node["children"].append(text("Text", "stretch", [0, 0], [0, 0], label, 32, "#3a2208"))
    return node


def buy_panel():
    root = {
        "name": "root",
        "rectTransform": {"anchor": "center", "size": [620, 560]},
        "components": [{"Image": {"sprite": "Texture/Framework/panel", "type": "Sliced", "raycastTarget": True}},
                       {"CanvasGroup": {}}],
        "children": [
            {"name": "Title", "rectTransform": {"anchor": "top-stretch", "pivot": [0.5, 1], "position": [0, -40],
                                                "size": [-48, 60]},
             "children": [text("ItemNameText", "stretch", [0, 0], [0, 0], "", 40, "#ffd27a")]},
            {"name": "ItemIcon", "rectTransform": {"anchor": "center", "position": [0, 70], "size": [160, 160]},
             "components": [{"Image": {"raycastTarget": False}}]},
            text("DescriptionText", "center", [0, -60], [540, 80], "", 28, "#f3e6cf"),
            button("BuyButton", "bottom", [0, 80], [280, 90], "0"),
            button("ColseButton", "top-right", [-20, -20], [72, 72], "X"),
        ],
    }
    node = {
        "name": "GameBuyItemPanel",
        "rectTransform": {"anchor": "stretch"},
        "components": [{"GameBuyItemPanel": {
            "IgnoreControlTopBar": True,
            "ColseButton": "root/ColseButton", "Title": "root/Title/ItemNameText", "BoosterIcon": "root/ItemIcon",
            "Description": "root/DescriptionText", "CoinCount": "root/BuyButton/Text", "BuyButton": "root/BuyButton"}}],
        "children": [root],
    }
    path = os.path.join(BUNDLES, "Prefab", "PlayUI", "Panel", "GameBuyItemPanel.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(node, f, indent=2)
        f.write("\n")


# The booster buttons of the bottom bar, by position: BoosterItem1 to 4 hold goods 201, 202, 203, 205.
BAR_GOODS = [201, 202, 203, 205]


def image(name, anchor, position, size, sprite=None, children=None, button=False, shown=True):
    comp = {"raycastTarget": button}
    if sprite:
        comp["sprite"] = sprite
    node = {"name": name, "rectTransform": {"anchor": anchor, "position": position, "size": size},
            "components": [{"Image": comp}] + ([{"Button": {}}] if button else []),
            "children": children or []}
    if not shown:
        node["active"] = False
    return node


def booster_item(index):
    """One booster button; the level menu places four of them under its bottom bar's content."""
    pub = "Match3Submodule/Export/Texture/public/"
    return {
        "name": "BoosterItem%d" % index,
        "rectTransform": {"anchor": "center", "position": [0, 0], "size": [150, 150]},
        "components": [{"BoosterItem": {}}],
        "children": [
            image("BaseBoard", "stretch", [0, 0], [0, 0], "Texture/Framework/panel"),
            image("border", "stretch", [0, 0], [0, 0], pub + "counter_bg"),
            image("selectBG", "stretch", [0, 0], [12, 12], pub + "booster_select", shown=False),
            image("BoosterIcon", "center", [0, 0], [96, 96], None, button=True, children=[
                image("PlusImage", "bottom-right", [-6, 6], [40, 40], pub + "booster_plus")]),
            image("LockImage", "center", [0, 0], [96, 96], pub + "booster_lock", button=True, shown=False),
            image("CountImage", "bottom-right", [-6, 6], [44, 44], pub + "counter_bg", children=[
                text("Count", "stretch", [0, 0], [0, 0], "0", 26, "#ffffff")]),
            image("TagImage", "top-right", [-6, -6], [56, 32], "Texture/Framework/button", shown=False),
        ],
    }


def booster_items():
    for i, _ in enumerate(BAR_GOODS, 1):
        path = os.path.join(BUNDLES, "Prefab", "PlayUI", "Item", "BoosterItem%d.json" % i)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(booster_item(i), f, indent=2)
            f.write("\n")


def booster_tip():
    """The tip the level menu shows under its "UIContainer" while a booster waits for its target."""
    node = {
        "name": "BoosterTip",
        "rectTransform": {"anchor": "stretch"},
        "components": [{"BoosterTip": {"shuffleBtn": "ShuffleButton"}}],
        "children": [
            {"name": "Image", "rectTransform": {"anchor": "stretch"},
             "components": [{"Image": {"color": "#000000", "raycastTarget": True}}]},
            {"name": "infoBg", "rectTransform": {"anchor": "top", "pivot": [0.5, 1], "position": [0, -20],
                                                 "size": [900, 200]},
             "components": [{"Image": {"sprite": "Texture/Framework/panel", "type": "Sliced", "raycastTarget": False}}],
             "children": [
                 image("boosterIcon", "left", [110, 0], [160, 160]),
                 text("title", "top-stretch", [90, -40], [-240, 50], "", 36, "#ffd27a", pivot=[0.5, 1]),
                 text("description", "stretch", [90, -20], [-240, -90], "", 28, "#f3e6cf"),
             ]},
            button("ShuffleButton", "bottom", [0, 260], [300, 96], "Shuffle"),
        ],
    }
    path = os.path.join(BUNDLES, "Prefab", "PlayUI", "Item", "BoosterTip.json")
    with open(path, "w") as f:
        json.dump(node, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    booster_tip()
    pictures()
    buy_panel()
    booster_items()
