#!/usr/bin/env python3
"""Writes the content of the player's rooms and account panels: the attic bedroom with its seven furniture
places and the furniture chooser, the collection book and its detail, the character list, profile and archive
entry, the diary, and the settings, nickname, gift-code, lives and task-list panels; with their pictures as flat
SVG in the house palette (the bedroom at night, sixteen furniture skins with their chooser icons and seven
outlines, eighteen collectibles and the unknown one, five head photos, fifteen archive photos, a diary page).

    python3 tools/board_art/make_rooms_content.py        (from anywhere)

Check the output with `lantervale --validate-template Prefab/GameUI/UIMyBedroom/UIMyBedroom` (and the other
template paths written below)."""
import math

from make_lobby_content import NPCS
from make_startpanel_content import button, image, label, rect, svg, write

GLOW = "#ffd27a"
CREAM = "#fff1c1"
INK = "#3a2208"
DEEP = "#1e2f52"
NIGHT = "#14213d"
LINE = "#2b4270"
COIN = "#f2a541"
WOOD = "#8a5a2b"
WOOD_DARK = "#5e3b1a"
WOOD_LIGHT = "#b07a44"
SKIN = "#f0c9a0"
GREEN = "#2f9e4f"
ROSE = "#d94f70"
VIOLET = "#8a3fd1"
TEAL = "#2f7e9e"

FURNITURE = "Texture/Furniture/furniture/"
ROOM_ART = "Texture/Furniture/"
COLLECTION = "Texture/Collection/"
HEADS = "Texture/RoleHeadPhoto/"
ITEM_PHOTOS = "Texture/RoleItemPhoto/"
ROLE_ART = "Texture/RoleFile/"
DIARY_ART = "Texture/Diary/"
PANEL = "Texture/Framework/panel"

# The seven places: kind, position in the room (from the centre), size, and the skins of the kind with their
# main and trim colours.
PLACES = [
    ("window", (-40, 170), (250, 190), [("window_1", DEEP, WOOD_LIGHT), ("window_2", "#24406e", CREAM)]),
    ("bookcase", (-450, -40), (230, 330), [("bookcase_1", WOOD, WOOD_DARK), ("bookcase_2", "#6f4a7e", "#3f2450")]),
    ("wardrobe", (470, -30), (210, 340), [("wardrobe_1", WOOD_LIGHT, WOOD_DARK), ("wardrobe_2", TEAL, "#1d4e62")]),
    ("desk", (-170, -170), (260, 170), [("desk_1", WOOD, WOOD_DARK), ("desk_2", "#a0662f", INK)]),
    ("lamp", (-110, -40), (90, 150), [("lamp_1", COIN, INK), ("lamp_2", ROSE, INK), ("lamp_3", GREEN, INK)]),
    ("bed", (230, -180), (380, 210), [("bed_1", ROSE, WOOD_DARK), ("bed_2", TEAL, WOOD_DARK),
                                      ("bed_3", VIOLET, WOOD_DARK)]),
    ("rug", (20, -300), (420, 110), [("rug_1", "#b8453a", GLOW), ("rug_2", "#3f6aa0", CREAM)]),
]
ROLE_LOOKS = {name: colours for name, _, _, colours in NPCS}


# Pictures ----------------------------------------------------------------------------------------------

def stars(count, width, height, seed):
    out = ""
    for i in range(count):
        x = (seed * 37 + i * 97) % width
        y = (seed * 53 + i * 61) % height
        out += f'  <circle cx="{x}" cy="{y}" r="{1 + i % 2}" fill="{CREAM}" opacity="0.8"/>\n'
    return out


def room_background():
    # The attic at night: a sloped ceiling with beams, a skylight of stars, lantern light on the floor boards.
    body = (f'  <rect width="1280" height="720" fill="{NIGHT}"/>\n'
            f'  <polygon points="0,0 1280,0 1280,120 900,40 380,40 0,120" fill="#101a30"/>\n'
            f'  <polygon points="0,120 380,40 900,40 1280,120 1280,520 0,520" fill="{DEEP}"/>\n')
    for x in (380, 640, 900):
        body += f'  <rect x="{x - 12}" y="40" width="24" height="480" fill="{LINE}" opacity="0.55"/>\n'
    body += (f'  <polygon points="0,120 380,40 400,60 0,145" fill="{WOOD_DARK}"/>\n'
             f'  <polygon points="1280,120 900,40 880,60 1280,145" fill="{WOOD_DARK}"/>\n'
             f'  <rect x="0" y="520" width="1280" height="200" fill="{WOOD_DARK}"/>\n')
    for i in range(9):
        body += f'  <rect x="0" y="{528 + i * 22}" width="1280" height="3" fill="{INK}" opacity="0.5"/>\n'
    body += ('  <defs><radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffd27a" '
             'stop-opacity="0.35"/><stop offset="1" stop-color="#ffd27a" stop-opacity="0"/></radialGradient></defs>\n'
             '  <ellipse cx="560" cy="560" rx="520" ry="150" fill="url(#glow)"/>\n'
             f'  <rect x="1040" y="150" width="150" height="90" rx="8" fill="{NIGHT}" stroke="{WOOD_LIGHT}" stroke-width="6"/>\n'
             + stars(12, 140, 80, 3).replace('cx="', 'cx="10').replace('cy="', 'cy="15') +
             f'  <circle cx="1160" cy="176" r="14" fill="{CREAM}"/>\n  <circle cx="1166" cy="171" r="12" fill="{NIGHT}"/>\n'
             f'  <path d="M90,140 L90,240" stroke="{GLOW}" stroke-width="3"/>\n'
             f'  <ellipse cx="90" cy="262" rx="26" ry="30" fill="{COIN}" stroke="{INK}" stroke-width="3"/>\n'
             f'  <rect x="78" y="230" width="24" height="8" fill="{INK}"/>\n')
    write(ROOM_ART + "room_bg.svg", svg(1280, 720, body))


def furniture_body(kind, w, h, main, trim):
    if kind == "window":
        return (f'  <rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="10" fill="{main}" stroke="{trim}" stroke-width="10"/>\n'
                + stars(10, w - 40, h - 50, len(main)).replace('cx="', 'cx="2').replace('cy="', 'cy="2') +
                f'  <circle cx="{w * 0.72:.0f}" cy="{h * 0.32:.0f}" r="20" fill="{CREAM}"/>\n'
                f'  <circle cx="{w * 0.72 + 8:.0f}" cy="{h * 0.32 - 6:.0f}" r="17" fill="{main}"/>\n'
                f'  <rect x="{w / 2 - 4:.0f}" y="6" width="8" height="{h - 12}" fill="{trim}"/>\n'
                f'  <rect x="6" y="{h / 2 - 4:.0f}" width="{w - 12}" height="8" fill="{trim}"/>\n')
    if kind == "bookcase":
        out = f'  <rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="8" fill="{main}" stroke="{trim}" stroke-width="8"/>\n'
        colours = [ROSE, TEAL, GLOW, GREEN, VIOLET, CREAM, COIN]
        for shelf in range(4):
            y = 20 + shelf * (h - 40) / 4
            out += f'  <rect x="14" y="{y + (h - 40) / 4 - 10:.0f}" width="{w - 28}" height="10" fill="{trim}"/>\n'
            x = 22
            for b in range(7):
                bw = 16 + (b * 7 + shelf * 3) % 12
                bh = (h - 40) / 4 - 22 - (b * 5 + shelf) % 14
                if x + bw > w - 22:
                    break
                out += (f'  <rect x="{x}" y="{y + (h - 40) / 4 - 10 - bh:.0f}" width="{bw}" height="{bh:.0f}" '
                        f'fill="{colours[(b + shelf) % len(colours)]}" stroke="{INK}" stroke-width="2"/>\n')
                x += bw + 4
        return out
    if kind == "wardrobe":
        return (f'  <rect x="6" y="20" width="{w - 12}" height="{h - 26}" rx="10" fill="{main}" stroke="{trim}" stroke-width="8"/>\n'
                f'  <path d="M6,26 Q{w / 2:.0f},-6 {w - 6},26" fill="{trim}"/>\n'
                f'  <rect x="{w / 2 - 3:.0f}" y="30" width="6" height="{h - 50}" fill="{trim}"/>\n'
                f'  <circle cx="{w / 2 - 16:.0f}" cy="{h / 2:.0f}" r="7" fill="{GLOW}" stroke="{INK}" stroke-width="2"/>\n'
                f'  <circle cx="{w / 2 + 16:.0f}" cy="{h / 2:.0f}" r="7" fill="{GLOW}" stroke="{INK}" stroke-width="2"/>\n'
                f'  <rect x="22" y="{h - 16}" width="24" height="14" fill="{trim}"/>\n'
                f'  <rect x="{w - 46}" y="{h - 16}" width="24" height="14" fill="{trim}"/>\n')
    if kind == "desk":
        return (f'  <rect x="6" y="20" width="{w - 12}" height="26" rx="6" fill="{main}" stroke="{trim}" stroke-width="5"/>\n'
                f'  <rect x="20" y="46" width="16" height="{h - 50}" fill="{trim}"/>\n'
                f'  <rect x="{w - 110}" y="46" width="90" height="{h - 50}" fill="{main}" stroke="{trim}" stroke-width="5"/>\n'
                f'  <rect x="{w - 96}" y="66" width="62" height="30" rx="4" fill="none" stroke="{trim}" stroke-width="4"/>\n'
                f'  <rect x="{w - 96}" y="110" width="62" height="30" rx="4" fill="none" stroke="{trim}" stroke-width="4"/>\n'
                f'  <rect x="56" y="4" width="70" height="16" rx="2" fill="{CREAM}" stroke="{INK}" stroke-width="2"/>\n')
    if kind == "lamp":
        return (f'  <polygon points="14,58 {w - 14},58 {w - 28},10 28,10" fill="{main}" stroke="{trim}" stroke-width="4"/>\n'
                f'  <ellipse cx="{w / 2:.0f}" cy="70" rx="18" ry="10" fill="{GLOW}" opacity="0.9"/>\n'
                f'  <rect x="{w / 2 - 4:.0f}" y="58" width="8" height="{h - 76}" fill="{trim}"/>\n'
                f'  <ellipse cx="{w / 2:.0f}" cy="{h - 14}" rx="30" ry="10" fill="{main}" stroke="{trim}" stroke-width="4"/>\n')
    if kind == "bed":
        return (f'  <rect x="8" y="20" width="40" height="{h - 28}" rx="10" fill="{trim}"/>\n'
                f'  <rect x="{w - 40}" y="70" width="32" height="{h - 78}" rx="8" fill="{trim}"/>\n'
                f'  <rect x="40" y="{h - 96}" width="{w - 72}" height="60" rx="12" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>\n'
                f'  <rect x="120" y="{h - 110}" width="{w - 152}" height="78" rx="16" fill="{main}" stroke="{INK}" stroke-width="3"/>\n'
                f'  <ellipse cx="86" cy="{h - 104}" rx="40" ry="20" fill="#ffffff" stroke="{INK}" stroke-width="3"/>\n'
                f'  <rect x="120" y="{h - 86}" width="{w - 152}" height="8" fill="{GLOW}" opacity="0.7"/>\n')
    # rug
    return (f'  <ellipse cx="{w / 2:.0f}" cy="{h / 2:.0f}" rx="{w / 2 - 6:.0f}" ry="{h / 2 - 6:.0f}" fill="{main}" '
            f'stroke="{trim}" stroke-width="6"/>\n'
            f'  <ellipse cx="{w / 2:.0f}" cy="{h / 2:.0f}" rx="{w / 2 - 40:.0f}" ry="{h / 2 - 26:.0f}" fill="none" '
            f'stroke="{trim}" stroke-width="4" stroke-dasharray="14 10"/>\n')


def furniture_pictures():
    for kind, _, (w, h), skins in PLACES:
        for skin, main, trim in skins:
            write(FURNITURE + skin + ".svg", svg(w, h, furniture_body(kind, w, h, main, trim)))
            scale = 100 / max(w, h)
            icon = (f'  <rect x="2" y="2" width="116" height="116" rx="18" fill="{DEEP}" stroke="{GLOW}" stroke-width="3"/>\n'
                    f'  <g transform="translate({60 - w * scale / 2:.1f},{60 - h * scale / 2:.1f}) scale({scale:.3f})">\n'
                    + furniture_body(kind, w, h, main, trim) + '  </g>\n')
            write(FURNITURE + skin + "_icon.svg", svg(120, 120, icon))
        # The outline of a kind whose stored skin is unknown: the first skin's shape, dashed and dim.
        outline = furniture_body(kind, w, h, "none", CREAM).replace('fill="#', 'fill-opacity="0.15" fill="#')
        write(FURNITURE + kind + "_mask.svg", svg(w, h, f'  <g opacity="0.5" stroke-dasharray="10 8">\n{outline}  </g>\n'))


def collectible_body(i):
    """A small lantern-world object per collectible, each with its own shape and colour."""
    colours = [ROSE, COIN, "#9aa3ad", GLOW, CREAM, TEAL, WOOD, GREEN, LINE, "#3f6aa0", VIOLET, CREAM, "#e8b04a",
               "#a0662f", "#e6e0ff", "#d96f3a", GLOW, "#e0602f"]
    c = colours[i - 1]
    frame = f'  <rect x="4" y="4" width="112" height="152" rx="14" fill="{DEEP}" stroke="{GLOW}" stroke-width="4"/>\n'
    shape = i % 6
    if shape == 1:  # a round lantern
        art = (f'  <path d="M60,30 L60,44" stroke="{INK}" stroke-width="4"/>\n'
               f'  <ellipse cx="60" cy="80" rx="34" ry="38" fill="{c}" stroke="{INK}" stroke-width="3"/>\n'
               f'  <rect x="46" y="40" width="28" height="8" fill="{INK}"/>\n  <rect x="46" y="114" width="28" height="8" fill="{INK}"/>\n')
    elif shape == 2:  # a pot or tin
        art = (f'  <rect x="30" y="60" width="60" height="62" rx="8" fill="{c}" stroke="{INK}" stroke-width="3"/>\n'
               f'  <ellipse cx="60" cy="60" rx="30" ry="10" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>\n')
    elif shape == 3:  # a stone or flint
        art = f'  <polygon points="30,110 42,60 70,44 92,72 86,112" fill="{c}" stroke="{INK}" stroke-width="3"/>\n'
    elif shape == 4:  # a candle
        art = (f'  <rect x="46" y="60" width="28" height="66" rx="4" fill="{c}" stroke="{INK}" stroke-width="3"/>\n'
               f'  <path d="M60,58 Q50,42 60,28 Q70,42 60,58 Z" fill="{COIN}"/>\n')
    elif shape == 5:  # a star lantern
        pts = []
        for k in range(10):
            r = 40 if k % 2 == 0 else 18
            a = -math.pi / 2 + k * math.pi / 5
            pts.append(f"{60 + r * math.cos(a):.1f},{84 + r * math.sin(a):.1f}")
        art = f'  <polygon points="{" ".join(pts)}" fill="{c}" stroke="{INK}" stroke-width="3"/>\n'
    else:  # a hanging square lantern
        art = (f'  <path d="M60,26 L60,44" stroke="{INK}" stroke-width="4"/>\n'
               f'  <rect x="32" y="44" width="56" height="76" rx="6" fill="{c}" stroke="{INK}" stroke-width="3"/>\n'
               f'  <path d="M32,82 L88,82 M60,44 L60,120" stroke="{INK}" stroke-width="2"/>\n')
    glow = f'  <circle cx="60" cy="80" r="50" fill="{GLOW}" opacity="0.12"/>\n'
    number = "".join(f'  <circle cx="{40 + 8 * d}" cy="142" r="2.5" fill="{CREAM}"/>\n' for d in range((i - 1) % 6 + 1))
    return frame + glow + art + number


def collection_pictures():
    for i in range(1, 19):
        write(COLLECTION + f"collection_{i:02d}.svg", svg(120, 160, collectible_body(i)))
    write(COLLECTION + "bookcase_unknown.svg", svg(120, 160, (
        f'  <rect x="4" y="4" width="112" height="152" rx="14" fill="{NIGHT}" stroke="{LINE}" stroke-width="4" '
        f'stroke-dasharray="10 6"/>\n'
        f'  <path d="M44,62 Q44,40 60,40 Q78,40 78,58 Q78,70 62,78 L62,92" fill="none" stroke="{LINE}" '
        f'stroke-width="8" stroke-linecap="round"/>\n  <circle cx="62" cy="110" r="6" fill="{LINE}"/>\n')))
    write(ROOM_ART + "book_bg.svg", svg(900, 690, (
        f'  <rect x="6" y="12" width="888" height="672" rx="26" fill="{WOOD_DARK}" stroke="{INK}" stroke-width="6"/>\n'
        f'  <rect x="30" y="30" width="410" height="636" rx="12" fill="{CREAM}"/>\n'
        f'  <rect x="460" y="30" width="410" height="636" rx="12" fill="{CREAM}"/>\n'
        f'  <rect x="440" y="24" width="20" height="650" fill="{WOOD}"/>\n'
        f'  <rect x="30" y="30" width="410" height="636" rx="12" fill="{COIN}" opacity="0.08"/>\n')))
    write(ROOM_ART + "page_dot.svg", svg(24, 24, f'  <circle cx="12" cy="12" r="9" fill="{LINE}" stroke="{CREAM}" stroke-width="2"/>\n'))
    write(ROOM_ART + "page_dot_on.svg", svg(24, 24, f'  <circle cx="12" cy="12" r="9" fill="{GLOW}" stroke="{INK}" stroke-width="2"/>\n'))
    write(ROOM_ART + "arrow.svg", svg(80, 80, (
        f'  <circle cx="40" cy="40" r="36" fill="{DEEP}" stroke="{GLOW}" stroke-width="4"/>\n'
        f'  <polyline points="32,22 52,40 32,58" fill="none" stroke="{CREAM}" stroke-width="8" '
        f'stroke-linecap="round" stroke-linejoin="round"/>\n')))
    write(ROOM_ART + "arrow_left.svg", svg(80, 80, (
        f'  <circle cx="40" cy="40" r="36" fill="{DEEP}" stroke="{GLOW}" stroke-width="4"/>\n'
        f'  <polyline points="48,22 28,40 48,58" fill="none" stroke="{CREAM}" stroke-width="8" '
        f'stroke-linecap="round" stroke-linejoin="round"/>\n')))
    write(ROOM_ART + "cell.svg", svg(130, 130, f'  <rect x="3" y="3" width="124" height="124" rx="20" fill="{NIGHT}" '
                                                f'stroke="{LINE}" stroke-width="4"/>\n'))
    write(ROOM_ART + "choose_sign.svg", svg(150, 150, f'  <rect x="4" y="4" width="142" height="142" rx="26" fill="{GLOW}" '
                                                       f'opacity="0.85" stroke="{CREAM}" stroke-width="6"/>\n'))
    write(ROOM_ART + "build_button.svg", svg(80, 80, (
        f'  <circle cx="40" cy="40" r="34" fill="{GREEN}" stroke="{CREAM}" stroke-width="5"/>\n'
        f'  <path d="M40,22 L40,58 M22,40 L58,40" stroke="{CREAM}" stroke-width="8" stroke-linecap="round"/>\n')))
    write(ROOM_ART + "chooser_bg.svg", svg(200, 200, f'  <rect x="3" y="3" width="194" height="194" rx="30" fill="{DEEP}" '
                                                      f'fill-opacity="0.94" stroke="{GLOW}" stroke-width="4"/>\n'))
    write(ROOM_ART + "chooser_bg.sprite.json", '{ "pixelsPerUnit": 100, "border": [40, 40, 40, 40] }\n')
    write(ROOM_ART + "guide.svg", svg(80, 80, f'  <rect x="4" y="4" width="72" height="72" rx="16" fill="none" stroke="{GLOW}" '
                                               f'stroke-width="5" stroke-dasharray="10 6"/>\n'))


def face(coat, hair, scale=1.0, dx=0, dy=0):
    return (f'  <g transform="translate({dx},{dy}) scale({scale})">\n'
            f'  <path d="M22,210 Q26,120 70,112 Q114,120 118,210 Z" fill="{coat}" stroke="{INK}" stroke-width="3"/>\n'
            f'  <rect x="60" y="98" width="20" height="20" fill="{SKIN}"/>\n'
            f'  <circle cx="70" cy="70" r="38" fill="{SKIN}" stroke="{INK}" stroke-width="3"/>\n'
            f'  <path d="M32,66 Q34,26 70,28 Q106,26 108,66 Q92,44 70,46 Q48,44 32,66 Z" fill="{hair}" '
            f'stroke="{INK}" stroke-width="3"/>\n'
            f'  <circle cx="56" cy="74" r="4" fill="{INK}"/>\n  <circle cx="84" cy="74" r="4" fill="{INK}"/>\n'
            f'  <path d="M58,90 Q70,98 82,90" fill="none" stroke="{INK}" stroke-width="3"/>\n'
            f'  <circle cx="70" cy="150" r="6" fill="{GLOW}" stroke="{INK}" stroke-width="2"/>\n  </g>\n')


def role_pictures():
    for name, (coat, hair) in ROLE_LOOKS.items():
        head = (f'  <circle cx="80" cy="80" r="76" fill="{DEEP}"/>\n' + face(coat, hair, 0.9, 17, 12) +
                f'  <path d="M4,80 A76,76 0 0 0 156,80 L160,80 L160,160 L0,160 L0,80 Z" fill="{NIGHT}"/>\n'
                f'  <circle cx="80" cy="80" r="76" fill="none" stroke="{GLOW}" stroke-width="5"/>\n')
        write(HEADS + name + ".svg", svg(160, 160, head))
        scenes = [
            # 1: the character at home by lantern light
            f'  <circle cx="210" cy="60" r="26" fill="{GLOW}" opacity="0.8"/>\n',
            # 2: a work table with paper and tools
            f'  <rect x="20" y="150" width="240" height="30" rx="6" fill="{WOOD}" stroke="{INK}" stroke-width="3"/>\n'
            f'  <rect x="170" y="118" width="60" height="32" fill="{CREAM}" stroke="{INK}" stroke-width="2"/>\n',
            # 3: the special entry, the great lantern behind
            f'  <ellipse cx="200" cy="90" rx="50" ry="60" fill="#e0602f" stroke="{INK}" stroke-width="3"/>\n'
            f'  <ellipse cx="200" cy="90" rx="30" ry="40" fill="{GLOW}" opacity="0.6"/>\n',
        ]
        for index, scene in enumerate(scenes, start=1):
            body = (f'  <rect x="3" y="3" width="274" height="194" rx="16" fill="{NIGHT}" stroke="{GLOW if index == 3 else LINE}" '
                    f'stroke-width="5"/>\n' + stars(10, 270, 90, index + len(name)) + scene
                    + face(coat, hair, 0.8, 30, 30))
            write(ITEM_PHOTOS + f"{name}{index}.svg", svg(280, 200, body))
    write(ROLE_ART + "entry.svg", svg(360, 64, f'  <rect x="3" y="3" width="354" height="58" rx="28" fill="{DEEP}" '
                                                f'stroke="{LINE}" stroke-width="4"/>\n'))
    write(ROLE_ART + "entry.sprite.json", '{ "pixelsPerUnit": 100, "border": [30, 30, 30, 30] }\n')
    write(ROLE_ART + "entry_special.svg", svg(360, 64, f'  <rect x="3" y="3" width="354" height="58" rx="28" fill="#5a2a66" '
                                                        f'stroke="{GLOW}" stroke-width="4"/>\n'))
    write(ROLE_ART + "entry_special.sprite.json", '{ "pixelsPerUnit": 100, "border": [30, 30, 30, 30] }\n')
    write(ROLE_ART + "lock.svg", svg(60, 60, (
        f'  <path d="M18,28 L18,20 Q18,8 30,8 Q42,8 42,20 L42,28" fill="none" stroke="{CREAM}" stroke-width="6"/>\n'
        f'  <rect x="10" y="26" width="40" height="30" rx="6" fill="{COIN}" stroke="{INK}" stroke-width="3"/>\n')))
    write(ROLE_ART + "tag_new.svg", svg(60, 30, f'  <rect x="2" y="2" width="56" height="26" rx="13" fill="{ROSE}"/>\n'))
    write(ROLE_ART + "title_bg.svg", svg(300, 56, f'  <rect x="2" y="2" width="296" height="52" rx="26" fill="{LINE}"/>\n'))
    write(ROLE_ART + "title_bg_important.svg", svg(300, 56, (
        f'  <rect x="2" y="2" width="296" height="52" rx="26" fill="#5a2a66" stroke="{GLOW}" stroke-width="4"/>\n')))
    write(ROLE_ART + "bg_important.svg", svg(200, 200, f'  <rect x="4" y="4" width="192" height="192" rx="30" fill="none" '
                                                        f'stroke="{GLOW}" stroke-width="8"/>\n'))
    write(ROLE_ART + "bg_important.sprite.json", '{ "pixelsPerUnit": 100, "border": [40, 40, 40, 40] }\n')
    write(ROLE_ART + "head_frame.svg", svg(150, 170, f'  <rect x="3" y="3" width="144" height="164" rx="20" fill="{DEEP}" '
                                                      f'stroke="{LINE}" stroke-width="4"/>\n'))


def diary_pictures():
    lines = "".join(f'  <path d="M70,{150 + 44 * i} L650,{150 + 44 * i}" stroke="#c9b48a" stroke-width="2"/>\n' for i in range(9))
    write(DIARY_ART + "diary_page.svg", svg(720, 600, (
        f'  <rect x="10" y="16" width="700" height="576" rx="18" fill="{WOOD_DARK}"/>\n'
        f'  <rect x="20" y="10" width="680" height="570" rx="14" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>\n'
        f'  <rect x="20" y="10" width="40" height="570" fill="{COIN}" opacity="0.35"/>\n' + lines)))


def pictures():
    room_background()
    furniture_pictures()
    collection_pictures()
    role_pictures()
    diary_pictures()


# Templates ---------------------------------------------------------------------------------------------

def node(name, rt, components=(), children=(), active=True):
    n = {"name": name, "rectTransform": rt}
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def panel(name, cls, fields, root_size, children, root_sprite=PANEL, root_name="root"):
    comp = {"IgnoreControlTopBar": True}
    comp.update(fields)
    root = image(root_name, root_sprite, "center", (0, 0), root_size, sliced=root_sprite == PANEL, raycast=True,
                 children=children, extra=None if root_sprite else {"color": "#00000000"})
    root["components"].append({"CanvasGroup": {}})
    return {"name": name, "rectTransform": {"anchor": "stretch"}, "components": [{cls: comp}], "children": [root]}


def close_x(name="CloseButton"):
    return button(name, "X", "top-right", (-40, -40), (68, 68))


def text_node(name, value, size, colour, anchor, position, box, align="MiddleCenter"):
    n = label(name, value, size, colour, anchor, position, box)
    n["components"][0]["Text"]["alignment"] = align
    return n


def input_field(name, position, size, placeholder):
    return node(name, rect("center", position, size),
                [{"Image": {"sprite": "Texture/Framework/capsule", "type": "Sliced", "raycastTarget": True}},
                 {"InputField": {"textComponent": f"root/{name}/Text", "placeholder": f"root/{name}/Placeholder"}}],
                [text_node("Placeholder", placeholder, 30, "#8a97b8", "stretch", (0, 0), (-40, 0)),
                 text_node("Text", "", 30, CREAM, "stretch", (0, 0), (-40, 0))])


def bedroom():
    places = []
    for kind, position, size, skins in PLACES:
        children = [node("BuildBtn", rect("center", (0, size[1] / 2 - 10), (80, 80)),
                         [{"Image": {"sprite": ROOM_ART + "build_button", "raycastTarget": True}}, {"Button": {}}],
                         active=False)]
        if kind == "bookcase":
            # Where the bookcase's pointer circles; it draws nothing itself.
            children.insert(0, node("guide_border", rect("center", (0, 0), (size[0] + 20, size[1] + 20))))
        places.append(node(kind, rect("center", position, size),
                           [{"Image": {"sprite": FURNITURE + skins[0][0], "raycastTarget": True}}, {"Button": {}},
                            {"UIBuildItem": {"buildBtn": f"Room/{kind}/BuildBtn"}}, {"BuildPostion": {}}], children))
    cells = []
    for i in range(4):
        cells.append(node(f"Cell{i}", rect("center", (-225 + 150 * i, 0), (130, 130)),
                          [{"Image": {"sprite": ROOM_ART + "cell", "raycastTarget": False}}],
                          [node("Button", rect("center", (0, 0), (110, 110)),
                                [{"Image": {"sprite": FURNITURE + "bed_1_icon", "raycastTarget": True}}, {"Button": {}}])]))
    chooser = node("SlectFurnitureComp", rect("bottom", (0, 110), (720, 200)),
                   [{"Image": {"sprite": ROOM_ART + "chooser_bg", "type": "Sliced", "raycastTarget": True}},
                    {"SlectFurnitureComp": {"confirmBtn": "SlectFurnitureComp/ConfirmButton",
                                            "cancleBtn": "SlectFurnitureComp/CancleButton",
                                            "furnituresRoot": "SlectFurnitureComp/Furnitures",
                                            "chooseSign": "SlectFurnitureComp/Furnitures/chooseSign"}}],
                   [node("Furnitures", rect("center", (-40, 0), (640, 160)), [],
                         [node("chooseSign", rect("center", (0, 0), (150, 150)),
                               [{"Image": {"sprite": ROOM_ART + "choose_sign", "raycastTarget": False}}], active=False)]
                         + cells),
                    button("ConfirmButton", "✓", "right", (-60, 40), (90, 70), font=36),
                    button("CancleButton", "X", "right", (-60, -40), (90, 70), font=32)], active=False)
    tutorial = node("tutorialComp", rect("center", (-450, 170), (200, 60)),
                    [{"Image": {"sprite": "Texture/Framework/toast", "type": "Sliced", "raycastTarget": False}}],
                    [text_node("Text", "@collection_book", 24, CREAM, "stretch", (0, 0), (-10, 0))], active=False)
    root = {"name": "UIMyBedroom", "rectTransform": {"anchor": "stretch"},
            "components": [{"UIMyBedroom": {"HasBgMask": False, "CanCloseByBgMask": False, "m_TopBarType": "All",
                                            "m_AnimationDetail": {"m_AnimationType": "None"},
                                            "levelBtn": "StartButton", "roomBtn": "RoomButton",
                                            "levelText": "StartButton/Text", "roomRoot": "Room",
                                            "slectFurnitureComp": "SlectFurnitureComp",
                                            "tutorialComp": "tutorialComp"}}],
            "children": [
                image("Bg", ROOM_ART + "room_bg", "stretch", raycast=True),
                node("root", rect("stretch")),
                node("Room", rect("center", (0, 0), (1280, 720)), [], places),
                tutorial,
                button("StartButton", "1", "bottom", (0, 40), (320, 110), sprite="Texture/Home/start_button", font=48),
                node("RoomButton", rect("right", (-90, 60), (110, 110)),
                     [{"Image": {"sprite": "Texture/Lobby/round_button", "raycastTarget": True}}, {"Button": {}}],
                     [node("Icon", rect("center", (0, 0), (70, 70)),
                           [{"Image": {"sprite": "Texture/Lobby/room_icon", "raycastTarget": False}}])]),
                chooser,
            ]}
    # The places must not cover the start button's taps.
    write("Prefab/GameUI/UIMyBedroom/UIMyBedroom.json", root)


def bookcase():
    bg = image("Bg", ROOM_ART + "book_bg", "center", (0, -10), (900, 690), raycast=True, children=[
        text_node("Title", "@collection_book", 28, INK, "top", (0, -34), (600, 40)),
        node("PagePanel", rect("center", (0, 0), (860, 600)), [], [
            node("OwnItem", rect("center", (-280, 210), (112, 150)),
                 [{"Image": {"sprite": COLLECTION + "bookcase_unknown", "raycastTarget": True}}, {"Button": {}}]),
        ]),
        node("PageNumber", rect("bottom", (0, 44), (24, 24)),
             [{"Image": {"sprite": ROOM_ART + "page_dot", "raycastTarget": False}}],
             [node("On", rect("stretch"), [{"Image": {"sprite": ROOM_ART + "page_dot_on", "raycastTarget": False}}],
                   active=False)]),
        node("NextButton", rect("right", (50, 0), (80, 80)),
             [{"Image": {"sprite": ROOM_ART + "arrow", "raycastTarget": True}}, {"Button": {}}]),
        node("PrevButton", rect("left", (-50, 0), (80, 80)),
             [{"Image": {"sprite": ROOM_ART + "arrow_left", "raycastTarget": True}}, {"Button": {}}]),
        close_x(),
    ])
    write("Prefab/GameUI/UIBookcase/UIBookcase.json", panel("UIBookcase", "UIBookcase", {
        "nextButton": "root/Bg/NextButton", "prevButton": "root/Bg/PrevButton", "closeBtn": "root/Bg/CloseButton",
        "bgPanel": "root/Bg", "ownObject": "root/Bg/PagePanel/OwnItem", "pagePanel": "root/Bg/PagePanel",
        "firstPageNumber": "root/Bg/PageNumber"}, (960, 700), [bg], root_sprite=None))
    item = image("Bg", PANEL, "stretch", sliced=True, raycast=True, children=[
        node("Image", rect("center", (-150, 10), (240, 320)),
             [{"Image": {"sprite": COLLECTION + "collection_01", "raycastTarget": False}}]),
        text_node("TitleText", "", 36, GLOW, "center", (130, 120), (320, 60)),
        text_node("DescText", "", 26, CREAM, "center", (130, -20), (320, 220), "UpperLeft"),
        close_x(),
    ])
    write("Prefab/GameUI/UIBookcase/UIBookcaseItem.json", panel("UIBookcaseItem", "UIBookcaseItem", {
        "closeButton": "root/Bg/CloseButton", "titleText": "root/Bg/TitleText", "descText": "root/Bg/DescText",
        "itemImage": "root/Bg/Image"}, (760, 460), [item], root_sprite=None))


def role_panels():
    head = node("ItemTemplate", rect("center", (0, 0), (150, 190)),
                [{"Image": {"sprite": ROLE_ART + "head_frame", "raycastTarget": True}}, {"Button": {}},
                 {"RoleHeadItem": {"nameText": "Name", "headImage": "Head"}}],
                [node("Head", rect("center", (0, 20), (130, 130)), [{"Image": {"sprite": HEADS + "baba",
                                                                                 "raycastTarget": False}}]),
                 text_node("Name", "", 22, CREAM, "bottom", (0, 22), (150, 34))], active=False)
    # Paths run from the panel's root; a copy of the template finds its own parts.
    head_path = "root/Bg/Scroll View/Viewport/Content/ItemTemplate"
    head["components"][2]["RoleHeadItem"] = {"nameText": head_path + "/Name", "headImage": head_path + "/Head"}
    content = node("Content", rect("stretch"),
                   [{"HorizontalLayoutGroup": {"spacing": 30, "childAlignment": "MiddleCenter",
                                               "childForceExpandWidth": False, "childForceExpandHeight": False,
                                               "childControlWidth": False, "childControlHeight": False}}], [head])
    bg = image("Bg", PANEL, "stretch", sliced=True, raycast=True, children=[
        text_node("Title", "@role_list", 36, GLOW, "top", (0, -50), (500, 56)),
        node("Scroll View", rect("center", (0, -20), (960, 260)), [], [
            node("Viewport", rect("stretch"), [], [content])]),
        close_x(),
    ])
    write("Prefab/GameUI/UIRole/UIRoleList.json", panel("UIRoleList", "UIRoleList", {
        "closeBtn": "root/Bg/CloseButton", "headTemplate": "root/Bg/Scroll View/Viewport/Content/ItemTemplate",
        "headRoot": "root/Bg/Scroll View/Viewport/Content"}, (1040, 420), [bg], root_sprite=None))

    def entry(name, sprite, position):
        return node(name, rect("center", position, (360, 64)),
                    [{"Image": {"sprite": sprite, "type": "Sliced", "raycastTarget": True}}, {"Button": {}}],
                    [text_node("Text", "", 26, CREAM, "stretch", (-20, 0), (-80, 0)),
                     node("TagNew", rect("left", (10, 24), (60, 30)), [{"Image": {"sprite": ROLE_ART + "tag_new",
                                                                                   "raycastTarget": False}}]),
                     node("LockIcon", rect("right", (-36, 0), (50, 50)), [{"Image": {"sprite": ROLE_ART + "lock",
                                                                                      "raycastTarget": False}}],
                          [text_node("Text", "", 20, INK, "center", (0, -6), (40, 26))])], active=False)
    file_bg = image("Bg", PANEL, "stretch", sliced=True, raycast=True, children=[
        node("People", rect("left", (150, 60), (220, 220)), [], [
            node("head", rect("center", (0, 0), (200, 200)), [{"Image": {"sprite": HEADS + "baba",
                                                                          "raycastTarget": False}}])]),
        text_node("CareerText", "", 30, GLOW, "left", (150, -80), (260, 44)),
        text_node("DescText", "", 22, CREAM, "left", (150, -170), (270, 130), "UpperLeft"),
        entry("NormalButton", ROLE_ART + "entry", (170, 150)),
        entry("SpecialButton", ROLE_ART + "entry_special", (170, 150)),
        close_x(),
    ])
    write("Prefab/GameUI/UIRole/UIRoleFile.json", panel("UIRoleFile", "UIRoleFile", {
        "closeBtn": "root/Bg/CloseButton", "headImage": "root/Bg/People/head", "buttonRoot": "root/Bg",
        "normalButtonTemplate": "root/Bg/NormalButton", "speicalButtonTemplate": "root/Bg/SpecialButton",
        "careerText": "root/Bg/CareerText", "descText": "root/Bg/DescText"}, (900, 520), [file_bg], root_sprite=None))
    item_bg = image("Bg", PANEL, "stretch", sliced=True, raycast=True, children=[
        node("BgImportant", rect("stretch", (0, 0), (-16, -16)),
             [{"Image": {"sprite": ROLE_ART + "bg_important", "type": "Sliced", "raycastTarget": False}}], active=False),
        node("Photo", rect("center", (-170, 0), (280, 200)), [{"Image": {"sprite": ITEM_PHOTOS + "baba1",
                                                                         "raycastTarget": False}}]),
        node("TitleBg", rect("top", (0, -50), (300, 56)), [{"Image": {"sprite": ROLE_ART + "title_bg",
                                                                       "raycastTarget": False}}],
             [text_node("Text", "", 28, CREAM, "stretch", (0, 0), (0, 0))]),
        node("TitleBgImportant", rect("top", (0, -50), (300, 56)),
             [{"Image": {"sprite": ROLE_ART + "title_bg_important", "raycastTarget": False}}],
             [text_node("Text", "", 28, GLOW, "stretch", (0, 0), (0, 0))], active=False),
        text_node("DescText", "", 24, CREAM, "center", (160, -20), (330, 240), "UpperLeft"),
        close_x(),
    ])
    write("Prefab/GameUI/UIRole/UIRoleItem.json", panel("UIRoleItem", "UIRoleItem", {
        "closeBtn": "root/Bg/CloseButton", "photoImage": "root/Bg/Photo", "descText": "root/Bg/DescText",
        "titleBg": "root/Bg/TitleBg", "titleBgImportant": "root/Bg/TitleBgImportant",
        "bgImportant": "root/Bg/BgImportant"}, (800, 460), [item_bg], root_sprite=None))


def diary():
    bg = image("Bg", DIARY_ART + "diary_page", "stretch", raycast=True, children=[
        text_node("DiaryDate", "", 32, INK, "top", (0, -70), (560, 50)),
        text_node("DiaryText", "", 28, INK, "center", (10, -20), (560, 380), "UpperLeft"),
        node("NextPageButton", rect("right", (30, 0), (80, 80)),
             [{"Image": {"sprite": ROOM_ART + "arrow", "raycastTarget": True}}, {"Button": {}}]),
        node("PrePageButton", rect("left", (-30, 0), (80, 80)),
             [{"Image": {"sprite": ROOM_ART + "arrow_left", "raycastTarget": True}}, {"Button": {}}]),
        close_x(),
    ])
    write("Prefab/GameUI/UIDiary/UIDiary.json", panel("UIDiary", "UIDiary", {
        "CloseBtn": "root/Bg/CloseButton", "NextPageBtn": "root/Bg/NextPageButton",
        "PrePageBtn": "root/Bg/PrePageButton", "DateTxt": "root/Bg/DiaryDate", "ContentTxt": "root/Bg/DiaryText"},
        (720, 600), [bg], root_sprite=None))


def switch(name, position, icon_letter):
    return node(name, rect("center", position, (120, 120)),
                [{"Image": {"sprite": "Texture/Lobby/round_button", "raycastTarget": True}}, {"Button": {}}],
                [text_node("Icon", icon_letter, 24, CREAM, "stretch", (0, 0), (0, 0)),
                 node("off", rect("center", (0, 0), (100, 100)),
                      [{"Image": {"sprite": ROOM_ART + "off_mark", "raycastTarget": False}}], active=False)])


def account_panels():
    write(ROOM_ART + "off_mark.svg", svg(100, 100, (
        f'  <circle cx="50" cy="50" r="44" fill="none" stroke="{ROSE}" stroke-width="9"/>\n'
        f'  <path d="M20,80 L80,20" stroke="{ROSE}" stroke-width="9" stroke-linecap="round"/>\n')))
    setting = panel("UISetting", "UISetting", {
        "closeBtn": "root/Btnclose", "titleText": "root/Title/Txt", "versionLabel": "root/Version",
        "versionText": "root/Version/VersionID", "playIdLabel": "root/PlayID", "playIdText": "root/PlayID/PlayIDValue",
        "musicBtn": "root/Music", "musicOff": "root/Music/off", "soundBtn": "root/Sound", "soundOff": "root/Sound/off",
        "changeNameBtn": "root/ChangeName", "changeNameText": "root/ChangeName/Text", "redeemBtn": "root/ShowRedeem"},
        (680, 560), [
            node("Title", rect("top", (0, -50), (400, 60)), [], [text_node("Txt", "", 40, GLOW, "stretch", (0, 0), (0, 0))]),
            switch("Music", (-100, 110), "@music"),
            switch("Sound", (100, 110), "@sound"),
            text_node("PlayID", "", 26, CREAM, "center", (-160, 10), (160, 40), "MiddleLeft"),
            text_node("Version", "", 26, CREAM, "center", (-160, -36), (160, 40), "MiddleLeft"),
            button("ChangeName", "", "bottom", (-140, 60), (240, 80), font=28),
            button("ShowRedeem", "@redeem", "bottom", (140, 60), (240, 80), font=28),
            button("Btnclose", "X", "top-right", (-40, -40), (68, 68)),
        ])
    root = setting["children"][0]
    root["children"][3]["children"] = [text_node("PlayIDValue", "", 26, GLOW, "left", (260, 0), (300, 40), "MiddleLeft")]
    root["children"][4]["children"] = [text_node("VersionID", "", 26, GLOW, "left", (260, 0), (300, 40), "MiddleLeft")]
    write("Prefab/GameUI/Panel/UISetting.json", setting)

    name_panel = panel("UIChangeNamePanel", "UIChangeNamePanel", {
        "titleText": "root/Title/Text", "closeBtn": "root/CloseButton", "saveBtn": "root/SaveButton",
        "inputField": "root/InputField", "placeholder": "root/InputField/Placeholder"}, (640, 400), [
            node("Title", rect("top", (0, -50), (400, 60)), [], [text_node("Text", "", 38, GLOW, "stretch", (0, 0), (0, 0))]),
            input_field("InputField", (0, 20), (480, 80), "你的名字"),
            button("SaveButton", "@save", "bottom", (0, 50), (240, 84), font=30),
            close_x(),
        ])
    write("Prefab/GameUI/Panel/UIChangeNamePanel.json", name_panel)

    gift = panel("UICdKeyGiftPanel", "UICdKeyGiftPanel", {
        "closeBtn": "root/CloseButton", "redeemBtn": "root/RedeemButton",
        "joinGroupBtn": "root/JoinGroupButton", "redeemMessage": "root/RedeemMessage",
        "redeemMessageText": "root/RedeemMessage/Text", "inputField": "root/InputField",
        "placeholder": "root/InputField/Placeholder"}, (680, 460), [
            text_node("Title", "@redeem", 38, GLOW, "top", (0, -50), (400, 60)),
            input_field("InputField", (0, 50), (500, 80), "@gift_code_placeholder"),
            button("RedeemButton", "@redeem", "bottom", (-140, 60), (230, 84), font=28),
            button("JoinGroupButton", "@join_group", "bottom", (140, 60), (230, 84), font=26,
                   sprite="Texture/Framework/button_blue", colour=CREAM),
            image("RedeemMessage", "Texture/Framework/toast", "center", (0, -40), (460, 60), sliced=True, shown=False,
                  children=[label("Text", "", 24, CREAM)]),
            close_x(),
        ])
    write("Prefab/GameUI/Panel/UICdKeyGiftPanel.json", gift)

    lives = panel("UIBuyLifePanel", "UIBuyLifePanel", {
        "closeBtn": "root/CloseButton", "buyBtn": "root/BuyButton", "descText": "root/DescText"}, (640, 440), [
            text_node("Title", "@buy_lives", 38, GLOW, "top", (0, -50), (400, 60)),
            image("Heart", "Texture/Framework/icon_energy", "center", (0, 60), (120, 120)),
            text_node("DescText", "", 26, CREAM, "center", (0, -40), (560, 44)),
            button("BuyButton", "", "bottom", (0, 50), (260, 84), font=30),
            close_x(),
        ])
    buy = lives["children"][0]["children"][3]
    buy["children"] = [image("Coin", "Texture/Framework/icon_coin", "left", (40, 0), (50, 50)),
                       text_node("Text", "@buy_lives_button", 30, INK, "stretch", (20, 0), (-60, 0))]
    write("Prefab/GameUI/Panel/UIBuyLifePanel.json", lives)

    task_item = node("ItemTemplate", rect("center", (0, 0), (560, 80)),
                     [{"Image": {"sprite": ROLE_ART + "entry", "type": "Sliced", "raycastTarget": True}}, {"Button": {}},
                      {"TaskItem": {"btn": "root/taskContainer/ItemTemplate",
                                    "title": "root/taskContainer/ItemTemplate/Text"}}],
                     [text_node("Text", "", 28, CREAM, "stretch", (0, 0), (-40, 0))], active=False)
    tasks = panel("UITask", "UITask", {
        "closeBtn": "root/Btnclose", "taskContainer": "root/taskContainer",
        "itemTemplate": "root/taskContainer/ItemTemplate"}, (680, 520), [
            text_node("Title", "@tasks", 38, GLOW, "top", (0, -50), (400, 60)),
            node("taskContainer", rect("center", (0, -30), (600, 360)),
                 [{"VerticalLayoutGroup": {"spacing": 16, "childAlignment": "UpperCenter",
                                           "childForceExpandWidth": False, "childForceExpandHeight": False,
                                           "childControlWidth": False, "childControlHeight": False}}], [task_item]),
            button("Btnclose", "X", "top-right", (-40, -40), (68, 68)),
        ])
    write("Prefab/UI/Task/UITask.json", tasks)


if __name__ == "__main__":
    pictures()
    bedroom()
    bookcase()
    role_panels()
    diary()
    account_panels()
