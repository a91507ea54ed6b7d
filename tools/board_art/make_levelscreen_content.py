#!/usr/bin/env python3
"""Writes the level screen's content: the level menu over the board ("Prefab/PlayUI/Panel/UILevelMenu":
the top bar with level, moves, score and star bar and the goal counters down the left side, the four
booster buttons down the right, the booster tip and the bonus skip tip), the settings fold-out
("Prefab/PlayUI/Panel/GameSettingView"), the flying bonus coin ("Prefab/Common/SpinCoin"), the level
background ("Texture/chapterScene/bg_game_chapter1") and the HUD's flat-SVG pictures.

    python3 tools/board_art/make_levelscreen_content.py        (from anywhere)

Check the templates with `lantervale --validate-template Prefab/PlayUI/Panel/UILevelMenu`."""
import json
import os

from make_board_templates import EXPORT

BUNDLES = os.path.normpath(os.path.join(EXPORT, "..", ".."))
HUD_TEX = "Texture/Level/HUD/"
PUB = "Match3Submodule/Export/Texture/public/"
GOLD, CREAM, INK = "#ffd27a", "#fff1c1", "#3a2208"

# The booster buttons down the right side, by position, hold goods 201, 202, 203 and 205.
BAR_GOODS = [201, 202, 203, 205]
# Sizes in canvas units (reference 1280 x 720). The side columns leave the middle to the board.
TOP_W, BOTTOM_W, ITEM, PITCH = 300, 168, 112, 128


def write_template(relative, node):
    path = os.path.join(BUNDLES, relative + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(node, f, indent=2, ensure_ascii=False)
        f.write("\n")


def write_svg(relative, text):
    path = os.path.join(BUNDLES, relative + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def node(name, anchor, position, size, components=None, children=None, pivot=None, active=True):
    rect = {"anchor": anchor, "position": position, "size": size}
    if pivot:
        rect["pivot"] = pivot
    n = {"name": name, "rectTransform": rect}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def image(sprite=None, sliced=False, color=None, raycast=False, filled=None):
    c = {"raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["type"] = "Sliced"
    if color:
        c["color"] = color
    if filled:
        c.update({"type": "Filled", "fillMethod": "Horizontal", "fillAmount": 0})
    return {"Image": c}


def text(value, size, color=CREAM, align="MiddleCenter", bold=False):
    t = {"text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if bold:
        t["fontStyle"] = "Bold"
    return {"Text": t}


# --- pictures -----------------------------------------------------------------------------------

def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + '</svg>\n')


def star_path(cx, cy, r_out, r_in):
    import math
    points = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(points)


def pictures():
    # The level's background: deep blue night with a lantern-lit floor and two soft lights.
    write_svg("Texture/chapterScene/bg_game_chapter1", svg(1280, 720, (
        '  <defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#0e1a33"/><stop offset="0.7" stop-color="#16284a"/>'
        '<stop offset="1" stop-color="#2a2a3f"/></linearGradient>'
        '<radialGradient id="glow"><stop offset="0" stop-color="#ffb347" stop-opacity="0.35"/>'
        '<stop offset="1" stop-color="#ffb347" stop-opacity="0"/></radialGradient></defs>\n'
        '  <rect width="1280" height="720" fill="url(#sky)"/>\n'
        '  <circle cx="150" cy="600" r="260" fill="url(#glow)"/>\n'
        '  <circle cx="1140" cy="140" r="220" fill="url(#glow)"/>\n'
        '  <path d="M0 640 Q320 600 640 630 T1280 620 V720 H0 Z" fill="#1b2440"/>\n'
        + "".join(f'  <circle cx="{x}" cy="{y}" r="2" fill="#fff1c1" fill-opacity="0.5"/>\n'
                  for x, y in [(260, 80), (420, 40), (880, 60), (1010, 300), (70, 250), (1220, 420),
                               (600, 24), (760, 110)]))))
    # The star bar: a dark rounded track and its lantern-gold fill.
    write_svg(HUD_TEX + "bar_track", svg(240, 28, (
        '  <rect x="1" y="1" width="238" height="26" rx="13" fill="#0d1830" stroke="#c97a1e" stroke-width="2"/>\n')))
    write_svg(HUD_TEX + "bar_fill", svg(240, 28, (
        '  <rect x="3" y="3" width="234" height="22" rx="11" fill="#f2a541"/>\n'
        '  <rect x="8" y="5" width="224" height="7" rx="3.5" fill="#ffd27a"/>\n')))
    # A star marker, reached (gold) and not yet reached (a dim grey shape drawn over it).
    write_svg(HUD_TEX + "star_on", svg(48, 48, (
        f'  <polygon points="{star_path(24, 25, 22, 10)}" fill="#ffd27a" stroke="{INK}" stroke-width="2.5" '
        'stroke-linejoin="round"/>\n')))
    write_svg(HUD_TEX + "star_off", svg(48, 48, (
        f'  <polygon points="{star_path(24, 25, 22, 10)}" fill="#4a5673" stroke="#1b2440" stroke-width="2.5" '
        'stroke-linejoin="round"/>\n')))
    # The moves medallion: a lantern-rimmed disc.
    write_svg(HUD_TEX + "moves_bg", svg(140, 140, (
        '  <circle cx="70" cy="70" r="64" fill="#1e2f52" stroke="#ffd27a" stroke-width="5"/>\n'
        '  <circle cx="70" cy="70" r="54" fill="none" stroke="#2b4270" stroke-width="3"/>\n')))
    # The bonus coin: a gold disc with a star stamped in it.
    write_svg(HUD_TEX + "coin", svg(64, 64, (
        '  <circle cx="32" cy="32" r="29" fill="#e8a820" stroke="#8a5a10" stroke-width="3"/>\n'
        '  <circle cx="32" cy="32" r="21" fill="#f7c948"/>\n'
        f'  <polygon points="{star_path(32, 33, 13, 6)}" fill="#e8a820"/>\n')))
    # The settings gear and the fold-out's buttons: music note, speaker, house, and the "off" slash.
    import math
    teeth = "".join(f'  <rect x="38" y="8" width="12" height="18" rx="3" fill="#ffd27a" '
                    f'transform="rotate({a * 45} 44 44)"/>\n' for a in range(8))
    write_svg(HUD_TEX + "gear", svg(88, 88, (
        '  <circle cx="44" cy="44" r="42" fill="#1e2f52" stroke="#ffd27a" stroke-width="3"/>\n'
        + teeth +
        '  <circle cx="44" cy="44" r="22" fill="#ffd27a"/>\n'
        '  <circle cx="44" cy="44" r="9" fill="#1e2f52"/>\n')))
    disc = '  <circle cx="40" cy="40" r="37" fill="#f2a541" stroke="#ffd27a" stroke-width="3"/>\n'
    write_svg(HUD_TEX + "music", svg(80, 80, disc + (
        f'  <rect x="44" y="18" width="6" height="34" fill="{INK}"/>\n'
        f'  <path d="M44 18 L62 24 L62 32 L50 28 Z" fill="{INK}"/>\n'
        f'  <ellipse cx="40" cy="54" rx="10" ry="8" fill="{INK}"/>\n')))
    write_svg(HUD_TEX + "sound", svg(80, 80, disc + (
        f'  <path d="M18 32 H28 L42 20 V60 L28 48 H18 Z" fill="{INK}"/>\n'
        f'  <path d="M50 30 Q58 40 50 50" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n'
        f'  <path d="M56 24 Q68 40 56 56" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>\n')))
    write_svg(HUD_TEX + "home", svg(80, 80, disc + (
        f'  <path d="M16 40 L40 18 L64 40 H57 V62 H45 V48 H35 V62 H23 V40 Z" fill="{INK}"/>\n')))
    write_svg(HUD_TEX + "off", svg(80, 80, (
        '  <line x1="16" y1="16" x2="64" y2="64" stroke="#b8322a" stroke-width="9" stroke-linecap="round"/>\n')))


# --- level menu ---------------------------------------------------------------------------------

def level_top():
    """The left column: level and moves, the score with its star bar, the goal counters."""
    def star(index):
        # The marker sits on the bar; its "not yet" cover shows until the score reaches it.
        return node(f"star{index}", "left", [0, 2] if index < 3 else [224, 2], [40, 40],
                    [image(HUD_TEX + "star_on")],
                    [node(f"star{index}{index}", "stretch", [0, 0], [0, 0], [image(HUD_TEX + "star_off")])])
    content = node("content", "stretch", [0, 0], [0, 0], children=[
        node("LevelLabel", "top", [-46, -32], [150, 40], [text("@level", 28, GOLD, "MiddleRight", bold=True)]),
        node("LevelText", "top", [72, -32], [76, 40], [text("1", 32, GOLD, "MiddleLeft", bold=True)]),
        # The mascot beside the moves: its moods follow the level.
        {"name": "LevelMascot", "template": "Prefab/PlayUI/Item/LevelMascot",
         "rectTransform": {"anchor": "top", "position": [-74, -124], "size": [120, 120]}},
        node("moves_bg", "top", [58, -122], [116, 116], [image(HUD_TEX + "moves_bg")], [
            node("MovesLabel", "top", [0, -22], [100, 24], [text("@moves", 19, CREAM)]),
            node("moveCount", "center", [0, -8], [100, 56], [text("0", 44, CREAM, bold=True)]),
        ]),
        node("ScoreText", "top", [0, -194], [260, 30], [text("Score:0", 22, CREAM)]),
        node("progressBG", "top", [0, -222], [224, 22], [image(HUD_TEX + "bar_track")]),
        node("progress", "top", [0, -222], [224, 22], [image(HUD_TEX + "bar_fill", filled=True)],
             [star(1), star(2), star(3)]),
        node("goal_bg", "top", [0, -250], [268, 458], [image("Texture/Framework/panel", sliced=True)],
             [
              # Spacing 16: four counters fit at full size, two or three at 1.2 just touch.
              node("goals", "stretch", [0, 0], [0, -16],
                   [{"VerticalLayoutGroup": {"spacing": 16, "childAlignment": "MiddleCenter",
                                             "childControlWidth": False, "childControlHeight": False,
                                             "childForceExpandWidth": False, "childForceExpandHeight": False}}]),
              node("goalsTutorialBorder", "stretch", [0, 0], [8, 8],
                   [image("Texture/Framework/panel", sliced=True, color="#ffd27a80")], active=False)],
             pivot=[0.5, 1]),
        node("LevelBonus", "top", [0, -330], [240, 120], [image("Texture/Framework/panel", sliced=True)], [
            node("Coin", "left", [56, 0], [64, 64], [image(HUD_TEX + "coin")]),
            node("Count", "right", [-70, 0], [120, 56], [text("0", 40, GOLD, bold=True)]),
        ], active=False),
    ])
    # The rocket-direction toggle is hidden; the last-moves tip is hidden and never shown.
    # Anchored at its top, so the smaller tablet scale keeps it under the screen's top edge.
    return node("LevelTop", "top-left", [TOP_W / 2 + 8, -4], [TOP_W, 712], [{"LevelTop": {}}], [
        # The column has no backdrop of its own: the level's background shows between its parts.
        node("bg", "stretch", [0, 0], [0, -8], None,
             [node("Last5MovesTip", "bottom", [0, 40], [240, 40], [text("@moves", 22, GOLD)], active=False)]),
        content,
        node("RocketDirection", "top-right", [-24, -24], [40, 40],
             [image(PUB + "counter_tick", raycast=True), {"Button": {}}], active=False),
    ], pivot=[0.5, 1])


def booster_slot(index):
    """A booster button from its own template, placed down the right column."""
    y = PITCH * 1.5 - (index - 1) * PITCH
    return {"name": f"BoosterItem{index}", "template": f"Prefab/PlayUI/Item/BoosterItem{index}",
            "rectTransform": {"anchor": "center", "position": [0, y], "size": [ITEM, ITEM]}}


def level_bottom():
    """The right column: the in-level booster buttons."""
    content = node("content", "stretch", [0, 0], [0, 0], children=[booster_slot(i) for i in range(1, 5)])
    return node("LevelBottom", "top-right", [-(BOTTOM_W / 2 + 8), -104], [BOTTOM_W, PITCH * 4 + 24],
                [{"LevelBottom": {}}], [
        node("bg", "stretch", [0, 0], [0, 0], None,
             [content]),
    ], pivot=[0.5, 1])


def booster_tip():
    return {"name": "BoosterTip", "template": "Prefab/PlayUI/Item/BoosterTip",
            "rectTransform": {"anchor": "stretch"}}


def skip_tip():
    return node("SkipTip", "bottom", [0, 40], [520, 56], [image("Texture/Framework/toast", sliced=True)],
                [node("Text", "stretch", [0, 0], [0, 0], [text("@tap_to_skip", 26, CREAM)])], active=False)


def field_area():
    """The rectangle between the two columns that the level camera fits the board into."""
    left, right = TOP_W + 24, BOTTOM_W + 24
    return {"name": "FieldArea",
            "rectTransform": {"anchor": "stretch", "offsetMin": [left, 12], "offsetMax": [-right, -12]},
            "components": [{"FieldArea": {}}]}


def level_menu():
    return {
        "name": "UILevelMenu",
        "rectTransform": {"anchor": "stretch"},
        # It hides the lobby's top bar (coins, lives, its own settings): the level shows none.
        "components": [{"UILevelMenu": {"IgnoreControlTopBar": False, "m_TopBarType": "None",
                                        "HasBgMask": False, "CanCloseByBgMask": False,
                                        "m_AnimationDetail": {"m_AnimationType": "None"}}}],
        "children": [
            node("UIContainer", "stretch", [0, 0], [0, 0],
                 children=[field_area(), level_top(), level_bottom(), booster_tip()]),
            skip_tip(),
        ],
    }


def round_button(name, anchor, position, sprite, children=None, size=80):
    return node(name, anchor, position, [size, size], [image(sprite, raycast=True), {"Button": {}}], children)


def setting_view():
    """The gear at the top right and, folded out below it, music, sound and home."""
    container = node("container", "stretch", [0, 0], [0, 0], children=[
        round_button("MusicButton", "top", [0, -50], HUD_TEX + "music",
                     [node("off", "stretch", [0, 0], [0, 0], [image(HUD_TEX + "off")], active=False)]),
        round_button("VoiceButton", "top", [0, -140], HUD_TEX + "sound",
                     [node("off", "stretch", [0, 0], [0, 0], [image(HUD_TEX + "off")], active=False)]),
        round_button("HomeButton", "top", [0, -230], HUD_TEX + "home"),
    ])
    # Wide enough to cover the booster buttons it folds out over.
    buttons = node("Buttons", "top-right", [-(BOTTOM_W / 2 + 8), -100], [ITEM + 28, 292],
                   [image("Texture/Framework/panel", sliced=True)], [container], pivot=[0.5, 1], active=False)
    return {
        "name": "GameSettingView",
        # Only the gear's corner: the rest of the screen stays free for the board and the bars.
        "rectTransform": {"anchor": "stretch"},
        "components": [{"GameSettingView": {"IgnoreControlTopBar": False, "m_TopBarType": "None", "HasBgMask": False,
                                            "CanCloseByBgMask": False,
                                            "m_AnimationDetail": {"m_AnimationType": "None"}}}],
        "children": [round_button("SettingButton", "top-right", [-(BOTTOM_W / 2 + 8), -52], HUD_TEX + "gear", size=84),
                     buttons],
    }


def spin_coin():
    """The bonus coin that flies from a bomb on the board to the top bar's coin icon."""
    return {
        "name": "SpinCoin",
        "rectTransform": {"anchor": "center", "size": [56, 56]},
        "children": [node("root", "center", [0, 0], [56, 56], [
            image(HUD_TEX + "coin"),
            {"UGUICurvePathTween": {"duration": 0.6, "offDistance": 80,
                                    "speedType": "Duration",
                                    "pathCurve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1},
                                                           {"time": 1, "value": 0}]}}},
        ])],
    }


if __name__ == "__main__":
    pictures()
    write_template("Prefab/PlayUI/Panel/UILevelMenu", level_menu())
    write_template("Prefab/PlayUI/Panel/GameSettingView", setting_view())
    write_template("Prefab/Common/SpinCoin", spin_coin())
