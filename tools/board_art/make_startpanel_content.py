#!/usr/bin/env python3
"""Writes the level start panel's content: the start panel, the front booster item, the win-streak gift
(a template the panels nest, with its icon's win and lose states and their clips), the gift's info panel,
the all-levels-played panel, the gift icons and the panel pictures as flat SVG, and placeholder sounds.

    python3 tools/board_art/make_startpanel_content.py        (from anywhere)

Check the output with `lantervale --validate-template Prefab/GameUI/Panel/GameStartPanel` (and the other
template paths written below)."""
import json
import os

from make_board_templates import EXPORT
from make_rule_content import tone

BUNDLES = os.path.normpath(os.path.join(EXPORT, "..", ".."))
ART = "Texture/GameUI/StartPanel/"
GIFT_ICONS = "Texture/GameIcon/LevelWinGiftIcon/"
PUBLIC = "Match3Submodule/Export/Texture/public/"
GLOW = "#ffd27a"
CREAM = "#fff1c1"
INK = "#3a2208"
DEEP = "#1e2f52"
NIGHT = "#14213d"
LINE = "#2b4270"
COIN = "#f2a541"


def write(rel, node):
    path = os.path.join(BUNDLES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if isinstance(node, str):
            f.write(node)
        else:
            json.dump(node, f, indent=2, ensure_ascii=False)
            f.write("\n")


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{body}</svg>\n')


# Pictures ----------------------------------------------------------------------------------------------

def pictures():
    # The goal row's backgrounds: plain, and warm for a themed level.
    for name, fill, stroke in (("goals_bg", NIGHT, LINE), ("goals_bg2", "#3b2a4f", GLOW)):
        write(ART + name + ".svg", svg(128, 128, f'  <rect x="3" y="3" width="122" height="122" rx="26" fill="{fill}" '
                                                 f'stroke="{stroke}" stroke-width="3"/>\n'))
        write(ART + name + ".sprite.json", '{ "pixelsPerUnit": 100, "border": [32, 32, 32, 32] }\n')
    # Theme ribbons behind the title: 5 is lantern orange with a star at each end, 9 violet with two.
    for theme, fill, xs in ((5, "#e0602f", (80, 480)), (9, "#8a3fd1", (62, 104, 456, 498))):
        star_marks = "".join(
            f'  <polygon points="{x},12 {x + 5},25 {x + 19},25 {x + 8},34 {x + 12},48 {x},40 {x - 12},48 {x - 8},34 '
            f'{x - 19},25 {x - 5},25" fill="{GLOW}" stroke="{INK}" stroke-width="2"/>\n'
            for x in xs)
        body = (f'  <polygon points="0,8 40,8 30,34 40,60 0,60" fill="{fill}" opacity="0.75"/>\n'
                f'  <polygon points="560,8 520,8 530,34 520,60 560,60" fill="{fill}" opacity="0.75"/>\n'
                f'  <rect x="30" y="2" width="500" height="60" rx="14" fill="{fill}" stroke="{GLOW}" stroke-width="3"/>\n'
                + star_marks)
        write(ART + f"theme{theme}.svg", svg(560, 64, body))
    # Play buttons of the themes.
    for theme, fill, top in ((5, "#e0602f", "#f08a55"), (9, "#8a3fd1", "#a867e0")):
        write(ART + f"play{theme}.svg", svg(96, 80, f'  <rect x="2" y="2" width="92" height="76" rx="24" fill="{fill}" '
                                                    f'stroke="{GLOW}" stroke-width="3"/>\n'
                                                    f'  <rect x="9" y="8" width="78" height="28" rx="14" fill="{top}"/>\n'))
        write(ART + f"play{theme}.sprite.json", '{ "pixelsPerUnit": 100, "border": [30, 30, 30, 30] }\n')
    # Front booster item: the round slot, its selection ring, the plus badge and the lock.
    write(ART + "booster_slot.svg", svg(160, 160, f'  <circle cx="80" cy="80" r="74" fill="{NIGHT}" stroke="{LINE}" '
                                                   f'stroke-width="5"/>\n  <circle cx="80" cy="80" r="62" fill="{DEEP}"/>\n'))
    write(ART + "booster_selected.svg", svg(160, 160, f'  <circle cx="80" cy="80" r="74" fill="none" stroke="{GLOW}" '
                                                       f'stroke-width="8"/>\n'
                                                       f'  <circle cx="128" cy="32" r="20" fill="#2f9e4f" stroke="{CREAM}" '
                                                       f'stroke-width="3"/>\n'
                                                       f'  <polyline points="118,32 126,40 139,24" fill="none" '
                                                       f'stroke="{CREAM}" stroke-width="5"/>\n'))
    write(ART + "plus.svg", svg(48, 48, f'  <circle cx="24" cy="24" r="21" fill="#2f9e4f" stroke="{CREAM}" stroke-width="3"/>\n'
                                         f'  <rect x="21" y="11" width="6" height="26" rx="2" fill="{CREAM}"/>\n'
                                         f'  <rect x="11" y="21" width="26" height="6" rx="2" fill="{CREAM}"/>\n'))
    # The lock: a padlock outlined in ink with a steel shackle, like the locked booster of the level's bar.
    write(ART + "lock.svg", svg(160, 160, f'  <circle cx="80" cy="80" r="74" fill="#0d1628" fill-opacity="0.85" '
                                           f'stroke="{LINE}" stroke-width="5"/>\n'
                                           f'  <path d="M60 76 V58 a20 20 0 0 1 40 0 V76" fill="none" stroke="{INK}" '
                                           f'stroke-width="19" stroke-linecap="round"/>\n'
                                           f'  <path d="M60 76 V58 a20 20 0 0 1 40 0 V76" fill="none" stroke="#c9d1e0" '
                                           f'stroke-width="10" stroke-linecap="round"/>\n'
                                           f'  <rect x="44" y="70" width="72" height="54" rx="11" fill="{GLOW}" '
                                           f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
                                           f'  <rect x="51" y="77" width="58" height="8" rx="4" fill="#fff6c8" '
                                           f'fill-opacity="0.8"/>\n'
                                           f'  <circle cx="80" cy="96" r="8" fill="{INK}"/>\n'
                                           f'  <rect x="76" y="98" width="8" height="15" rx="3" fill="{INK}"/>\n'))
    write(ART + "buff_tag.svg", svg(120, 36, f'  <rect x="1" y="1" width="118" height="34" rx="17" fill="#28a7a0" '
                                              f'stroke="{CREAM}" stroke-width="2"/>\n'))
    write(ART + "select_frame.svg", svg(128, 128, f'  <rect x="4" y="4" width="120" height="120" rx="28" fill="none" '
                                                   f'stroke="{GLOW}" stroke-width="6" stroke-dasharray="14 8"/>\n'))
    write(ART + "select_frame.sprite.json", '{ "pixelsPerUnit": 100, "border": [34, 34, 34, 34] }\n')
    # The gift bar: its trough and its fill.
    write(ART + "gift_bar_bg.svg", svg(340, 40, f'  <rect x="2" y="2" width="336" height="36" rx="18" fill="{NIGHT}" '
                                                 f'stroke="{LINE}" stroke-width="3"/>\n'))
    write(ART + "gift_bar_fill.svg", svg(332, 32, f'  <rect x="0" y="0" width="332" height="32" rx="16" fill="{COIN}"/>\n'
                                                   f'  <rect x="8" y="4" width="316" height="10" rx="5" fill="{GLOW}"/>\n'))
    # The streak gift, one picture per streak: a shut grey box, a ribboned box, a glowing box, an open
    # box with a star; each has its own outline as well as its colour.
    boxes = [
        ("#4a6fa8", "#36528a", "", ""),
        ("#c23030", "#e2435c", f'  <rect x="54" y="40" width="12" height="64" fill="{GLOW}"/>\n', ""),
        ("#c23030", "#e2435c", f'  <rect x="54" y="40" width="12" height="64" fill="{GLOW}"/>\n',
         f'  <circle cx="60" cy="60" r="56" fill="#4a3a1c" stroke="{GLOW}" stroke-width="2"/>\n'),
        ("#e8a820", "#f2c230", f'  <rect x="54" y="48" width="12" height="56" fill="{CREAM}"/>\n',
         f'  <circle cx="60" cy="60" r="56" fill="#6b5220" stroke="{GLOW}" stroke-width="3"/>\n'),
    ]
    for n, (body_fill, lid_fill, ribbon, halo) in enumerate(boxes):
        lid_y = 24 if n == 3 else 34
        star = (f'  <polygon points="60,2 66,14 79,14 69,22 73,34 60,27 47,34 51,22 41,14 54,14" fill="{CREAM}" '
                f'stroke="{INK}" stroke-width="2"/>\n') if n == 3 else ""
        bow = (f'  <circle cx="50" cy="30" r="9" fill="none" stroke="{GLOW}" stroke-width="5"/>\n'
               f'  <circle cx="70" cy="30" r="9" fill="none" stroke="{GLOW}" stroke-width="5"/>\n') if n in (1, 2) else ""
        body = (halo
                + f'  <rect x="22" y="50" width="76" height="56" rx="6" fill="{body_fill}" stroke="{INK}" stroke-width="4"/>\n'
                + f'  <rect x="16" y="{lid_y}" width="88" height="20" rx="5" fill="{lid_fill}" stroke="{INK}" '
                  f'stroke-width="4"' + (' transform="rotate(-12 20 44)"' if n == 3 else "") + '/>\n'
                + ribbon + bow + star)
        write(GIFT_ICONS + f"reward_icon{n}.svg", svg(120, 120, body))


# Template helpers --------------------------------------------------------------------------------------

def rect(anchor, position=(0, 0), size=(0, 0), pivot=None):
    r = {"anchor": anchor, "position": list(position), "size": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def text_comp(value, size, colour, align="MiddleCenter"):
    return {"Text": {"text": value, "fontSize": size, "color": colour, "alignment": align, "raycastTarget": False}}


def label(name, value, size, colour, anchor="stretch", position=(0, 0), box=(0, 0), shown=True):
    node = {"name": name, "rectTransform": rect(anchor, position, box), "components": [text_comp(value, size, colour)]}
    if not shown:
        node["active"] = False
    return node


def image(name, sprite, anchor="center", position=(0, 0), size=(0, 0), children=None, shown=True, sliced=False,
          button=False, raycast=False, extra=None):
    comp = {"raycastTarget": raycast or button}
    if sprite:
        comp["sprite"] = sprite
    if sliced:
        comp["type"] = "Sliced"
    if extra:
        comp.update(extra)
    node = {"name": name, "rectTransform": rect(anchor, position, size),
            "components": [{"Image": comp}] + ([{"Button": {}}] if button else [])}
    if children:
        node["children"] = children
    if not shown:
        node["active"] = False
    return node


def button(name, caption, anchor, position, size, sprite="Texture/Framework/button", font=34, colour=INK, shown=True):
    return image(name, sprite, anchor, position, size, sliced=True, button=True, shown=shown,
                 children=[label("Text", caption, font, colour)])


# The win-streak gift -----------------------------------------------------------------------------------

def gift_clip(name, hidden, revealed):
    """The icon that shows the old streak fades out while the hidden one pops in."""
    return {"name": name, "length": 0.6, "loop": False, "curves": [
        {"path": hidden, "type": "GameObject", "property": "active", "keys": [{"time": 0, "value": 1}, {"time": 0.3, "value": 0}]},
        {"path": revealed, "type": "GameObject", "property": "active", "keys": [{"time": 0, "value": 0}, {"time": 0.3, "value": 1}]},
        {"path": revealed, "type": "Transform", "property": "localScale.x", "interpolation": "linear",
         "keys": [{"time": 0.3, "value": 0.3}, {"time": 0.5, "value": 1.15}, {"time": 0.6, "value": 1}]},
        {"path": revealed, "type": "Transform", "property": "localScale.y", "interpolation": "linear",
         "keys": [{"time": 0.3, "value": 0.3}, {"time": 0.5, "value": 1.15}, {"time": 0.6, "value": 1}]},
    ]}


def level_win_gift():
    icon = {
        "name": "Icon",
        "rectTransform": rect("right", (-70, 0), (120, 120)),
        "components": [
            {"Animator": {"controller": {
                "name": "LevelWinGiftIcon",
                "defaultState": "LevelWinGiftIcon_Idle",
                "clips": [{"name": "LevelWinGiftIcon_Idle", "length": 0.0, "loop": False, "curves": []},
                          gift_clip("LevelWinGiftIcon_Win", "icon0", "icon1"),
                          gift_clip("LevelWinGiftIcon_Lose", "icon1", "icon0")],
                "states": [{"name": "LevelWinGiftIcon_Idle", "clip": "LevelWinGiftIcon_Idle"},
                           {"name": "LevelWinGiftIcon_Win", "clip": "LevelWinGiftIcon_Win"},
                           {"name": "LevelWinGiftIcon_Lose", "clip": "LevelWinGiftIcon_Lose"}]}}},
            {"LevelWinGiftIcon": {"_icon0": "Icon/icon0", "_icon1": "Icon/icon1"}},
        ],
        "children": [image("icon0", GIFT_ICONS + "reward_icon0", "stretch", shown=False),
                     image("icon1", GIFT_ICONS + "reward_icon0", "stretch")],
    }
    node = {
        "name": "LevelWinGift",
        "rectTransform": rect("center", (0, 0), (540, 150)),
        "components": [{"LevelWinGift": {"_fillImage": "Bar/Fill", "_progressText": "Bar/Text", "_icon": "Icon",
                                         "_infoButton": "InfoButton"}}],
        "children": [
            image("Bar", ART + "gift_bar_bg", "left", (250, 0), (340, 40), children=[
                image("Fill", ART + "gift_bar_fill", "center", (0, 0), (332, 32),
                      extra={"type": "Filled", "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0}),
                label("Text", "0/3", 26, CREAM),
            ]),
            button("InfoButton", "?", "left", (40, 0), (56, 56), sprite="Texture/Framework/button_blue", font=30,
                   colour=CREAM),
            icon,
        ],
    }
    write("Prefab/Common/LevelWinGift.json", node)


# Front booster item ------------------------------------------------------------------------------------

def front_booster_item():
    node = {
        "name": "FrontBoosterItem",
        "rectTransform": rect("center", (0, 0), (160, 160)),
        "components": [{"FrontBoosterItem": {}}],
        "children": [
            image("UnlockGameobject", None, "stretch", extra={"color": "#00000000"}, children=[
                image("Button", ART + "booster_slot", "stretch", button=True, children=[
                    image("SelectedImage", ART + "booster_selected", "stretch", shown=False)])]),
            image("BoosterIcon", None, "center", (0, 0), (96, 96)),
            image("CountImage", PUBLIC + "counter_bg", "bottom-right", (-14, 14), (48, 48), children=[
                label("Text", "0", 26, "#ffffff")]),
            image("PlusImage", ART + "plus", "bottom-right", (-14, 14), (48, 48), shown=False),
            image("BuffImage", ART + "buff_tag", "top", (0, 4), (120, 36), shown=False, children=[
                label("TimeText", "00:00", 22, "#ffffff")]),
            image("LockGameObject", ART + "lock", "stretch", button=True, shown=False),
        ],
    }
    write("Prefab/Common/FrontBoosterItem.json", node)


# Start panel -------------------------------------------------------------------------------------------

def reward_button(caption):
    return button("RewardButton", caption, "right", (-85, 0), (170, 56), sprite="Texture/Framework/button_blue",
                  font=26, colour=CREAM)


def start_panel():
    bg = image("bg", "Texture/Framework/panel", "stretch", sliced=True, raycast=True, children=[
        image("Theme5", ART + "theme5", "top", (0, -58), (560, 64), shown=False),
        image("Theme9", ART + "theme9", "top", (0, -58), (560, 64), shown=False),
        label("Title", "关卡 1", 46, GLOW, "top-stretch", (0, -58), (-120, 64)),
        {"name": "LevelInfo", "rectTransform": rect("center", (0, 70), (640, 190)), "children": [
            image("GoalsBg", ART + "goals_bg", "stretch", sliced=True),
            image("GoalsBg2", ART + "goals_bg2", "stretch", sliced=True, shown=False),
            {"name": "Goals", "rectTransform": rect("stretch", (0, 0), (-20, -20)),
             "components": [{"HorizontalLayoutGroup": {"spacing": 0, "childAlignment": "MiddleCenter",
                                                        "childForceExpandWidth": False,
                                                        "childForceExpandHeight": False,
                                                        "childControlWidth": False,
                                                        "childControlHeight": False}}]},
        ]},
        {"name": "BonusInfo", "rectTransform": rect("center", (0, 70), (640, 190)), "active": False, "children": [
            image("GoalsBg", ART + "goals_bg2", "stretch", sliced=True),
            image("Coin1", "Texture/Framework/icon_coin", "center", (-110, 0), (96, 96)),
            image("Coin2", "Texture/Framework/icon_coin", "center", (0, 10), (120, 120)),
            image("Coin3", "Texture/Framework/icon_coin", "center", (110, 0), (96, 96)),
        ]},
        {"name": "LevelWinGift", "template": "Prefab/Common/LevelWinGift", "active": False,
         "rectTransform": rect("center", (0, 70), (540, 150))},
        {"name": "BuffLabel", "rectTransform": rect("top-right", (-230, -125), (420, 56)), "active": False,
         "children": [
             image("TimeInfo", "Texture/Framework/capsule", "left", (45, 0), (130, 36), sliced=True, children=[
                 label("Text", "00:00", 22, CREAM)]),
             image("Coin", "Texture/Framework/icon_coin", "center", (-95, 0), (40, 40), children=[
                 label("Text", "+0", 22, GLOW, "right", (38, 0), (70, 28))]),
             reward_button("奖励X2"),
         ]},
        {"name": "RewardLabel", "rectTransform": rect("top-right", (-230, -125), (420, 56)), "active": False,
         "children": [
             {"name": "Theme5", "rectTransform": rect("stretch"), "children": [reward_button("奖励X3")]},
             {"name": "Theme9", "rectTransform": rect("stretch"), "children": [reward_button("奖励X5")]},
         ]},
        image("RewardTip", "Texture/Framework/toast", "top-right", (-170, -215), (330, 110), sliced=True, shown=False,
              children=[label("Text", "", 24, CREAM, "stretch", (0, 14), (-24, -50)),
                        label("numText", "x1", 30, GLOW, "bottom", (0, 24), (200, 36))]),
        button("PlayButton0", "开始游戏", "bottom", (0, 46), (320, 96), shown=False),
        button("PlayButton5", "开始游戏", "bottom", (0, 46), (320, 96), sprite=ART + "play5", colour=CREAM, shown=False),
        button("PlayButton9", "开始游戏", "bottom", (0, 46), (320, 96), sprite=ART + "play9", colour=CREAM, shown=False),
        button("CloseButton", "X", "top-right", (-44, -44), (72, 72)),
    ])
    content = {"name": "content1", "rectTransform": rect("stretch"), "children": [
        {"name": "PlayContainer", "rectTransform": rect("center", (0, -120), (600, 180)), "children": [
            image("SelectBoosterImage", ART + "select_frame", "stretch", sliced=True, shown=False),
            {"name": "BoosterContainer", "rectTransform": rect("stretch"),
             "components": [{"HorizontalLayoutGroup": {"spacing": 40, "childAlignment": "MiddleCenter",
                                                        "childForceExpandWidth": False,
                                                        "childForceExpandHeight": False,
                                                        "childControlWidth": False,
                                                        "childControlHeight": False}}]},
        ]},
    ]}
    root = {"name": "root", "rectTransform": rect("center", (0, 0), (780, 660)),
            "components": [{"CanvasGroup": {}}], "children": [bg, content]}
    node = {
        "name": "GameStartPanel",
        "rectTransform": {"anchor": "stretch"},
        "components": [{"GameStartPanel": {
            "IgnoreControlTopBar": True,
            "CanCloseByBgMask": False,
            "goalHorizontalLayout": "root/bg/LevelInfo/Goals",
            "goalContainer": "root/bg/LevelInfo/Goals",
            "boosterContainer": "root/content1/PlayContainer/BoosterContainer",
            "LevelInfoRoot": "root/bg/LevelInfo",
            "BonusInfoRoot": "root/bg/BonusInfo",
            "playText": "root/bg/PlayButton0/Text",
            "titleText": "root/bg/Title"}}],
        "children": [root],
    }
    write("Prefab/GameUI/Panel/GameStartPanel.json", node)


# Small panels ------------------------------------------------------------------------------------------

def win_gift_info_panel():
    bg = image("Bg", "Texture/Framework/panel", "stretch", sliced=True, raycast=True, children=[
        image("Title", "Texture/Framework/icon_star", "top", (0, -30), (72, 72)),
        {"name": "Gift", "template": "Prefab/Common/LevelWinGift", "rectTransform": rect("center", (0, 40), (540, 150))},
        button("StartButton", "OK", "bottom", (0, 40), (260, 84)),
        button("CloseButton", "X", "top-right", (-44, -44), (72, 72)),
    ])
    node = {"name": "UIWinGiftInfoPanel", "rectTransform": {"anchor": "stretch"},
            "components": [{"UIWinGiftInfoPanel": {"IgnoreControlTopBar": True}}],
            "children": [{"name": "root", "rectTransform": rect("center", (0, 0), (680, 440)),
                          "components": [{"CanvasGroup": {}}], "children": [bg]}]}
    write("Prefab/GameUI/Panel/UIWinGiftInfoPanel.json", node)


def tas_panel():
    root = image("root", "Texture/Framework/panel", "center", (0, 0), (680, 440), sliced=True, raycast=True, children=[
        image("Lantern", "Texture/Framework/lantern", "top", (0, -40), (96, 96)),
        label("MoreLiveText", "", 34, GLOW, "center", (0, 30), (600, 60)),
        label("SoonText", "", 28, CREAM, "center", (0, -30), (600, 48)),
        button("ContinueButton", "", "bottom", (0, 40), (280, 84)),
        button("CloseButton", "X", "top-right", (-44, -44), (72, 72)),
    ])
    root["components"].append({"CanvasGroup": {}})
    node = {"name": "GameTasPanel", "rectTransform": {"anchor": "stretch"},
            "components": [{"GameTasPanel": {"IgnoreControlTopBar": True}}], "children": [root]}
    write("Match3Submodule/Export/publicPanel/GameTasPanel.json", node)


def sounds():
    tone("Audio/Sound/gameFail", [392.0, 329.63, 261.63], seconds=0.42, root=BUNDLES)
    tone("Audio/Sound/streak_fill", [523.25, 587.33, 659.25, 698.46], seconds=0.5, root=BUNDLES)
    tone("Audio/Sound/streak_gain", [659.25, 783.99, 1046.5], root=BUNDLES)
    tone("Audio/Sound/streak_lost", [523.25, 392.0, 311.13], seconds=0.36, root=BUNDLES)


if __name__ == "__main__":
    pictures()
    level_win_gift()
    front_booster_item()
    start_panel()
    win_gift_info_panel()
    tas_panel()
    sounds()
