#!/usr/bin/env python3
"""Writes the lobby's content: the home panel (town background for wide and tablet screens with the five
story characters, each with its task bubble, task panel and check mark; the start, chapter, room and
follow-gift buttons; the grand-task bar), the flying star of a task payment, the goods entry of the
gain-goods panel, and their pictures as flat SVG in the house palette.

    python3 tools/board_art/make_lobby_content.py        (from anywhere)

Check the output with `lantervale --validate-template Prefab/GameUI/UILobby/UILobby` (and the other template
paths written below)."""
import os

from make_board_templates import EXPORT
from make_endpanels_content import animator, curve
from make_rule_content import tone
from make_startpanel_content import svg, write

BUNDLES = os.path.normpath(os.path.join(EXPORT, "..", ".."))
ART = "Texture/Lobby/"
GLOW = "#ffd27a"
CREAM = "#fff1c1"
INK = "#3a2208"
DEEP = "#1e2f52"
NIGHT = "#14213d"
LINE = "#2b4270"
COIN = "#f2a541"
GREEN = "#2f9e4f"

# Who stands where on the wide background and on the tablet one (x, y from the centre), and their colours
# (coat, hair).
NPCS = [
    ("baba", (-400, -20), (-300, -20), ("#8a5a2b", "#d9d9d9")),
    ("xiaomei", (-200, -70), (-130, -80), ("#e0602f", "#2b1a10")),
    ("tilda", (200, -70), (130, -80), ("#8a3fd1", "#f2c14e")),
    ("fenwick", (400, -20), (300, -20), ("#2f7e9e", "#6b3e1f")),
    ("juniper", (0, 60), (0, 80), (GREEN, "#3b2a1a")),
]
REWARDS = ["Bomb", "BuffLife", "BuffReward", "BuffRocket", "ChestGold", "ChestSilver", "ChestWood", "ChestLantern",
           "Coin", "Magnet", "Rocket", "Hammer", "Glove", "Clover", "BiggerRocket"]
CHESTS = {"ChestWood": ("wood", "#a0662f"), "ChestSilver": ("silver", "#b8c4d6"), "ChestGold": ("gold", "#f2c14e"),
          "ChestLantern": ("lantern", "#e0602f")}


def star(cx, cy, r, fill=GLOW, stroke=INK, width=2):
    import math
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'  <polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>\n'


def sliced(rel, border):
    write(rel + ".sprite.json", '{ "pixelsPerUnit": 100, "border": [%d, %d, %d, %d] }\n' % ((border,) * 4))


# Pictures ----------------------------------------------------------------------------------------------

def figures():
    for name, _, _, (coat, hair) in NPCS:
        body = (f'  <ellipse cx="70" cy="212" rx="54" ry="8" fill="{NIGHT}" opacity="0.45"/>\n'
                f'  <path d="M22,210 Q26,120 70,112 Q114,120 118,210 Z" fill="{coat}" stroke="{INK}" stroke-width="3"/>\n'
                f'  <rect x="60" y="98" width="20" height="20" fill="#f0c9a0"/>\n'
                f'  <circle cx="70" cy="70" r="38" fill="#f0c9a0" stroke="{INK}" stroke-width="3"/>\n'
                f'  <path d="M32,66 Q34,26 70,28 Q106,26 108,66 Q92,44 70,46 Q48,44 32,66 Z" fill="{hair}" '
                f'stroke="{INK}" stroke-width="3"/>\n'
                f'  <circle cx="56" cy="74" r="4" fill="{INK}"/>\n  <circle cx="84" cy="74" r="4" fill="{INK}"/>\n'
                f'  <path d="M58,90 Q70,98 82,90" fill="none" stroke="{INK}" stroke-width="3"/>\n'
                f'  <circle cx="70" cy="150" r="6" fill="{GLOW}" stroke="{INK}" stroke-width="2"/>\n')
        write(f"Texture/Npc/{name}.svg", svg(140, 220, body))


def task_icons():
    # Eighteen chores: a lantern-coloured badge with a simple mark and the task's number of dots.
    marks = ["M40,20 L40,60", "M22,40 L58,40", "M24,24 L56,56", "M56,24 L24,56", "M28,52 Q40,16 52,52",
             "M24,40 Q40,60 56,40"]
    fills = ["#e0602f", "#8a3fd1", "#2f7e9e", GREEN, "#a0662f", "#d94f70"]
    for i in range(1, 19):
        fill = fills[(i - 1) % len(fills)]
        mark = marks[(i - 1) // 3 % len(marks)]
        dots = "".join(f'  <circle cx="{28 + 12 * d}" cy="68" r="3" fill="{CREAM}"/>\n' for d in range((i - 1) % 3 + 1))
        body = (f'  <circle cx="40" cy="40" r="36" fill="{fill}" stroke="{CREAM}" stroke-width="4"/>\n'
                f'  <path d="{mark}" fill="none" stroke="{CREAM}" stroke-width="7" stroke-linecap="round"/>\n' + dots)
        write(f"Texture/GameIcon/TaskIcon/task_{i}.svg", svg(80, 80, body))


def reward_icons():
    for name in REWARDS:
        if name == "Coin":
            body = (f'  <circle cx="40" cy="40" r="30" fill="{COIN}" stroke="{INK}" stroke-width="3"/>\n'
                    f'  <circle cx="40" cy="40" r="19" fill="none" stroke="{GLOW}" stroke-width="4"/>\n')
        elif name.startswith("Buff"):
            body = (f'  <circle cx="40" cy="42" r="30" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>\n'
                    f'  <path d="M40,42 L40,22 M40,42 L54,50" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n'
                    f'  <path d="M28,8 L52,8" stroke="{COIN}" stroke-width="6" stroke-linecap="round"/>\n')
        elif name.startswith("Chest"):
            colour = CHESTS.get(name, ("", COIN))[1]
            body = (f'  <rect x="10" y="30" width="60" height="38" rx="6" fill="{colour}" stroke="{INK}" stroke-width="3"/>\n'
                    f'  <path d="M10,34 Q40,6 70,34 Z" fill="{colour}" stroke="{INK}" stroke-width="3"/>\n'
                    f'  <rect x="34" y="36" width="12" height="14" rx="2" fill="{GLOW}" stroke="{INK}" stroke-width="2"/>\n')
        elif name == "Bomb":
            body = (f'  <circle cx="38" cy="46" r="26" fill="{NIGHT}" stroke="{CREAM}" stroke-width="3"/>\n'
                    f'  <path d="M52,24 Q60,12 70,14" fill="none" stroke="{COIN}" stroke-width="4"/>\n' + star(70, 12, 8))
        elif "Rocket" in name:
            body = (f'  <path d="M40,6 Q60,24 54,56 L26,56 Q20,24 40,6 Z" fill="#d94f70" stroke="{INK}" stroke-width="3"/>\n'
                    f'  <circle cx="40" cy="30" r="7" fill="{CREAM}"/>\n'
                    f'  <path d="M30,58 L40,76 L50,58 Z" fill="{COIN}"/>\n')
        else:
            body = (f'  <rect x="10" y="10" width="60" height="60" rx="16" fill="{DEEP}" stroke="{GLOW}" stroke-width="3"/>\n'
                    + star(40, 40, 20, CREAM))
        write(f"Texture/GameIcon/GreenBarIcon/GreenBarIcon_{name}.svg", svg(80, 80, body))
    for key, (icon, colour) in CHESTS.items():
        write(f"Texture/GameIcon/ChestIcon/ChestIcon_{icon}.svg", svg(80, 80, (
            f'  <rect x="10" y="30" width="60" height="38" rx="6" fill="{colour}" stroke="{INK}" stroke-width="3"/>\n'
            f'  <path d="M10,34 Q40,6 70,34 Z" fill="{colour}" stroke="{INK}" stroke-width="3"/>\n'
            f'  <rect x="34" y="36" width="12" height="14" rx="2" fill="{GLOW}" stroke="{INK}" stroke-width="2"/>\n')))
        write(f"Texture/GameIcon/ChestTip/ChestTip_{key}.svg", svg(200, 90, (
            f'  <rect x="3" y="3" width="194" height="72" rx="16" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>\n'
            f'  <polygon points="90,75 100,88 110,75" fill="{CREAM}" stroke="{INK}" stroke-width="3"/>\n'
            + "".join(f'  <circle cx="{40 + 40 * i}" cy="39" r="14" fill="{colour}" stroke="{INK}" stroke-width="2"/>\n'
                      for i in range(4)))))


def pictures():
    write(ART + "bubble.svg", svg(110, 110, (
        f'  <circle cx="55" cy="50" r="46" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>\n'
        f'  <polygon points="44,92 55,108 66,92" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>\n'
        f'  <circle cx="55" cy="50" r="40" fill="{CREAM}"/>\n')))
    write(ART + "task_panel.svg", svg(120, 120, (
        f'  <rect x="3" y="3" width="114" height="114" rx="22" fill="{NIGHT}" stroke="{GLOW}" stroke-width="4"/>\n')))
    sliced(ART + "task_panel", 34)
    write(ART + "star_button.svg", svg(120, 60, (
        f'  <rect x="2" y="2" width="116" height="56" rx="24" fill="{GREEN}" stroke="{CREAM}" stroke-width="3"/>\n'
        f'  <rect x="10" y="8" width="100" height="18" rx="9" fill="#4fbf6c"/>\n')))
    sliced(ART + "star_button", 26)
    write(ART + "star.svg", svg(60, 60, star(30, 31, 27)))
    write(ART + "check.svg", svg(90, 90, (
        f'  <circle cx="45" cy="45" r="40" fill="{GREEN}" stroke="{CREAM}" stroke-width="5"/>\n'
        f'  <polyline points="24,46 39,61 66,30" fill="none" stroke="{CREAM}" stroke-width="9" '
        f'stroke-linecap="round" stroke-linejoin="round"/>\n')))
    write(ART + "round_button.svg", svg(110, 110, (
        f'  <circle cx="55" cy="55" r="50" fill="{DEEP}" stroke="{GLOW}" stroke-width="4"/>\n'
        f'  <circle cx="55" cy="55" r="40" fill="{LINE}"/>\n')))
    write(ART + "room_icon.svg", svg(80, 80, (
        f'  <polygon points="40,8 74,38 66,38 66,72 14,72 14,38 6,38" fill="{COIN}" stroke="{INK}" stroke-width="3"/>\n'
        f'  <rect x="32" y="48" width="16" height="24" fill="{INK}"/>\n')))
    write(ART + "gift_icon.svg", svg(80, 80, (
        f'  <rect x="12" y="30" width="56" height="42" rx="4" fill="#d94f70" stroke="{INK}" stroke-width="3"/>\n'
        f'  <rect x="8" y="22" width="64" height="14" rx="4" fill="#e8738f" stroke="{INK}" stroke-width="3"/>\n'
        f'  <rect x="35" y="22" width="10" height="50" fill="{GLOW}"/>\n')))
    write(ART + "chapter_icon.svg", svg(80, 80, (
        f'  <path d="M10,16 Q26,10 40,18 Q54,10 70,16 L70,66 Q54,60 40,68 Q26,60 10,66 Z" fill="{CREAM}" '
        f'stroke="{INK}" stroke-width="3"/>\n  <path d="M40,18 L40,68" stroke="{INK}" stroke-width="3"/>\n')))
    write(ART + "bar_bg.svg", svg(120, 40, f'  <rect x="2" y="2" width="116" height="36" rx="18" fill="{NIGHT}" '
                                          f'stroke="{LINE}" stroke-width="3"/>\n'))
    sliced(ART + "bar_bg", 18)
    write(ART + "bar_fill.svg", svg(120, 40, f'  <rect x="0" y="0" width="120" height="40" rx="18" fill="{GREEN}"/>\n'
                                            f'  <rect x="6" y="5" width="108" height="10" rx="5" fill="#4fbf6c"/>\n'))
    write(ART + "grand_panel.svg", svg(120, 120, f'  <rect x="3" y="3" width="114" height="114" rx="24" fill="{DEEP}" '
                                                f'stroke="{GLOW}" stroke-width="3" fill-opacity="0.92"/>\n'))
    sliced(ART + "grand_panel", 30)
    write(ART + "target_icon.svg", svg(80, 80, (
        f'  <rect x="10" y="10" width="60" height="60" rx="14" fill="#d94f70" stroke="{CREAM}" stroke-width="4"/>\n'
        f'  <rect x="20" y="20" width="40" height="16" rx="8" fill="#e8738f"/>\n')))
    write(ART + "light.svg", svg(160, 160, (
        '  <defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffd27a" '
        'stop-opacity="0.8"/><stop offset="1" stop-color="#ffd27a" stop-opacity="0"/></radialGradient></defs>\n'
        '  <circle cx="80" cy="80" r="80" fill="url(#g)"/>\n')))


# Templates ---------------------------------------------------------------------------------------------

# ---------------------------------------------------------------- animation

IDLE = {"name": "Idle", "length": 0}
# Nodes that pop rest fully shown, whatever clip played last.
IDLE_SHOWN = {"name": "Idle", "length": 0,
              "curves": [curve("", "CanvasGroup", "alpha", [(0, 1)]),
                         curve("", "Transform", "localScale.x", [(0, 1)]),
                         curve("", "Transform", "localScale.y", [(0, 1)])]}


def resting(name, idle, clips):
    """An animator whose every clip goes back to "Idle" when it has played, so that playing it again starts
    it over (a state that is still current would otherwise only go on)."""
    components = animator(name, "Idle", [idle, *clips])
    components[0]["Animator"]["controller"]["transitions"] = [
        {"from": c["name"], "to": "Idle", "hasExitTime": True, "exitTime": 1.0} for c in clips]
    return components


def pop(name, seconds, grow=True):
    """A fade with a small overshoot of scale (`grow`), or its reverse, on the animated node itself."""
    scale = [(0, 0.6), (seconds * 0.6, 1.08), (seconds, 1.0)] if grow else [(0, 1.0), (seconds, 0.6)]
    alpha = [(0, 0), (seconds * 0.4, 1)] if grow else [(0, 1), (seconds, 0)]
    return {"name": name, "length": seconds,
            "curves": [curve("", "CanvasGroup", "alpha", alpha),
                       curve("", "Transform", "localScale.x", scale),
                       curve("", "Transform", "localScale.y", scale)]}


def popping(name, *clips):
    """Components of a node that pops in and out by its own states, resting in "Idle"."""
    return [{"CanvasGroup": {}}] + resting(name, IDLE_SHOWN, clips)


def task_finish_clip():
    # The check mark stamps down over the character, then settles.
    seconds = 0.6
    scale = [(0, 1.8), (0.25, 0.9), (0.4, 1.05), (seconds, 1.0)]
    return {"name": "TaskFinish", "length": seconds,
            "curves": [curve("", "CanvasGroup", "alpha", [(0, 0), (0.15, 1)]),
                       curve("", "Transform", "localScale.x", scale),
                       curve("", "Transform", "localScale.y", scale)]}


def grand_reward_clip():
    """The bar's reward shrinks away, turns into the next step's reward at "switch_item", grows back, and the
    progress starts filling again at "progress_event"."""
    seconds = 0.8
    scale = [(0, 1.0), (0.1, 1.15), (0.3, 0.0), (0.55, 1.2), (0.7, 1.0), (seconds, 1.0)]
    return {"name": "GrandBarReward_Show", "length": seconds,
            "curves": [curve("", "Transform", "localScale.x", scale),
                       curve("", "Transform", "localScale.y", scale),
                       curve("", "Transform", "localEulerAngles.z", [(0, 0), (0.3, -25), (0.55, 8), (0.7, 0)])],
            "events": [{"time": 0.3, "function": "OnAnimateEvent", "string": "switch_item"},
                       {"time": 0.7, "function": "OnAnimateEvent", "string": "progress_event"}]}


def rect(anchor="center", position=(0, 0), size=None, pivot=None):
    r = {"anchor": anchor}
    if pivot: r["pivot"] = list(pivot)
    if position != (0, 0): r["position"] = list(position)
    if size: r["size"] = list(size)
    return r


def image(sprite=None, raycast=False, **extra):
    d = {}
    if sprite: d["sprite"] = sprite
    d.update(extra)
    d["raycastTarget"] = raycast
    return {"Image": d}


def text(value, size=28, color=CREAM, bold=True, align="MiddleCenter"):
    d = {"text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold: d["fontStyle"] = "Bold"
    return {"Text": d}


def node(name, rt, components=(), children=(), active=True):
    n = {"name": name, "rectTransform": rt}
    if components: n["components"] = list(components)
    if children: n["children"] = list(children)
    if not active: n["active"] = False
    return n


def npc(name, position):
    # The task panel opens beside the character, toward the middle of the screen.
    side = 150 if position[0] <= 0 else -150
    children = []
    if name == "baba":
        # Where the first tutorial's circle and arrow point.
        children.append(node("guide_npc", rect(size=(170, 240))))
    children += [
        node("Bubble", rect(position=(60, 150), size=(110, 110)),
             [image(ART + "bubble"), *popping("NpcBubble", pop("ItemPopInAnimation", 0.3))], [
            node("Icon", rect(position=(0, 5), size=(72, 72)), [image("Texture/GameIcon/TaskIcon/task_1")]),
        ], active=False),
        node("TaskPanel", rect(position=(side, 90), size=(260, 180)),
             [image(ART + "task_panel", True, type="Sliced"),
              *popping("NpcTaskPanel", pop("ItemPopInAnimation", 0.3), pop("ItemPopOutAnimation", 0.2, grow=False))], [
            node("Icon", rect(position=(-70, 30), size=(80, 80)), [image("Texture/GameIcon/TaskIcon/task_1")]),
            node("Title", rect(position=(40, 30), size=(150, 80)), [text("", 22)]),
            node("StarBtn", rect(position=(0, -50), size=(160, 60)),
                 [image(ART + "star_button", True, type="Sliced"), {"Button": {}}], [
                node("Star", rect(position=(-40, 0), size=(44, 44)), [image(ART + "star")]),
                node("Num", rect(position=(20, 0), size=(70, 50)), [text("0", 30)]),
            ]),
        ], active=False),
        node("CheckItem", rect(position=(0, 40), size=(90, 90)),
             [image(ART + "check"), *popping("NpcCheck", task_finish_clip())], active=False),
    ]
    return node(name, rect(position=position, size=(140, 220)),
                [image(f"Texture/Npc/{name}", True), {"Button": {}}, {"NpcItem": {}}], children)


def lobby():
    bg_children = [npc(name, wide) for name, wide, _, _ in NPCS]
    ipad_children = [npc(name, tablet) for name, _, tablet, _ in NPCS]
    grand_bar = node("GrandTaskBar", rect("top-right", (-250, -150), (420, 110)),
                     [image(ART + "grand_panel", True, type="Sliced"), {"GrandTaskBar": {}}], [
        node("TaskIcon", rect("left", (55, 0), (70, 70)), [image(ART + "target_icon")]),
        node("Bar", rect(position=(10, 12), size=(220, 34)), [image(ART + "bar_bg", type="Sliced")]),
        node("Progress", rect(position=(10, 12), size=(212, 26)),
             [image(ART + "bar_fill", type="Filled", fillMethod="Horizontal", fillAmount=0)]),
        node("ProgressText", rect(position=(10, 12), size=(220, 34)), [text("", 22)]),
        node("CountDownTime", rect(position=(10, -28), size=(220, 30)), [], [
            node("TimeText", rect("stretch"), [text("", 20, GLOW, False)]),
        ]),
        node("Reward", rect("right", (-55, 0), (90, 90)), resting("GrandBarReward", IDLE, [grand_reward_clip()]), [
            node("Item", rect("stretch"), [], [
                node("Icon", rect(size=(70, 70)), [image("Texture/GameIcon/GreenBarIcon/GreenBarIcon_Coin", True),
                                                   {"Button": {}}]),
                node("Text", rect(position=(0, -36), size=(90, 30)), [text("", 20)]),
            ]),
        ]),
        node("ChestTip", rect(position=(150, -90), size=(200, 90)), [image()], active=False),
    ])
    chapter = node("ChapterButton", rect("left", (90, 60), (130, 150)), [{"UIChapterButton": {}}], [
        node("UnlockChapter_lightFX", rect(size=(160, 160)), [image(ART + "light")], active=False),
        node("IconBtnProgress", rect(position=(0, 20), size=(110, 110)), [image(ART + "round_button", True),
                                                                          {"Button": {}}], [
            node("Icon", rect(size=(70, 70)), [image(ART + "chapter_icon")]),
        ]),
        node("IconBtnUnlock", rect(position=(0, 20), size=(110, 110)), [image(ART + "round_button", True),
                                                                        {"Button": {}}], [
            node("Icon", rect(size=(70, 70)), [image(ART + "chapter_icon")]),
        ], active=False),
        node("arrow1", rect(position=(80, 20), size=(40, 40)), [image(ART + "star")], active=False),
        node("ProgressBack", rect(position=(0, -52), size=(124, 30)), [image(ART + "bar_bg", type="Sliced")]),
        node("ProgressBar", rect(position=(0, -52), size=(116, 22)),
             [image(ART + "bar_fill", type="Filled", fillMethod="Horizontal", fillAmount=0)], [
            node("Text", rect(size=(116, 30)), [text("0%", 20)]),
            node("Icon", rect("right", (6, 0), (40, 40)), [image(ART + "gift_icon")]),
        ]),
    ])
    start = node("StartButton", rect("bottom", (0, 40), (380, 140), (0.5, 0)),
                 [{"StartButton": {"_btn": "StartButton/root", "_levelText": "StartButton/root/Text"}}], [
        node("root", rect("stretch"), [image("Texture/Home/start_button", True, type="Sliced"), {"Button": {}}], [
            node("ButtonLight", rect("stretch"), [image(ART + "light")], active=False),
            node("BuffRewardFx", rect(size=(200, 200)), [image(ART + "light")], active=False),
            node("BuffShowFx", rect(size=(120, 120)), [image(ART + "light")], active=False),
            node("Text", rect("stretch", (0, 4)), [{"Text": {"text": "@level_n", "fontSize": 48, "color": INK,
                                                             "alignment": "MiddleCenter", "raycastTarget": False,
                                                             "fontStyle": "Bold"}}]),
            node("BuffReward", rect("top-right", (-10, 20), (130, 44)), [image(ART + "star_button", type="Sliced")], [
                node("Text", rect("stretch"), [text("", 22)]),
            ], active=False),
        ]),
    ])
    room = node("RoomButton", rect("right", (-90, 60), (110, 110)), [image(ART + "round_button", True), {"Button": {}}], [
        node("Icon", rect(size=(70, 70)), [image(ART + "room_icon")]),
    ])
    gift = node("FollowGiftButton", rect("right", (-90, -70), (110, 110)),
                [image(ART + "round_button", True), {"Button": {}}], [
        node("Icon", rect(size=(70, 70)), [image(ART + "gift_icon")]),
    ])
    demo = node("TopLeft", rect("top-left", (0, 0), (10, 10)), [], [
        # Demonstration buttons, shown only in debug builds.
        node("RoleListBtn", rect(position=(60, -480), size=(80, 80)), [image(ART + "round_button", True), {"Button": {}}],
             [node("Icon", rect(size=(50, 50)), [image(ART + "star")])], active=False),
        node("BookcaseBtn", rect(position=(60, -570), size=(80, 80)), [image(ART + "round_button", True), {"Button": {}}],
             [node("Icon", rect(size=(50, 50)), [image(ART + "chapter_icon")])], active=False),
    ])
    root = node("UILobby", rect("stretch"), [{"UILobby": {
        "HasBgMask": False, "CanCloseByBgMask": False, "m_TopBarType": "All",
        "m_AnimationDetail": {"m_AnimationType": "None"}, "startBtn": "StartButton"}}], [
        node("bg", rect("stretch"), [image("Texture/Home/home_bg", True)], bg_children),
        node("bg_ipad", rect("stretch"), [image("Texture/Home/home_bg", True)], ipad_children, active=False),
        node("root", rect("stretch")),
        chapter, grand_bar, room, gift, demo, start,
    ])
    write("Prefab/GameUI/UILobby/UILobby.json", root)


def small_templates():
    write("Prefab/Common/LittleFlyingStar.json", node("LittleFlyingStar", rect(size=(48, 48)), [
        image(ART + "star"),
        {"UGUICurvePathTween": {"duration": 0.6, "offDistance": 120}},
        {"LittleFlyingStar": {}},
    ], [
        node("StarFly_FX", rect(size=(70, 70)), [image(ART + "light")], active=False),
        node("Falldown_FX", rect(size=(120, 120)), [image(ART + "light")], active=False),
    ]))
    write("Prefab/UIComponent/AwardItem.json", node("AwardItem", rect(size=(120, 140)), [{"AwardItem": {}}], [
        node("Icon", rect(position=(0, 14), size=(96, 96)), [image()]),
        node("Text", rect(position=(0, -52), size=(120, 36)), [text("", 26)]),
    ]))


def sounds():
    """Placeholder chimes for the lobby's sound rows (the Sounds table names each file)."""
    chimes = {
        "chapter_open": ([392.0, 523.25, 659.25], 0.36),
        "chapter_gift_peek": ([783.99, 987.77], 0.24),
        "task_done": ([523.25, 659.25, 783.99, 1046.5], 0.5),
        "task_panel_open": ([587.33, 783.99], 0.2),
        "star_spend_fly": ([880.0, 1174.66], 0.22),
        "star_spend_land": ([1318.51, 987.77], 0.2),
        "grand_progress": ([440.0, 493.88, 523.25, 587.33], 0.6),
        "unlock_chime": ([659.25, 830.61, 987.77, 1318.51], 0.55),
    }
    for name, (notes, seconds) in chimes.items():
        tone("Audio/Sound/" + name, notes, seconds=seconds, root=BUNDLES)


if __name__ == "__main__":
    sounds()
    figures()
    task_icons()
    reward_icons()
    pictures()
    lobby()
    small_templates()
