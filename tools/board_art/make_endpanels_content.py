#!/usr/bin/env python3
"""Writes the level's end panels in the framework's look: the all-goals banner, the win, fail and quit
panels ("Prefab/PlayUI/Panel/AllGoalCompletePanel", "GameWinPanel", "GameFailPanel", "GameQuitPanel"),
their animator states with the clips the panels wait on ("open", "GameWinPanel_open" with its event
"completed"), the figures that lean in beside them and the panels' placeholder sounds. The win-streak
gift they show is the start panel's ("Prefab/Common/LevelWinGift"), placed as a nested template.

    python3 tools/board_art/make_endpanels_content.py        (from the repository root)

Check the output with `lantervale --validate-template Prefab/PlayUI/Panel/GameWinPanel` (and the others)."""
import json
import os

from make_rule_content import tone

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
BUNDLES = os.path.join(ROOT, "content", "bundles")
PANELS = os.path.join(BUNDLES, "Prefab", "PlayUI", "Panel")
ART = "Texture/EndPanel/"
GLOW = "#ffd27a"
CREAM = "#fff1c1"
INK = "#3a2208"
NIGHT = "#13213d"
DEEP = "#1e2f52"
EDGE = "#4a6fa8"
LANTERN = "#f2a541"
EMBER = "#c97a1e"
LIFE = "Match3Submodule/Export/Texture/public/goods_show_ui_lobby_icon_life"
COIN = "Texture/Framework/icon_coin"


# ---------------------------------------------------------------- art

def lantern_spirit(mood):
    """The little lantern keeper who leans in beside a panel: a round body with a lantern held up;
    `mood` is "glad", "sad" or "worried"."""
    mouths = {
        "glad": '<path d="M66 112 Q80 128 94 112" fill="none" stroke="#3a2208" stroke-width="5" stroke-linecap="round"/>',
        "sad": '<path d="M66 122 Q80 108 94 122" fill="none" stroke="#3a2208" stroke-width="5" stroke-linecap="round"/>',
        "worried": '<path d="M66 118 Q73 112 80 118 Q87 124 94 118" fill="none" stroke="#3a2208" stroke-width="5" stroke-linecap="round"/>',
    }
    brows = {
        "glad": "",
        "sad": '<path d="M56 86 L72 79 M104 86 L88 79" stroke="#3a2208" stroke-width="4" stroke-linecap="round"/>',
        "worried": '<path d="M57 82 Q64 76 72 80 M103 78 Q96 74 88 78" fill="none" stroke="#3a2208" stroke-width="4" stroke-linecap="round"/>',
    }
    arm = ('<path d="M122 120 Q150 96 150 60" fill="none" stroke="#7a4a14" stroke-width="9" stroke-linecap="round"/>'
           if mood == "glad" else
           '<path d="M122 130 Q150 140 156 168" fill="none" stroke="#7a4a14" stroke-width="9" stroke-linecap="round"/>')
    lantern_y = 20 if mood == "glad" else 160
    lantern = (f'<circle cx="152" cy="{lantern_y + 30}" r="30" fill="{LANTERN}" fill-opacity="0.25"/>'
               f'<rect x="138" y="{lantern_y + 8}" width="28" height="44" rx="10" fill="{LANTERN}" stroke="{EMBER}" stroke-width="3"/>'
               f'<rect x="145" y="{lantern_y + 16}" width="14" height="28" rx="6" fill="{GLOW}"/>'
               f'<rect x="144" y="{lantern_y}" width="16" height="8" rx="3" fill="{EMBER}"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="200" height="240" viewBox="0 0 200 240">'
            f'<ellipse cx="84" cy="228" rx="62" ry="10" fill="#0b1426" fill-opacity="0.5"/>'
            f'<path d="M84 30 C128 30 138 70 138 120 C138 180 120 222 84 222 C48 222 30 180 30 120 C30 70 40 30 84 30 Z" '
            f'fill="{EDGE}" stroke="#2b4270" stroke-width="4"/>'
            f'<path d="M84 52 C116 52 122 84 122 118 C122 150 106 168 84 168 C62 168 46 150 46 118 C46 84 52 52 84 52 Z" fill="{CREAM}"/>'
            f'<path d="M84 6 L100 34 L68 34 Z" fill="{EMBER}"/>'
            f'<circle cx="68" cy="98" r="8" fill="#3a2208"/><circle cx="100" cy="98" r="8" fill="#3a2208"/>'
            f'<circle cx="71" cy="95" r="3" fill="#ffffff"/><circle cx="103" cy="95" r="3" fill="#ffffff"/>'
            f'<circle cx="56" cy="118" r="7" fill="#f08a7a" fill-opacity="0.6"/><circle cx="112" cy="118" r="7" fill="#f08a7a" fill-opacity="0.6"/>'
            f'{brows[mood]}{mouths[mood]}{arm}{lantern}</svg>')


def ribbon():
    """The banner the win and all-goals titles sit on."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="520" height="110" viewBox="0 0 520 110">'
            f'<path d="M8 30 L70 30 L70 96 L40 80 L8 96 L26 62 Z" fill="{EMBER}"/>'
            f'<path d="M512 30 L450 30 L450 96 L480 80 L512 96 L494 62 Z" fill="{EMBER}"/>'
            f'<rect x="50" y="10" width="420" height="76" rx="18" fill="{LANTERN}" stroke="{GLOW}" stroke-width="4"/>'
            f'<rect x="62" y="20" width="396" height="20" rx="10" fill="{GLOW}" fill-opacity="0.55"/>'
            '</svg>')


def glow_burst():
    """Soft rays behind the win panel's emblem."""
    rays = "".join(
        f'<path d="M160 160 L{160 + 150 * c:.1f} {160 + 150 * s:.1f} L{160 + 150 * c2:.1f} {160 + 150 * s2:.1f} Z" '
        f'fill="{GLOW}" fill-opacity="0.18"/>'
        for c, s, c2, s2 in _ray_angles(12))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="320" height="320" viewBox="0 0 320 320">{rays}'
            f'<circle cx="160" cy="160" r="70" fill="{GLOW}" fill-opacity="0.25"/></svg>')


def _ray_angles(count):
    import math
    for i in range(count):
        a = 2 * math.pi * i / count
        b = a + math.pi / count
        yield math.cos(a), math.sin(a), math.cos(b), math.sin(b)


def goal_tip():
    """The darker well the fail panel lists the goals left in."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">'
            f'<rect x="2" y="2" width="92" height="92" rx="24" fill="{NIGHT}" stroke="{EDGE}" stroke-width="3"/>'
            '</svg>')


def write_art():
    folder = os.path.join(BUNDLES, *ART.strip("/").split("/"))
    os.makedirs(folder, exist_ok=True)
    drawings = {
        "spirit_glad": lantern_spirit("glad"),
        "spirit_sad": lantern_spirit("sad"),
        "spirit_worried": lantern_spirit("worried"),
        "ribbon": ribbon(),
        "glow_burst": glow_burst(),
        "goal_tip": goal_tip(),
    }
    for name, svg in drawings.items():
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write(svg + "\n")
    with open(os.path.join(folder, "goal_tip.sprite.json"), "w") as f:
        f.write('{ "pixelsPerUnit": 100, "border": [26, 26, 26, 26] }\n')


# ---------------------------------------------------------------- nodes

def text(value, size, colour, alignment="MiddleCenter"):
    return {"Text": {"text": value, "fontSize": size, "color": colour, "alignment": alignment,
                     "raycastTarget": False}}


def label_node(name, value, size, colour, position, box, anchor="top-stretch", pivot=(0.5, 1)):
    return {"name": name,
            "rectTransform": {"anchor": anchor, "pivot": list(pivot), "position": list(position), "size": list(box)},
            "components": [text(value, size, colour)]}


def button(name, label, position, anchor="bottom", box=(260, 84), children=None, label_offset=(0, 0)):
    kids = [{"name": "Label", "rectTransform": {"anchor": "stretch", "position": list(label_offset)},
             "components": [text(label, 32, INK)]}] if label is not None else []
    return {"name": name,
            "rectTransform": {"anchor": anchor, "pivot": [0.5, 0], "position": list(position), "size": list(box)},
            "components": [{"Image": {"sprite": "Texture/Framework/button", "type": "Sliced", "raycastTarget": True}},
                           {"Button": {}}],
            "children": kids + (children or [])}


def close_x(name="CloseButton"):
    return {"name": name,
            "rectTransform": {"anchor": "top-right", "position": [-20, -20], "size": [72, 72]},
            "components": [{"Image": {"sprite": "Texture/Framework/button", "type": "Sliced", "raycastTarget": True}},
                           {"Button": {}}],
            "children": [{"name": "Label", "rectTransform": {"anchor": "stretch"}, "components": [text("X", 32, INK)]}]}


def icon(name, sprite, position, size, active=True, anchor="center"):
    node = {"name": name,
            "rectTransform": {"anchor": anchor, "position": list(position), "size": list(size)},
            "components": [{"Image": {"sprite": sprite, "raycastTarget": False}}]}
    if not active:
        node["active"] = False
    return node


def body(name, size, children, animated_group=True):
    comps = [{"Image": {"sprite": "Texture/Framework/panel", "type": "Sliced", "raycastTarget": True}}]
    if animated_group:
        comps.append({"CanvasGroup": {}})
    return {"name": name, "rectTransform": {"anchor": "center", "size": list(size)}, "components": comps,
            "children": children}


def win_gift(position, caption=None):
    """The win-streak gift bar of the start panel, hidden until a panel shows it; `caption` is said
    under it."""
    node = {"name": "LevelWinGift", "template": "Prefab/Common/LevelWinGift", "active": False,
            "rectTransform": {"anchor": "center", "position": list(position), "size": [540, 150]}}
    if caption:
        node["children"] = [label_node("Caption", caption, 26, CREAM, (0, 4), (40, 40), anchor="bottom-stretch",
                                       pivot=(0.5, 1))]
    return node


# ---------------------------------------------------------------- animation

def keys(*pairs):
    return [{"time": t, "value": v} for t, v in pairs]


def curve(path, kind, prop, pairs, interpolation="linear"):
    return {"path": path, "type": kind, "property": prop, "interpolation": interpolation, "keys": keys(*pairs)}


def pop_curves(path, seconds):
    """Fade in and a small overshoot of scale over `seconds`."""
    grow = [(0, 0.6), (seconds * 0.6, 1.06), (seconds, 1.0)]
    return [curve(path, "CanvasGroup", "alpha", [(0, 0), (seconds * 0.3, 1)]),
            curve(path, "Transform", "localScale.x", grow),
            curve(path, "Transform", "localScale.y", grow)]


def animator(name, default, clips):
    states = [{"name": c["name"], "clip": c["name"]} for c in clips]
    return [{"Animator": {"controller": {"name": name, "defaultState": default, "clips": clips, "states": states}}},
            {"AnimatorPlus": {}}]


# The panels open by their own clips; the framework's exit scales them away.
OWN_OPENING = {"m_AnimationType": "Custom", "m_ShowAnimationStyle": "NONE", "m_HideAnimationStyle": "SCALE",
               "m_ExitTime": 0.3}


# ---------------------------------------------------------------- panels

def all_goals_panel():
    seconds = 1.5
    clip = {"name": "open", "length": seconds,
            "curves": pop_curves("root", 0.5) + [
                curve("root/Glow", "Transform", "localEulerAngles.z", [(0, 0), (seconds, 40)]),
                curve("root/Glow", "Image", "color.a", [(0, 0), (0.4, 1), (seconds, 0.7)])]}
    root = {"name": "root", "rectTransform": {"anchor": "center", "size": [640, 260]},
            "components": [{"CanvasGroup": {}}],
            "children": [
                icon("Glow", ART + "glow_burst", (0, 10), (320, 320)),
                icon("Ribbon", ART + "ribbon", (0, 0), (620, 130)),
                label_node("Title", "All goals complete", 40, INK, (0, 4), (460, 64), anchor="center",
                           pivot=(0.5, 0.5)),
                icon("StarLeft", "Texture/Framework/icon_star", (-250, 80), (56, 56)),
                icon("StarRight", "Texture/Framework/icon_star", (250, 80), (56, 56)),
            ]}
    return {"name": "AllGoalCompletePanel", "rectTransform": {"anchor": "stretch"},
            "components": animator("AllGoalCompletePanel", "open", [clip]) + [{"AllGoalCompletePanel": {
                "IgnoreControlTopBar": True, "HasBgMask": True, "CanCloseByBgMask": True,
                "m_AnimationDetail": OWN_OPENING,
                "targetCompleteText": "root/Title", "openAnimClip": "open"}}],
            "children": [root]}


def win_panel():
    seconds = 0.9
    clip = {"name": "GameWinPanel_open", "length": seconds,
            "curves": pop_curves("root", 0.5) + [
                curve("root/Emblem", "Transform", "localScale.x", [(0, 0), (0.4, 0), (0.7, 1.15), (seconds, 1)]),
                curve("root/Emblem", "Transform", "localScale.y", [(0, 0), (0.4, 0), (0.7, 1.15), (seconds, 1)]),
                curve("People2", "Transform", "localPosition.x", [(0, -620), (0.6, -470), (seconds, -470)])],
            # The close is bound when the opening is over.
            "events": [{"time": seconds, "function": "OnAnimateEvent", "string": "completed"}]}
    coin = {"name": "Coin", "rectTransform": {"anchor": "center", "position": [0, -60], "size": [300, 80]},
            "components": [{"Image": {"sprite": "Texture/Framework/capsule", "type": "Sliced", "raycastTarget": False}}],
            "children": [icon("CoinIcon", COIN, (-90, 0), (64, 64)),
                         label_node("CoinNumText", "0", 40, GLOW, (30, 0), (160, 60), anchor="center",
                                    pivot=(0.5, 0.5))]}
    gift = win_gift((0, -60))
    root = body("root", (640, 500), [
        icon("Glow", ART + "glow_burst", (0, 70), (300, 300)),
        {"name": "Emblem", "rectTransform": {"anchor": "center", "position": [0, 70], "size": [150, 150]},
         "children": [icon("Star", "Texture/Framework/icon_star", (0, 0), (150, 150))]},
        icon("Ribbon", ART + "ribbon", (0, 250), (560, 118)),
        label_node("Title", "Level complete", 40, INK, (0, 254), (420, 60), anchor="center", pivot=(0.5, 0.5)),
        coin,
        gift,
        button("CloseButton", "Continue", (0, 36)),
    ])
    people = icon("People2", ART + "spirit_glad", (-470, -80), (200, 240))
    return {"name": "GameWinPanel", "rectTransform": {"anchor": "stretch"},
            "components": animator("GameWinPanel", "GameWinPanel_open", [clip]) + [{"GameWinPanel": {
                "IgnoreControlTopBar": True, "CanCloseByBgMask": False, "m_AnimationDetail": OWN_OPENING,
                "closeButton": "root/CloseButton", "CoinNumText": "root/Coin/CoinNumText", "_coinImage": "root/Coin",
                "_levelWinGift": "root/LevelWinGift"}}],
            "children": [root, people]}


def fail_panel():
    goals = {"name": "Goals", "rectTransform": {"anchor": "stretch", "position": [0, -18], "size": [-40, -60]},
             "components": [{"HorizontalLayoutGroup": {"childAlignment": "MiddleCenter"}}]}
    tip = {"name": "GoalTip", "rectTransform": {"anchor": "top", "pivot": [0.5, 1], "position": [0, -112],
                                                "size": [620, 210]},
           "components": [{"Image": {"sprite": ART + "goal_tip", "type": "Sliced", "raycastTarget": False}}],
           "children": [label_node("Label", "Still to do", 26, CREAM, (0, -10), (-40, 40)), goals]}
    price = {"name": "GameObject", "rectTransform": {"anchor": "stretch"},
             "children": [icon("Coin", COIN, (-60, 2), (48, 48)),
                          label_node("TextNum", "0", 34, INK, (24, 2), (140, 60), anchor="center", pivot=(0.5, 0.5))]}
    bg = body("bg", (700, 680), [
        label_node("Title", "Out of moves", 40, GLOW, (0, -40), (-48, 60)),
        tip,
        win_gift((0, 140), "Give up now and the win streak is lost!"),
        icon("ItemImage", "Match3Submodule/Export/Texture/public/goods_show_add_five", (-180, -92), (160, 160)),
        label_node("OfferText", "Five more moves to finish the level", 28, CREAM, (90, -92), (340, 90),
                   anchor="center", pivot=(0.5, 0.5)),
        button("PlayButton", None, (0, 30), box=(280, 90), children=[price]),
        close_x(),
        icon("People", ART + "spirit_sad", (-470, -120), (200, 240)),
    ])
    return {"name": "GameFailPanel", "rectTransform": {"anchor": "stretch"},
            "components": [{"GameFailPanel": {
                "IgnoreControlTopBar": True, "CanCloseByBgMask": False,
                "closeButton": "bg/CloseButton", "extraMovesButton": "bg/PlayButton", "_goalTip": "bg/GoalTip",
                "goalContainer": "bg/GoalTip/Goals", "goalHorizontalLayout": "bg/GoalTip/Goals",
                "itemImage": "bg/ItemImage", "priceText": "bg/PlayButton/GameObject/TextNum",
                "_levelWinGift": "bg/LevelWinGift", "people": "bg/People"}}],
            "children": [bg]}


def quit_panel():
    root = body("root", (680, 460), [
        label_node("Title", "Quit the level?", 38, GLOW, (0, -56), (-48, 56)),
        icon("HeartImage", LIFE, (0, 50), (120, 120)),
        win_gift((0, 50)),
        label_node("DescText", "你将失去 1 条生命", 28, CREAM, (0, -252), (-64, 48)),
        button("QuitButton", "Quit", (-150, 36)),
        button("ContinueButton", "Play on", (150, 36)),
        close_x(),
        icon("People", ART + "spirit_worried", (-460, -90), (200, 240)),
    ])
    return {"name": "GameQuitPanel",
            "rectTransform": {"anchor": "stretch"},
            "components": [{"GameQuitPanel": {
                "IgnoreControlTopBar": True,
                # The back key reaches a panel that the mask may close; continue and close do the same.
                "CanCloseByBgMask": True,
                "_quitButton": "root/QuitButton",
                "_continueButton": "root/ContinueButton",
                "_closeButton": "root/CloseButton",
                "_levelWinGift": "root/LevelWinGift",
                "_heartImage": "root/HeartImage",
                "_descText": "root/DescText",
                "people": "root/People"}}],
            "children": [root]}


# ---------------------------------------------------------------- sounds

def write_sounds():
    tone("Audio/Sound/goal_end", [523.25, 659.25, 783.99, 1046.5], seconds=0.6, root=BUNDLES)
    # Loops under the win panel until it closes: a soft, even chord.
    tone("Audio/Sound/level_win/level_win_panel", [392.0, 493.88, 587.33, 493.88], seconds=2.0, amplitude=0.18,
         root=BUNDLES)
    tone("Audio/Sound/game_lose", [392.0, 349.23, 311.13, 261.63], seconds=0.8, root=BUNDLES)
    tone("Audio/Sound/game_tryagain", [587.33, 880.0], seconds=0.35, root=BUNDLES)


def write_panel(name, node):
    path = os.path.join(PANELS, name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(node, f, indent=2, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


def main():
    write_art()
    write_sounds()
    write_panel("AllGoalCompletePanel", all_goals_panel())
    write_panel("GameWinPanel", win_panel())
    write_panel("GameFailPanel", fail_panel())
    write_panel("GameQuitPanel", quit_panel())


if __name__ == "__main__":
    main()
