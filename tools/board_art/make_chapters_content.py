#!/usr/bin/env python3
"""Writes the chapter panels and the small reward panels: the chapter list with its chapter entry, the
diary of a finished chapter and its full-size photo, the chapter's gift-box panel, the poster that
unlocks the next chapter, the new-booster panel, the gain-stars and gain-goods panels and the plain reward
list; the chapter pictures (poster and two diary photos of chapters 1 to 3) as flat SVG in the house
palette, and placeholder chimes for the grand-task sound rows 200040 to 200042, 200045 and 200046.

    python3 tools/board_art/make_chapters_content.py        (from anywhere)

Check the output with `lantervale --validate-template Prefab/GameUI/UILobby/UIChapterPanel` (and the other
template paths written below)."""
import os

from make_board_templates import EXPORT
from make_lobby_content import image, node, rect, text
from make_rule_content import tone
from make_startpanel_content import svg, write

BUNDLES = os.path.normpath(os.path.join(EXPORT, "..", ".."))
ART = "Texture/Chapter/"
LOBBY = "Texture/Lobby/"
PANEL = "Texture/Framework/panel"
BUTTON = "Texture/Framework/button"
GLOW = "#ffd27a"
CREAM = "#fff1c1"
INK = "#3a2208"
DEEP = "#1e2f52"
NIGHT = "#14213d"
LINE = "#2b4270"
COIN = "#f2a541"
EMBER = "#e0602f"
GREEN = "#2f9e4f"

# The panels open with the framework's scale; those whose parts sit beside "root" appear at once.
AT_ONCE = {"m_AnimationType": "None"}


# Template helpers ----------------------------------------------------------------------------------------

def button(name, rt, caption="", size=30, sprite=BUTTON, color=INK):
    return node(name, rt, [image(sprite, True, type="Sliced"), {"Button": {}}],
                [node("Text", rect("stretch"), [text(caption, size, color)])])


def close_button(name="CloseButton", anchor="top-right", position=(-40, -40)):
    return node(name, rect(anchor, position, (72, 72)), [image(ART + "close", True), {"Button": {}}])


def panel(name, component, fields, children, path):
    write(path + ".json", node(name, rect("stretch"), [{component: fields}], children))


# Pictures ------------------------------------------------------------------------------------------------

def lantern(cx, cy, s=1.0, fill=GLOW):
    return (f'  <line x1="{cx}" y1="{cy - 34 * s:.1f}" x2="{cx}" y2="{cy - 22 * s:.1f}" stroke="{INK}" stroke-width="{3 * s:.1f}"/>\n'
            f'  <ellipse cx="{cx}" cy="{cy}" rx="{16 * s:.1f}" ry="{22 * s:.1f}" fill="{fill}" stroke="{INK}" stroke-width="{3 * s:.1f}"/>\n'
            f'  <rect x="{cx - 9 * s:.1f}" y="{cy - 25 * s:.1f}" width="{18 * s:.1f}" height="{6 * s:.1f}" fill="{INK}"/>\n'
            f'  <ellipse cx="{cx}" cy="{cy}" rx="{7 * s:.1f}" ry="{11 * s:.1f}" fill="{CREAM}" opacity="0.7"/>\n')


def sky(w, h, top, bottom):
    return (f'  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>\n'
            f'  <rect width="{w}" height="{h}" fill="url(#sky)"/>\n')


def houses(w, ground, lit):
    out = ""
    x = 10
    i = 0
    while x < w - 40:
        hw = 70 + (i * 37) % 50
        hh = 60 + (i * 53) % 60
        out += (f'  <rect x="{x}" y="{ground - hh}" width="{hw}" height="{hh}" fill="{LINE}" stroke="{NIGHT}" stroke-width="3"/>\n'
                f'  <polygon points="{x - 6},{ground - hh} {x + hw / 2:.0f},{ground - hh - 34} {x + hw + 6},{ground - hh}" '
                f'fill="{DEEP}" stroke="{NIGHT}" stroke-width="3"/>\n')
        window = GLOW if (i % 3) < lit else NIGHT
        out += f'  <rect x="{x + hw / 2 - 10:.0f}" y="{ground - hh + 18}" width="20" height="22" fill="{window}"/>\n'
        x += hw + 14
        i += 1
    return out


def chapter_pictures():
    # 1: a dark town with one lantern by the well; 2: boats of light under the bridge; 3: the great lantern.
    w, h = 600, 340
    scenes = {
        1: sky(w, h, NIGHT, DEEP) + houses(w, 280, 0) +
           f'  <rect y="280" width="{w}" height="60" fill="#24365e"/>\n'
           f'  <ellipse cx="300" cy="292" rx="46" ry="14" fill="{LINE}" stroke="{NIGHT}" stroke-width="3"/>\n'
           f'  <rect x="258" y="240" width="84" height="52" fill="{LINE}" stroke="{NIGHT}" stroke-width="3"/>\n'
           f'  <line x1="360" y1="290" x2="360" y2="180" stroke="{INK}" stroke-width="6"/>\n' + lantern(360, 214, 1.2),
        2: sky(w, h, NIGHT, "#2a2f5e") + houses(w, 200, 1) +
           f'  <rect y="220" width="{w}" height="120" fill="#1b4a6e"/>\n'
           f'  <path d="M0,200 Q300,90 600,200 L600,222 Q300,116 0,222 Z" fill="#7a5230" stroke="{INK}" stroke-width="3"/>\n'
           + "".join(f'  <polygon points="{x - 18},{y} {x + 18},{y} {x + 10},{y + 10} {x - 10},{y + 10}" fill="{CREAM}"/>\n'
                     + lantern(x, y - 14, 0.5) for x, y in ((120, 272), (230, 300), (350, 268), (470, 296))),
        3: sky(w, h, "#231a3d", DEEP) + houses(w, 300, 3) +
           f'  <rect y="300" width="{w}" height="40" fill="#24365e"/>\n' + lantern(300, 120, 3.0) +
           "".join(lantern(x, y, 0.45) for x, y in ((90, 60), (170, 110), (440, 80), (520, 130), (250, 40), (380, 50))),
    }
    diary = {
        1: [(EMBER, "broom"), (GLOW, "candle")],
        2: [("#1b4a6e", "boat"), (GREEN, "river")],
        3: [("#8a3fd1", "bell"), (COIN, "kite")],
    }
    for n, body in scenes.items():
        folder = f"Texture/ChapterImages/Chapter{n}/"
        write(folder + f"chapter{n}_bg.svg", svg(w, h, body))
        for k, (fill, motif) in enumerate(diary[n], 1):
            write(folder + f"diary{k}.svg", svg(400, 300, diary_photo(fill, motif)))


def diary_photo(fill, motif):
    out = (f'  <rect x="4" y="4" width="392" height="292" rx="10" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>\n'
           f'  <rect x="22" y="22" width="356" height="220" fill="{DEEP}"/>\n'
           f'  <rect x="22" y="190" width="356" height="52" fill="{LINE}"/>\n')
    if motif == "broom":
        out += (f'  <line x1="150" y1="70" x2="230" y2="200" stroke="#8a5a2b" stroke-width="10"/>\n'
                f'  <polygon points="214,180 262,212 236,236 196,206" fill="{fill}" stroke="{INK}" stroke-width="3"/>\n')
    elif motif == "candle":
        out += (f'  <rect x="180" y="120" width="40" height="90" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>\n'
                f'  <ellipse cx="200" cy="100" rx="12" ry="22" fill="{fill}" stroke="{INK}" stroke-width="2"/>\n')
    elif motif == "boat":
        out += (f'  <polygon points="110,190 290,190 260,222 140,222" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>\n'
                + lantern(200, 150, 1.2))
    elif motif == "river":
        out += "".join(f'  <path d="M22,{y} Q110,{y - 16} 200,{y} T378,{y}" fill="none" stroke="{fill}" stroke-width="6"/>\n'
                       for y in (120, 160, 200)) + lantern(120, 90, 0.6) + lantern(290, 80, 0.6)
    elif motif == "bell":
        out += (f'  <path d="M150,200 Q150,90 200,80 Q250,90 250,200 Z" fill="{COIN}" stroke="{INK}" stroke-width="4"/>\n'
                f'  <circle cx="200" cy="210" r="12" fill="{fill}" stroke="{INK}" stroke-width="3"/>\n')
    else:
        out += (f'  <polygon points="200,60 260,130 200,200 140,130" fill="{fill}" stroke="{INK}" stroke-width="4"/>\n'
                f'  <path d="M200,200 Q220,220 190,236" fill="none" stroke="{CREAM}" stroke-width="4"/>\n')
    return out + f'  <rect x="22" y="252" width="356" height="30" fill="{CREAM}"/>\n'


def panel_pictures():
    write(ART + "close.svg", svg(72, 72, (
        f'  <circle cx="36" cy="36" r="32" fill="{EMBER}" stroke="{INK}" stroke-width="4"/>\n'
        f'  <path d="M24,24 L48,48 M48,24 L24,48" stroke="{CREAM}" stroke-width="8" stroke-linecap="round"/>\n')))
    write(ART + "frame.svg", svg(120, 120, (
        f'  <rect x="4" y="4" width="112" height="112" rx="18" fill="{GLOW}" stroke="{INK}" stroke-width="5"/>\n'
        f'  <rect x="16" y="16" width="88" height="88" rx="10" fill="{DEEP}"/>\n')))
    write(ART + "frame.sprite.json", '{ "pixelsPerUnit": 100, "border": [30, 30, 30, 30] }\n')
    write(ART + "lock.svg", svg(80, 96, (
        f'  <path d="M20,44 L20,28 Q20,8 40,8 Q60,8 60,28 L60,44" fill="none" stroke="{CREAM}" stroke-width="8"/>\n'
        f'  <rect x="8" y="40" width="64" height="50" rx="10" fill="{COIN}" stroke="{INK}" stroke-width="4"/>\n'
        f'  <circle cx="40" cy="62" r="7" fill="{INK}"/>\n  <rect x="37" y="64" width="6" height="16" fill="{INK}"/>\n')))
    write(ART + "wait.svg", svg(80, 80, (
        f'  <circle cx="40" cy="40" r="34" fill="{NIGHT}" stroke="{LINE}" stroke-width="4"/>\n'
        + "".join(f'  <circle cx="{x}" cy="40" r="6" fill="{GLOW}"/>\n' for x in (22, 40, 58)))))
    write(ART + "prompt.svg", svg(360, 64, (
        f'  <rect x="3" y="3" width="354" height="58" rx="29" fill="{NIGHT}" opacity="0.85" stroke="{GLOW}" stroke-width="3"/>\n')))
    write(ART + "prompt.sprite.json", '{ "pixelsPerUnit": 100, "border": [30, 30, 30, 30] }\n')
    write(ART + "ribbon.svg", svg(480, 72, (
        f'  <polygon points="0,10 40,10 30,36 40,62 0,62" fill="{EMBER}" opacity="0.8"/>\n'
        f'  <polygon points="480,10 440,10 450,36 440,62 480,62" fill="{EMBER}" opacity="0.8"/>\n'
        f'  <rect x="28" y="4" width="424" height="60" rx="14" fill="{EMBER}" stroke="{GLOW}" stroke-width="3"/>\n')))
    write(ART + "ribbon.sprite.json", '{ "pixelsPerUnit": 100, "border": [40, 20, 40, 20] }\n')
    write(ART + "star_big.svg", svg(120, 120, (
        '  <polygon points="60,6 74,44 114,44 82,68 94,108 60,84 26,108 38,68 6,44 46,44" '
        f'fill="{GLOW}" stroke="{INK}" stroke-width="5"/>\n')))


# Chapter panels ------------------------------------------------------------------------------------------

def chapter_item():
    return node("ChapterItem", rect(size=(300, 420)), [image(ART + "frame", True, type="Sliced"), {"Button": {}},
                                                        {"ChapterItem": {}}], [
        node("StoryImage", rect("top", (0, -90), (270, 153)), [image("Texture/ChapterImages/Chapter1/chapter1_bg")]),
        node("Info", rect("center", (0, -20), (270, 100)), [], [
            node("IdText", rect("top", (0, 0), (270, 36)), [text("", 26, GLOW)]),
            node("NameText", rect("bottom", (0, 0), (270, 60)), [text("", 21)]),
        ], active=False),
        node("Progress", rect("bottom", (0, 80), (240, 40)), [], [
            node("Back", rect("stretch"), [image(LOBBY + "bar_bg", type="Sliced")]),
            node("Bar", rect("stretch", (0, 0), (-8, -8)),
                 [image(LOBBY + "bar_fill", type="Filled", fillMethod="Horizontal", fillAmount=0)]),
            node("Text", rect("stretch"), [text("0%", 22)]),
            node("GiftImage", rect("top", (0, 70), (90, 90)), [image(LOBBY + "gift_icon")], active=False),
        ], active=False),
        button("ViewButton", rect("bottom", (0, 60), (200, 70)), "@diary", 28),
        node("Lock", rect("center", (0, -40), (80, 96)), [image(ART + "lock")], active=False),
        node("Wait", rect("center", (0, 0), (80, 80)), [image(ART + "wait")], active=False),
    ])


def chapter_panel():
    scroll = node("Scroll View", rect("stretch"), [{"ScrollRect": {
        "content": "ScrollPanel/Scroll View/Viewport/Content", "viewport": "ScrollPanel/Scroll View/Viewport",
        "vertical": False}}], [
        node("Viewport", rect("stretch"), [image(PANEL, True, type="Sliced", color="#14213dcc"), {"RectMask2D": {}}], [
            node("Content", rect("left-stretch", (0, 0), (1040, 0), (0, 0.5)), [{"HorizontalLayoutGroup": {
                "spacing": 30, "padding": [30, 30, 0, 0], "childAlignment": "MiddleLeft",
                "childForceExpandWidth": False, "childForceExpandHeight": False,
                "childControlWidth": False, "childControlHeight": False}}], [chapter_item()]),
        ]),
    ], active=False)
    panel("UIChapterPanel", "UIChapterPanel", {"IgnoreControlTopBar": True, "m_AnimationDetail": AT_ONCE}, [
        node("root", rect("center", (0, -50), (1120, 580)), [image(PANEL, True, type="Sliced")], [
            node("Title", rect("top", (0, -8), (480, 64)), [image(ART + "ribbon", type="Sliced")], [
                node("Text", rect("stretch"), [text("@chapter", 32)])]),
        ]),
        node("ScrollPanel", rect("center", (0, -80), (1060, 440))),
        close_button(position=(-90, -130)),
    ], "Prefab/GameUI/UILobby/UIChapterPanel")
    # Keep the live list under "ScrollPanel": the clone's references are rewritten into the clone.
    return scroll


def write_chapter_panel():
    scroll = chapter_panel()
    path = os.path.join(BUNDLES, "Prefab/GameUI/UILobby/UIChapterPanel.json")
    import json
    with open(path, encoding="utf-8") as f:
        tree = json.load(f)
    next(c for c in tree["children"] if c["name"] == "ScrollPanel")["children"] = [scroll]
    write("Prefab/GameUI/UILobby/UIChapterPanel.json", tree)


def diary_panels():
    photo_button = lambda name, x, angle: node(name, rect("center", (x, 40), (300, 225)),
                                               [image(ART + "frame", True, type="Sliced"), {"Button": {}}], [
        node("Image", rect("stretch", (0, 0), (-24, -24)), [image("Texture/ChapterImages/Chapter1/diary1")])])
    panel("UIChapterDiary", "UIChapterDiary", {"IgnoreControlTopBar": True, "m_AnimationDetail": AT_ONCE}, [
        node("root", rect("center", (0, 0), (900, 600)), [image(PANEL, True, type="Sliced")]),
        photo_button("Photo1Button", -170, -4),
        photo_button("Photo2Button", 170, 4),
        node("Text", rect("center", (0, -190), (780, 150)), [text("", 24, CREAM, False, "UpperLeft")]),
        close_button(position=(-200, -80)),
    ], "Prefab/GameUI/UILobby/UIChapterDiary")
    panel("UIChapterDiaryPhoto", "UIChapterDiaryPhoto", {"IgnoreControlTopBar": True, "m_AnimationDetail": AT_ONCE}, [
        node("root", rect("center", (0, 0), (860, 650)), [image(ART + "frame", True, type="Sliced")]),
        node("Photo", rect("center", (0, 0), (800, 600)), [image("Texture/ChapterImages/Chapter1/diary1")]),
        close_button(position=(-220, -60)),
    ], "Prefab/GameUI/UILobby/UIChapterDiaryPhoto")


def chapter_reward_panel():
    prompt = lambda name, key: node(name, rect("bottom", (0, 90), (360, 64)), [image(ART + "prompt", type="Sliced")], [
        node("Text", rect("stretch"), [text(key, 30, GLOW)])])
    panel("UIChapterRewardPanel", "UIChapterRewardPanel",
          {"IgnoreControlTopBar": False, "m_TopBarType": "All", "CanCloseByBgMask": False}, [
        node("root", rect("stretch"), [], [
            node("Title", rect("bottom", (0, 190), (480, 72)), [image(ART + "ribbon", type="Sliced")], [
                node("Text", rect("stretch"), [text("@chapter_complete", 34)])]),
            prompt("ClickOpen", "@open"),
            prompt("ClickContinue", "@continue"),
        ]),
    ], "Prefab/GameUI/UILobby/UIChapterRewardPanel")


def chapter_unlock():
    panel("UIChapterUnlock", "UIChapterUnlock", {"IgnoreControlTopBar": True, "m_AnimationDetail": AT_ONCE}, [
        node("root", rect("center", (0, 0), (760, 600)), [image(PANEL, True, type="Sliced")]),
        node("StoryImage", rect("center", (0, 30), (600, 340)), [image("Texture/ChapterImages/Chapter2/chapter2_bg")]),
        node("LockImage", rect("center", (250, -90), (80, 96)), [image(ART + "lock")]),
        node("Title", rect("center", (0, 240), (520, 72)), [image(ART + "ribbon", type="Sliced")], [
            node("Name", rect("stretch"), [text("", 30)])]),
        button("UnlockButton", rect("center", (0, -220), (300, 90)), "@unlock", 34),
        close_button(position=(-300, -90)),
    ], "Prefab/GameUI/UILobby/UIChapterUnlock")


# Small reward panels -------------------------------------------------------------------------------------

def new_prop_panel():
    panel("UINewPropPanel", "UINewPropPanel", {"IgnoreControlTopBar": True}, [
        node("root", rect("center", (0, 0), (640, 560)), [image(PANEL, True, type="Sliced"), {"CanvasGroup": {}}], [
            node("Title", rect("top", (0, -10), (520, 72)), [image(ART + "ribbon", type="Sliced")], [
                node("ItemNameText", rect("stretch"), [text("", 32)])]),
            node("Glow", rect("center", (0, 60), (260, 260)), [image(LOBBY + "light")]),
            node("ItemIcon", rect("center", (0, 60), (160, 160)), [image()]),
            node("DescriptionText", rect("center", (0, -110), (540, 90)), [text("", 24, CREAM, False)]),
            button("GainButton", rect("bottom", (0, 40), (280, 84)), "@ok", 32),
            close_button("ColseButton"),
        ]),
    ], "Prefab/GameUI/Panel/UINewPropPanel")


def gain_star_panel():
    panel("UIGainStarPanel", "UIGainStarPanel", {"IgnoreControlTopBar": True}, [
        node("root", rect("center", (0, 0), (620, 460)), [{"CanvasGroup": {}}], [
            node("Bg", rect("stretch"), [image(PANEL, True, type="Sliced")], [
                node("Star", rect("top", (0, -90), (120, 120)), [image(ART + "star_big")]),
                node("Text", rect("center", (0, -10), (520, 90)), [text("@not_enough_stars", 28, CREAM, False)]),
                button("StartButton", rect("bottom", (0, 40), (280, 84)), "@play", 32),
                close_button(),
            ]),
        ]),
    ], "Prefab/GameUI/Panel/UIGainStarPanel")


def gain_goods_panel():
    panel("UIGainGoodsPanel", "UIGainGoodsPanel", {"IgnoreControlTopBar": True, "CanCloseByBgMask": False}, [
        node("root", rect("center", (0, 0), (700, 520)), [image(PANEL, True, type="Sliced"), {"CanvasGroup": {}}], [
            node("TitleImage", rect("top", (0, -10), (520, 72)), [image(ART + "ribbon", type="Sliced")], [
                node("TitleText", rect("stretch"), [text("", 32)]),
                node("NameText", rect("bottom", (0, -50), (520, 40)), [text("", 26, GLOW)], active=False),
                node("TipText", rect("bottom", (0, -92), (560, 40)), [text("", 22, CREAM, False)]),
            ]),
            node("Container", rect("center", (0, -40), (600, 160)), [{"HorizontalLayoutGroup": {
                "spacing": 20, "childAlignment": "MiddleCenter", "childForceExpandWidth": False,
                "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}}]),
            button("ConfirmButton", rect("bottom", (0, 40), (280, 84)), "", 32),
        ]),
    ], "Prefab/UI/UIGainGoodsPanel")


def reward_panel():
    panel("UIRewardPanel", "UIRewardPanel", {"IgnoreControlTopBar": True}, [
        node("root", rect("center", (0, 0), (760, 360)), [image(PANEL, True, type="Sliced"), {"CanvasGroup": {}}], [
            node("Title", rect("top", (0, -10), (480, 72)), [image(ART + "ribbon", type="Sliced")], [
                node("Text", rect("stretch"), [text("@rewards", 32)])]),
            node("ListPanel", rect("center", (0, -20), (140, 180)), [{"HorizontalLayoutGroup": {
                "spacing": 0, "childAlignment": "MiddleCenter", "childForceExpandWidth": False,
                "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}}], [
                node("RewardItem", rect(size=(140, 170)), [], [
                    node("Image", rect("top", (0, -10), (110, 110)), [image()]),
                    node("Text", rect("bottom", (0, 6), (140, 40)), [text("", 26)]),
                ], active=False),
            ]),
        ]),
    ], "Prefab/GameUI/Panel/UIRewardPanel")


def sounds():
    """Placeholder chimes for the grand-task rows (the Sounds table names each file)."""
    chimes = {
        "grand_double_show": ([783.99, 1046.5, 1318.51], 0.36),
        "grand_double": ([523.25, 1046.5], 0.3),
        "grand_target_fly": ([659.25, 880.0, 1174.66], 0.3),
        "grand_target_land": ([1174.66, 880.0], 0.24),
        "grand_reward_show": ([392.0, 523.25, 659.25, 783.99, 1046.5], 0.7),
    }
    for name, (notes, seconds) in chimes.items():
        tone("Audio/Sound/" + name, notes, seconds=seconds, root=BUNDLES)


if __name__ == "__main__":
    sounds()
    panel_pictures()
    chapter_pictures()
    write_chapter_panel()
    diary_panels()
    chapter_reward_panel()
    chapter_unlock()
    new_prop_panel()
    gain_star_panel()
    gain_goods_panel()
    reward_panel()
