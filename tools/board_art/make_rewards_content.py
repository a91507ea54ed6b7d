#!/usr/bin/env python3
"""Writes the reward widgets' content: the gift box and the chest with their goods items, the grand
task's reward items, reward group, reward panel, start panel and flying target counter, the level
reward flight with its star effect, the spinning coin group, the booster unlock effect, their
pictures (flat SVG in the house palette) and placeholder chimes for their sound rows.

    python3 tools/board_art/make_rewards_content.py        (from anywhere)

Check the output with `lantervale --validate-template Prefab/Common/GiftBox` (and the other template
paths written below). Every animation state raises the events the code waits on; the code also goes
on when a state ends without them."""
import math
import os

from make_board_templates import EXPORT
from make_endpanels_content import animator, curve
from make_lobby_content import image, node, rect, text
from make_rule_content import tone
from make_startpanel_content import svg, write

BUNDLES = os.path.normpath(os.path.join(EXPORT, "..", ".."))
ART = "Texture/Rewards/"
LOBBY = "Texture/Lobby/"
COIN_SPRITE = "Texture/Level/HUD/coin"
GLOW = "#ffd27a"
CREAM = "#fff1c1"
INK = "#3a2208"
DEEP = "#1e2f52"
NIGHT = "#14213d"
LINE = "#2b4270"
COIN = "#f2a541"
GREEN = "#2f9e4f"
ROSE = "#d94f70"
PLUM = "#8a3fd1"
SEA = "#2f7e9e"

# Reward icons of the gift box items, by reward name less a leading "Buff".
ICON_NAMES = ["Coin", "Life", "Star", "Reward", "Rocket", "Bomb", "Magnet", "Hammer", "Glove", "BiggerRocket",
              "Clover", "AddFive"]
CHESTS = {"wood": "#a0662f", "silver": "#b8c4d6", "gold": "#f2c14e", "lantern": "#e0602f"}


def star_points(cx, cy, r, inner=0.45):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * inner
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return " ".join(pts)


def star(cx, cy, r, fill=GLOW, stroke=INK, width=3):
    return f'  <polygon points="{star_points(cx, cy, r)}" fill="{fill}" stroke="{stroke}" stroke-width="{width}"/>\n'


# ---------------------------------------------------------------- pictures

def icon_body(name):
    """A 100x100 badge per reward; every kind has its own shape, not only its own colour."""
    badge = f'  <circle cx="50" cy="50" r="46" fill="{DEEP}" stroke="{GLOW}" stroke-width="4"/>\n'
    if name == "Coin":
        return (f'  <circle cx="50" cy="50" r="40" fill="{COIN}" stroke="{INK}" stroke-width="4"/>\n'
                f'  <circle cx="50" cy="50" r="26" fill="none" stroke="{GLOW}" stroke-width="5"/>\n'
                f'  <rect x="45" y="34" width="10" height="32" rx="4" fill="{GLOW}"/>\n')
    if name == "Life":
        return badge + (f'  <path d="M50,80 C14,56 18,24 38,24 C46,24 50,32 50,36 C50,32 54,24 62,24 C82,24 86,56 '
                        f'50,80 Z" fill="{ROSE}" stroke="{CREAM}" stroke-width="4"/>\n')
    if name == "Star":
        return badge + star(50, 52, 34)
    if name == "Reward":
        # The doubled-reward buff: a "x2" ribbon over a star.
        return badge + star(50, 46, 28, CREAM) + (
            f'  <rect x="20" y="62" width="60" height="22" rx="8" fill="{GREEN}" stroke="{CREAM}" stroke-width="3"/>\n'
            f'  <path d="M38,67 L48,79 M48,67 L38,79" stroke="{CREAM}" stroke-width="4" stroke-linecap="round"/>\n'
            f'  <path d="M54,68 Q62,62 64,70 L54,79 L66,79" fill="none" stroke="{CREAM}" stroke-width="3.5"/>\n')
    if name in ("Rocket", "BiggerRocket"):
        wide = 24 if name == "Rocket" else 30
        return badge + (f'  <path d="M50,12 Q{50 + wide},34 {50 + wide - 6},70 L{50 - wide + 6},70 Q{50 - wide},34 50,12 Z" '
                        f'fill="{ROSE}" stroke="{CREAM}" stroke-width="4"/>\n'
                        f'  <circle cx="50" cy="40" r="9" fill="{CREAM}"/>\n'
                        f'  <path d="M40,72 L50,92 L60,72 Z" fill="{COIN}"/>\n')
    if name == "Bomb":
        return badge + (f'  <circle cx="46" cy="56" r="28" fill="{NIGHT}" stroke="{CREAM}" stroke-width="4"/>\n'
                        f'  <path d="M62,32 Q70,18 82,20" fill="none" stroke="{COIN}" stroke-width="5"/>\n'
                        + star(82, 20, 9))
    if name == "Magnet":
        return badge + (f'  <path d="M26,26 L26,56 Q26,82 50,82 Q74,82 74,56 L74,26 L60,26 L60,56 Q60,68 50,68 '
                        f'Q40,68 40,56 L40,26 Z" fill="{ROSE}" stroke="{CREAM}" stroke-width="4"/>\n'
                        f'  <rect x="26" y="22" width="14" height="12" fill="{CREAM}"/>\n'
                        f'  <rect x="60" y="22" width="14" height="12" fill="{CREAM}"/>\n')
    if name == "Hammer":
        return badge + (f'  <rect x="46" y="38" width="10" height="46" rx="4" fill="{COIN}" stroke="{INK}" stroke-width="3" '
                        f'transform="rotate(-30 50 50)"/>\n'
                        f'  <rect x="24" y="20" width="50" height="22" rx="6" fill="{LINE}" stroke="{CREAM}" stroke-width="4" '
                        f'transform="rotate(-30 50 50)"/>\n')
    if name == "Glove":
        return badge + (f'  <path d="M30,80 L30,44 Q30,36 37,36 L37,24 Q44,18 50,24 L50,20 Q57,14 63,20 L63,28 '
                        f'Q70,24 74,30 L74,62 Q74,80 56,80 Z" fill="{SEA}" stroke="{CREAM}" stroke-width="4"/>\n')
    if name == "Clover":
        leaves = "".join(f'  <circle cx="{50 + 15 * dx}" cy="{46 + 15 * dy}" r="15" fill="{GREEN}" stroke="{CREAM}" '
                         f'stroke-width="3"/>\n' for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)))
        return badge + leaves + f'  <path d="M50,60 Q56,76 66,84" fill="none" stroke="{GREEN}" stroke-width="5"/>\n'
    if name == "AddFive":
        return badge + (f'  <path d="M22,50 L40,50 M31,41 L31,59" stroke="{CREAM}" stroke-width="6" stroke-linecap="round"/>\n'
                        f'  <path d="M74,28 L52,28 L50,48 Q70,44 72,60 Q72,76 50,74" fill="none" stroke="{GLOW}" '
                        f'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>\n')
    return badge + star(50, 50, 28, CREAM)


def chest_pictures():
    for icon, colour in CHESTS.items():
        write(f"Texture/GameIcon/ChestIcon/ChestIcon_{icon}_box.svg", svg(200, 140, (
            f'  <rect x="8" y="8" width="184" height="124" rx="14" fill="{colour}" stroke="{INK}" stroke-width="5"/>\n'
            f'  <rect x="8" y="56" width="184" height="16" fill="{INK}" opacity="0.25"/>\n'
            f'  <rect x="88" y="8" width="24" height="124" fill="{GLOW}" stroke="{INK}" stroke-width="3"/>\n'
            f'  <rect x="82" y="44" width="36" height="36" rx="6" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>\n'
            f'  <circle cx="100" cy="62" r="6" fill="{INK}"/>\n')))
        write(f"Texture/GameIcon/ChestIcon/ChestIcon_{icon}_boxcover.svg", svg(200, 90, (
            f'  <path d="M8,84 L8,54 Q8,8 100,8 Q192,8 192,54 L192,84 Z" fill="{colour}" stroke="{INK}" stroke-width="5"/>\n'
            f'  <path d="M88,10 L112,10 L112,84 L88,84 Z" fill="{GLOW}" stroke="{INK}" stroke-width="3"/>\n'
            f'  <path d="M24,60 Q100,30 176,60" fill="none" stroke="{CREAM}" stroke-width="4" opacity="0.6"/>\n')))


def pictures():
    for name in ICON_NAMES:
        write(f"Texture/GameIcon/RewardIcon/RewardIcon_{name}.svg", svg(100, 100, icon_body(name)))
    chest_pictures()
    write(ART + "giftbox_body.svg", svg(200, 150, (
        f'  <rect x="10" y="10" width="180" height="130" rx="12" fill="{ROSE}" stroke="{INK}" stroke-width="5"/>\n'
        f'  <rect x="86" y="10" width="28" height="130" fill="{GLOW}" stroke="{INK}" stroke-width="3"/>\n'
        f'  <path d="M20,30 L180,30" stroke="#e8738f" stroke-width="8" opacity="0.7"/>\n')))
    write(ART + "giftbox_lid.svg", svg(230, 110, (
        f'  <path d="M115,44 Q70,0 62,24 Q58,44 115,48 Q172,44 168,24 Q160,0 115,44 Z" fill="{GLOW}" '
        f'stroke="{INK}" stroke-width="4"/>\n'
        f'  <rect x="6" y="46" width="218" height="56" rx="10" fill="#e8738f" stroke="{INK}" stroke-width="5"/>\n'
        f'  <rect x="100" y="46" width="30" height="56" fill="{GLOW}" stroke="{INK}" stroke-width="3"/>\n')))
    write(ART + "ray.svg", svg(240, 240, (
        '  <defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#ffd27a" '
        'stop-opacity="0.9"/><stop offset="1" stop-color="#ffd27a" stop-opacity="0"/></radialGradient></defs>\n'
        + "".join(f'  <polygon points="120,120 {120 + 120 * math.cos(a - 0.12):.1f},{120 + 120 * math.sin(a - 0.12):.1f} '
                  f'{120 + 120 * math.cos(a + 0.12):.1f},{120 + 120 * math.sin(a + 0.12):.1f}" fill="url(#g)"/>\n'
                  for a in [k * math.pi / 6 for k in range(12)]))))
    write(ART + "sparkle.svg", svg(80, 80, f'  <polygon points="{star_points(40, 40, 36, 0.25)}" fill="{CREAM}"/>\n'))
    write(ART + "ribbon.svg", svg(520, 110, (
        f'  <path d="M4,30 L60,30 L60,96 L30,84 L4,96 Z" fill="#b03a58" stroke="{INK}" stroke-width="4"/>\n'
        f'  <path d="M516,30 L460,30 L460,96 L490,84 L516,96 Z" fill="#b03a58" stroke="{INK}" stroke-width="4"/>\n'
        f'  <path d="M40,14 Q260,-6 480,14 L480,80 Q260,60 40,80 Z" fill="{ROSE}" stroke="{INK}" stroke-width="5"/>\n'
        + star(260, 44, 24) + star(170, 44, 14, CREAM, INK, 2) + star(350, 44, 14, CREAM, INK, 2))))
    write(ART + "panel_glow.svg", svg(600, 400, (
        '  <defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#2b4270" '
        'stop-opacity="0.95"/><stop offset="1" stop-color="#14213d" stop-opacity="0"/></radialGradient></defs>\n'
        '  <ellipse cx="300" cy="200" rx="300" ry="200" fill="url(#g)"/>\n')))
    write(ART + "mask.svg", svg(16, 16, f'  <rect width="16" height="16" fill="{NIGHT}"/>\n'))
    write(ART + "x2.svg", svg(90, 60, (
        f'  <rect x="3" y="3" width="84" height="54" rx="18" fill="{GREEN}" stroke="{CREAM}" stroke-width="4"/>\n'
        f'  <path d="M20,16 L40,44 M40,16 L20,44" stroke="{CREAM}" stroke-width="7" stroke-linecap="round"/>\n'
        f'  <path d="M50,22 Q60,8 70,20 Q72,28 52,44 L72,44" fill="none" stroke="{CREAM}" stroke-width="6" '
        f'stroke-linecap="round" stroke-linejoin="round"/>\n')))


# ---------------------------------------------------------------- template pieces

def timing(seconds):
    """A particle system that emits nothing: it only tells how long its effect lasts."""
    return {"ParticleSystem": {"main": {"duration": seconds, "loop": False, "startLifetime": [0.0, 0.0],
                                        "playOnAwake": False, "maxParticles": 1},
                               "emission": {"rateOverTime": 0}}}


def fx(name, size=120, seconds=0.3, sprite=LOBBY + "light"):
    return node(name, rect(size=(size, size)), [image(sprite), timing(seconds)], active=False)


def path_tween(seconds, off=120, mirror=False):
    return {"UGUICurvePathTween": {"duration": seconds, "offDistance": off, "speedType": "Duration", "mirror": mirror,
                                   "pathCurve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1},
                                                          {"time": 1, "value": 0}]}}}


def ev(t, name):
    return {"time": t, "function": "OnAnimateEvent", "string": name}


def clip(name, seconds, curves=(), events=(), loop=False):
    c = {"name": name, "length": seconds, "curves": list(curves)}
    if events: c["events"] = list(events)
    if loop: c["loop"] = True
    return c


def scale_curves(path, pairs):
    return [curve(path, "Transform", "localScale.x", pairs), curve(path, "Transform", "localScale.y", pairs)]


IDLE = clip("Idle", 0)


# ---------------------------------------------------------------- the spin coin group

def spin_coin_group():
    # Ten coins in a loose ring around the big coin; the group's clips raise one event per coin.
    coins = []
    for k in range(1, 11):
        a = k * 2 * math.pi / 10
        pos = (round(70 * math.cos(a)), round(50 * math.sin(a)))
        coins.append(node(f"SpinCoin{k}", rect(position=pos, size=(56, 56)), [], [
            node("root", rect(size=(56, 56)), [path_tween(0.6, 90, mirror=k % 2 == 0)], [
                node("SpinCoin", rect(size=(56, 56)), [image(COIN_SPRITE),
                                                       *animator("SpinCoin", "SpinAnimation", [clip(
                                                           "SpinAnimation", 0.6,
                                                           [curve("", "Transform", "localScale.x",
                                                                  [(0, 1), (0.3, 0.15), (0.6, 1)])], loop=True)])]),
                fx("Falldown_FX", 90, 0.3),
            ]),
        ]))
    events = [ev(0.3 + 0.06 * k, f"SpinCoin{k + 1}") for k in range(10)]
    group = clip("SpinCoinGroup", 1.0, [*scale_curves("BigCoin", [(0, 0), (0.2, 1.2), (0.3, 1.0), (0.6, 1.0),
                                                                  (0.8, 0)]),
                                        curve("Coins", "CanvasGroup", "alpha", [(0, 0), (0.25, 1)])], events)
    coins_only = clip("SpinCoinGroup_ShowCoins", 1.0, [curve("Coins", "CanvasGroup", "alpha", [(0, 0), (0.25, 1)])],
                      events)
    return node("SpinCoinGroup", rect(size=(200, 160)),
                [*animator("SpinCoinGroup", "Idle", [IDLE, group, coins_only]), {"SpinCoinGroup": {}}], [
        node("BigCoin", rect(size=(110, 110)), [image(COIN_SPRITE)]),
        node("Coins", rect("stretch"), [{"CanvasGroup": {"alpha": 0}}], coins),
    ])


# ---------------------------------------------------------------- the gift box, chest and items

def gift_box_item():
    popup = clip("GiftBoxItemPopup", 0.35, scale_curves("", [(0, 0), (0.2, 1.2), (0.35, 1.0)]))
    wait = clip("GiftBoxItemWait", 1.2, [curve("Icon", "Transform", "localPosition.y", [(0, 10), (0.6, 16), (1.2, 10)])],
                loop=True)
    return node("GiftBoxItem", rect(size=(120, 130)), [path_tween(0.6, 140), {"GiftBoxItem": {}}], [
        node("root", rect("stretch"), [*animator("GiftBoxItem", "Idle", [IDLE, popup, wait])], [
            node("Icon", rect(position=(0, 10), size=(96, 96)), [image("Texture/GameIcon/RewardIcon/RewardIcon_Coin")]),
            node("Text", rect(position=(0, -52), size=(150, 40)), [text("", 28)]),
            fx("booster_unlock_fx2", 130, 0.3),
        ]),
    ])


def radius(children=()):
    return node("Items", rect(position=(0, 20), size=(10, 10)),
                [{"RadiusLayout": {"R1": 270, "R2": 150, "Angle1": 34, "Angle2": 40, "TimeInterval": 0.12,
                                   "Duration": 0.4, "Ease": "OutBack"}}], children)


def gift_box():
    show = clip("GiftBoxShow", 0.9, scale_curves("", [(0, 0), (0.35, 1.15), (0.55, 0.95), (0.7, 1.0)])
                + [curve("Body", "CanvasGroup", "alpha", [(0, 0), (0.2, 1)])], [ev(0.7, "ready_for_open")])
    jump = clip("GiftBoxJump", 0.8, [curve("Body", "Transform", "localPosition.y", [(0, 0), (0.15, 0), (0.3, 30),
                                                                                   (0.45, 0), (0.8, 0)]),
                                     *scale_curves("Body/Lid", [(0, 1), (0.3, 1.06), (0.45, 1.0)])], loop=True)
    open_ = clip("GiftBoxOpen", 1.0, [curve("Body/Lid", "Transform", "localPosition.y", [(0, 80), (0.3, 150), (0.6, 260)]),
                                      curve("Body/Lid", "Transform", "localEulerAngles.z", [(0, 0), (0.6, 28)]),
                                      curve("Body/Lid", "CanvasGroup", "alpha", [(0, 1), (0.3, 1), (0.6, 0)]),
                                      *scale_curves("Body/Light", [(0, 0), (0.3, 1.3), (1.0, 1.1)])],
                 [ev(0.25, "show_open_fx"), ev(0.4, "cover_out")])
    return node("GiftBox", rect(size=(260, 260)),
                [image(ART + "sparkle", True, color="#ffffff00"), {"Button": {}},
                 *animator("GiftBox", "Idle", [IDLE, show, jump, open_]), {"GiftBox": {}}], [
        node("Body", rect(size=(230, 230)), [{"CanvasGroup": {}}], [
            node("Light", rect(position=(0, 40), size=(360, 360)), [image(ART + "ray")]),
            node("Box", rect(position=(0, -30), size=(200, 150)), [image(ART + "giftbox_body")]),
            node("Lid", rect(position=(0, 80), size=(230, 110)), [image(ART + "giftbox_lid"), {"CanvasGroup": {}}]),
        ]),
        radius(),
    ])


def chest_box():
    jump = clip("ChestBoxAnim_Jump", 0.9, [curve("Body", "Transform", "localPosition.y",
                                                 [(0, 0), (0.2, 0), (0.35, 24), (0.5, 0), (0.9, 0)])], loop=True)
    open_ = clip("ChestBoxAnim_Open", 0.9, [curve("Body/Item/Head", "Transform", "localPosition.y",
                                                  [(0, 62), (0.25, 110), (0.5, 104)]),
                                            curve("Body/Item/Head", "Transform", "localEulerAngles.z",
                                                  [(0, 0), (0.25, -18), (0.5, -12)]),
                                            *scale_curves("Body/Light", [(0, 0), (0.3, 1.2), (0.9, 1.0)])],
                 [ev(0.2, "show_open_fx"), ev(0.45, "show_items")])
    return node("ChestBox", rect(size=(260, 240)), [{"ChestBox": {}}], [
        node("root", rect("stretch"), [*animator("ChestBox", "Idle", [IDLE, jump, open_])], [
            node("Body", rect(size=(240, 220)), [], [
                node("Light", rect(position=(0, 40), size=(340, 340)), [image(ART + "ray")]),
                node("Item", rect(size=(220, 200)), [], [
                    node("Box", rect(position=(0, -30), size=(200, 140)),
                         [image("Texture/GameIcon/ChestIcon/ChestIcon_wood_box")]),
                    node("Head", rect(position=(0, 62), size=(200, 90)),
                         [image("Texture/GameIcon/ChestIcon/ChestIcon_wood_boxcover")]),
                ]),
            ]),
            fx("Giftbox_openFX", 300, 0.5, ART + "ray"),
            radius(),
        ]),
    ])


def grand_reward_item():
    show = clip("GrandRewardItemAnim_Show", 0.4, scale_curves("", [(0, 0), (0.25, 1.2), (0.4, 1.0)]))
    return node("GrandRewardItem", rect(size=(140, 160)), [{"GrandRewardItem": {}}], [
        node("root", rect("stretch"), [path_tween(0.6, 140)], [
            node("Item", rect("stretch"), [*animator("GrandRewardItem", "Idle", [IDLE, show])], [
                node("Glow", rect(size=(170, 170)), [image(LOBBY + "light")]),
                node("Icon", rect(position=(0, 14), size=(100, 100)),
                     [image("Texture/GameIcon/GreenBarIcon/GreenBarIcon_Coin")]),
                node("Text", rect(position=(0, -58), size=(160, 40)), [text("", 30)]),
            ]),
            fx("booster_unlock_fx2", 140, 0.3),
            fx("Falldown_FX", 140, 0.3),
        ]),
    ])


def grand_reward_group():
    return node("GrandRewardGroup", rect(size=(900, 300)), [], [
        node("Items", rect(size=(900, 180)), [{"HorizontalLayoutGroup": {
            "spacing": 30, "childAlignment": "MiddleCenter", "childForceExpandWidth": False,
            "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}}]),
    ])


# ---------------------------------------------------------------- panels

def grand_reward_panel():
    show = clip("GrandRewardPanelAnim_Show", 0.5, [*scale_curves("Title", [(0, 0), (0.3, 1.1), (0.45, 1.0)]),
                                                   curve("Text", "CanvasGroup", "alpha", [(0, 0), (0.3, 0), (0.5, 1)])])
    hide = clip("GrandRewardPanelAnim_Hide", 0.3, [curve("Title", "CanvasGroup", "alpha", [(0, 1), (0.3, 0)]),
                                                   curve("Text", "CanvasGroup", "alpha", [(0, 1), (0.2, 0)])])
    return node("UIGrandRewardPanel", rect("stretch"), [{"UIGrandRewardPanel": {
        "HasBgMask": False, "CanCloseByBgMask": False, "IsPop": True,
        "m_AnimationDetail": {"m_AnimationType": "None"}}}], [
        node("Mask", rect("stretch"), [image(ART + "mask", True, color="#14213d00"), {"Button": {}}], active=False),
        node("root", rect("stretch")),
        node("Info", rect("stretch"), [*animator("GrandRewardPanel", "Idle", [IDLE, show, hide])], [
            node("Title", rect(position=(0, 230), size=(520, 110)), [image(ART + "ribbon"), {"CanvasGroup": {}}]),
            node("Text", rect(position=(0, -250), size=(600, 50)), [text("点击领取", 32, GLOW), {"CanvasGroup": {}}]),
        ]),
    ])


def star_fx():
    return node("star_fx", rect(size=(220, 220)), [timing(0.6)], [
        node("Ray", rect(size=(220, 220)), [image(ART + "ray")]),
        node("Sparkle", rect(size=(90, 90)), [image(ART + "sparkle")]),
    ])


def lobby_level_reward():
    show = clip("LevelRewardStar_Show", 1.0, scale_curves("", [(0, 0), (0.3, 1.4), (0.5, 1.0), (0.8, 1.0),
                                                               (1.0, 0.8)]),
                [ev(0.3, "star_fx"), ev(0.8, "star_fly")])
    return node("LobbyLevelReward", rect(size=(400, 300)), [{"LobbyLevelReward": {}}], [
        node("Coin", rect(position=(0, -80), size=(300, 160)), [], [
            {"name": "SpinCoinGroup", "template": "Prefab/Common/SpinCoinGroup", "rectTransform": rect(size=(200, 160))},
            node("Text", rect(position=(0, -60), size=(240, 60)), [text("+0", 44, GLOW)]),
        ], active=False),
        node("Star", rect(position=(0, 60), size=(120, 120)), [path_tween(0.7, 160)], [
            node("root", rect("stretch"), [*animator("LevelRewardStar", "Idle", [IDLE, show])], [
                node("StarFly_FX", rect(size=(150, 150)), [image(LOBBY + "light")]),
                node("StarImage", rect(size=(110, 110)), [image(LOBBY + "star")]),
                fx("Falldown_FX", 160, 0.3),
            ]),
        ]),
    ])


def grand_task_target():
    def show_clip(name, doubled):
        seconds = 1.8 if doubled else 1.4
        fly = seconds - 0.4
        curves = scale_curves("Item", [(0, 0), (0.25, 1.3), (0.4, 1.0)])
        events = [ev(0.1, "show_mask")]
        if doubled:
            curves += scale_curves("Item/Icon2x", [(0, 0), (0.5, 0), (0.7, 1.3), (0.85, 1.0)])
            events.append(ev(0.7, "show2x"))
        events += [ev(fly - 0.05, "hide_mask"), ev(fly, "start_fly")]
        return clip(name, seconds, curves, events)
    return node("GrandTaskTarget", rect(size=(240, 240)), [{"GrandTaskTarget": {}}], [
        node("FlyTarget", rect(size=(200, 200)), [path_tween(0.6, 140)], [
            node("root", rect("stretch"), [*animator("GrandTaskTarget", "Idle", [
                IDLE, show_clip("GrandTaskTarget_Show", False), show_clip("GrandTaskTarget_Show2x", True)])], [
                node("award_fx", rect(size=(320, 320)), [image(ART + "ray")], active=False),
                node("Item", rect("stretch"), [], [
                    node("Icon", rect(position=(0, 20), size=(110, 110)), [image(LOBBY + "target_icon")]),
                    node("Icon2x", rect(position=(70, 70), size=(90, 60)), [image(ART + "x2")], active=False),
                    node("Text", rect(position=(0, -60), size=(200, 60)), [text("0", 48, CREAM)]),
                ]),
                fx("Falldown_FX", 160, 0.3),
            ]),
        ]),
    ])


def unlock_booster_effect():
    show = clip("unlock_booster_eff", 1.0, scale_curves("booster1", [(0, 0), (0.3, 1.5), (0.5, 1.2), (1.0, 1.2)])
                + [curve("booster1/glow", "Transform", "localEulerAngles.z", [(0, 0), (1.0, 90)])])
    return node("UnlockBoosterEffect", rect(size=(200, 200)),
                [*animator("UnlockBoosterEffect", "Idle", [IDLE, show]), {"UnlockBoosterEffect": {}}], [
        node("booster1", rect(size=(160, 160)), [path_tween(0.7, 160)], [
            node("glow", rect(size=(260, 260)), [image(ART + "ray")]),
            node("icon", rect(size=(110, 110)), [image("Texture/GameIcon/RewardIcon/RewardIcon_Rocket")]),
            fx("booster_unlock_fx2", 200, 0.3),
        ]),
    ])


def grand_task_bar():
    """The grand-task bar as the lobby shows it, inside a panel (no countdown of its own)."""
    return node("GrandTaskBar", rect(position=(0, 20), size=(420, 110)),
                [image(LOBBY + "grand_panel", type="Sliced"), {"GrandTaskBar": {"IsInPanel": True}}], [
        node("TaskIcon", rect("left", (55, 0), (70, 70)), [image(LOBBY + "target_icon")]),
        node("Bar", rect(position=(10, 12), size=(220, 34)), [image(LOBBY + "bar_bg", type="Sliced")]),
        node("Progress", rect(position=(10, 12), size=(212, 26)),
             [image(LOBBY + "bar_fill", type="Filled", fillMethod="Horizontal", fillAmount=0)]),
        node("ProgressText", rect(position=(10, 12), size=(220, 34)), [text("", 22)]),
        node("CountDownTime", rect(position=(10, -28), size=(220, 30)), [], [
            node("TimeText", rect("stretch"), [text("", 20, GLOW, False)]),
        ], active=False),
        node("Reward", rect("right", (-55, 0), (90, 90)), [], [
            node("Item", rect("stretch"), [], [
                node("Icon", rect(size=(70, 70)), [image("Texture/GameIcon/GreenBarIcon/GreenBarIcon_Coin")]),
                node("Text", rect(position=(0, -36), size=(90, 30)), [text("", 20)]),
            ]),
        ]),
        node("ChestTip", rect(position=(150, -90), size=(200, 90)), [image()], active=False),
    ])


def grand_task_start_panel():
    def button(name, label, position, size):
        return node(name, rect(position=position, size=size),
                    [image("Texture/Framework/button", True, type="Sliced"), {"Button": {}}],
                    [node("Label", rect("stretch"), [text(label, 32, INK)])])
    return node("UIGrandTaskStartPanel", rect("stretch"), [{"UIGrandTaskStartPanel": {
        "IsPop": True, "CanCloseByBgMask": False}}], [
        node("root", rect(size=(640, 460)), [image("Texture/Framework/panel", True, type="Sliced")], [
            node("Title", rect(position=(0, 200), size=(520, 110)), [image(ART + "ribbon")]),
            node("Target", rect(position=(0, 95), size=(120, 120)), [image(LOBBY + "target_icon")]),
            grand_task_bar(),
            node("CountDownTime", rect(position=(0, -70), size=(360, 44)), [image(LOBBY + "bar_bg", type="Sliced")], [
                node("TimeText", rect("stretch"), [text("", 26, GLOW)]),
            ]),
            button("StartButton", "@play", (0, -160), (280, 84)),
            button("CloseButton", "X", (280, 190), (72, 72)),
        ]),
    ])


def sounds():
    """Placeholder chimes for the reward widgets' sound rows (the Sounds table names each file)."""
    chimes = {
        "gift_coin_count": ([987.77, 1174.66, 1318.51], 0.3),
        "gift_box_wait": ([392.0, 440.0, 392.0, 349.23], 1.2),
        "gift_box_open": ([523.25, 783.99, 1046.5, 1567.98], 0.6),
        "chapter_unlock": ([392.0, 523.25, 659.25, 783.99, 1046.5], 0.8),
        "coins_appear": ([1046.5, 1318.51], 0.25),
        "coin_land": ([1567.98], 0.12),
        "star_fly": ([659.25, 880.0, 1174.66], 0.3),
        "star_land": ([1318.51, 1046.5], 0.22),
        "reward_land": ([783.99, 1174.66], 0.2),
    }
    for name, (notes, seconds) in chimes.items():
        tone("Audio/Sound/" + name, notes, seconds=seconds, root=BUNDLES)


def templates():
    write("Prefab/Common/SpinCoinGroup.json", spin_coin_group())
    write("Prefab/Common/GiftBoxItem.json", gift_box_item())
    write("Prefab/Common/GiftBox.json", gift_box())
    write("Prefab/Common/ChestBox.json", chest_box())
    write("Prefab/Common/GrandRewardItem.json", grand_reward_item())
    write("Prefab/Common/GrandRewardGroup.json", grand_reward_group())
    write("Prefab/GameUI/UILobby/UIGrandRewardPanel.json", grand_reward_panel())
    write("Prefab/FX/star_fx.json", star_fx())
    write("Prefab/Common/LobbyLevelReward.json", lobby_level_reward())
    write("Prefab/Common/GrandTaskTarget.json", grand_task_target())
    write("Prefab/Common/UnlockBoosterEffect.json", unlock_booster_effect())
    write("Prefab/GameUI/UILobby/UIGrandTaskStartPanel.json", grand_task_start_panel())


if __name__ == "__main__":
    sounds()
    pictures()
    templates()
