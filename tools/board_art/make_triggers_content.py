#!/usr/bin/env python3
"""Writes the content of the paper dragon, the lantern stack, the bell, the glow frog, the street lamp
and the flower pot: flat SVG art (a drawing per layer or state; a lit and a dark lamp differ in shape),
their templates under "Match/LevelPrefabs/Feature/", their effects and placeholder sounds.

    python3 tools/board_art/make_triggers_content.py        (from anywhere)

Check a template with `lantervale --validate-template PATH`.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_board_art import CREAM, GLOW, LANTERN, star_points  # noqa: E402
from make_board_templates import burst_effect, write  # noqa: E402
from make_chipsA_content import BIG_PPU, FEATURE, MATCH_FX, art, goal_icon, sprite  # noqa: E402
from make_rule_content import tone  # noqa: E402

INK = "#1b2a4a"


# ---------------------------------------------------------------- drawings

def dragon(layers):
    """A paper dragon head over a 2x2 square; each layer left is one more paper scale on its back
    and one more pip, so the state never rests on colour alone."""
    body = ('<path d="M30 150 C20 110 40 60 90 50 C130 42 170 62 178 100 C186 140 160 176 112 180 '
            'C70 184 38 176 30 150 Z" fill="#e05a4a" stroke="#6a1a14" stroke-width="8" stroke-linejoin="round"/>'
            '<path d="M60 60 L44 22 L84 50 Z M128 48 L150 14 L158 60 Z" fill="#ffd27a" stroke="#6a1a14" '
            'stroke-width="6" stroke-linejoin="round"/>'
            '<circle cx="82" cy="104" r="16" fill="#fff6e0" stroke="#6a1a14" stroke-width="6"/>'
            '<circle cx="86" cy="106" r="7" fill="#1b1b1b"/>'
            '<circle cx="136" cy="100" r="16" fill="#fff6e0" stroke="#6a1a14" stroke-width="6"/>'
            '<circle cx="132" cy="102" r="7" fill="#1b1b1b"/>'
            '<path d="M70 146 C92 162 122 162 144 146" fill="none" stroke="#6a1a14" stroke-width="8" '
            'stroke-linecap="round"/>')
    scales = [(46, 128, "#ffd27a"), (100, 72, "#7cc24a"), (156, 128, "#4b8fe0")]
    for i in range(layers):
        x, y, c = scales[i]
        body += (f'<path d="M{x - 16} {y + 10} C{x - 12} {y - 12} {x + 12} {y - 12} {x + 16} {y + 10} Z" '
                 f'fill="{c}" stroke="#6a1a14" stroke-width="5"/>')
    for i in range(layers):
        body += f'<circle cx="{76 + i * 24}" cy="190" r="7" fill="{LANTERN}" stroke="#6a1a14" stroke-width="3"/>'
    return body


def can():
    """One paper lantern of the stack."""
    return ('<rect x="14" y="8" width="72" height="84" rx="22" fill="#f28c38" stroke="#6b2e06" stroke-width="6"/>'
            '<rect x="30" y="2" width="40" height="12" rx="4" fill="#6b2e06"/>'
            '<rect x="30" y="86" width="40" height="12" rx="4" fill="#6b2e06"/>'
            '<path d="M50 12 L50 88 M32 16 C24 40 24 60 32 84 M68 16 C76 40 76 60 68 84" fill="none" '
            'stroke="#6b2e06" stroke-width="4"/>'
            f'<ellipse cx="50" cy="52" rx="14" ry="20" fill="{GLOW}" fill-opacity="0.8"/>')


def stack_base():
    return ('<rect x="8" y="168" width="184" height="24" rx="8" fill="#7a4a1c" stroke="#3a1e06" stroke-width="6"/>'
            '<path d="M20 180 L180 180" stroke="#c08a4a" stroke-width="4"/>')


def bell():
    return ('<path d="M50 10 C30 10 24 30 24 50 C24 66 18 74 12 80 L88 80 C82 74 76 66 76 50 C76 30 70 10 50 10 Z" '
            'fill="#e8b23a" stroke="#6e4606" stroke-width="6" stroke-linejoin="round"/>'
            '<circle cx="50" cy="86" r="8" fill="#6e4606"/>'
            '<path d="M36 28 C32 40 32 56 34 66" fill="none" stroke="#fff1c1" stroke-width="6" '
            'stroke-linecap="round" stroke-opacity="0.8"/>')


def frog():
    return ('<ellipse cx="50" cy="60" rx="40" ry="30" fill="#5fc46a" stroke="#1e5a24" stroke-width="6"/>'
            '<circle cx="30" cy="30" r="14" fill="#5fc46a" stroke="#1e5a24" stroke-width="6"/>'
            '<circle cx="70" cy="30" r="14" fill="#5fc46a" stroke="#1e5a24" stroke-width="6"/>'
            '<circle cx="30" cy="30" r="6" fill="#1b1b1b"/><circle cx="70" cy="30" r="6" fill="#1b1b1b"/>'
            f'<ellipse cx="50" cy="66" rx="22" ry="12" fill="{GLOW}" fill-opacity="0.85"/>'
            '<path d="M34 56 C44 62 56 62 66 56" fill="none" stroke="#1e5a24" stroke-width="5" stroke-linecap="round"/>')


def frog_mouth_open():
    return ('<ellipse cx="50" cy="58" rx="16" ry="12" fill="#8a1e2a" stroke="#1e5a24" stroke-width="5"/>'
            '<circle cx="50" cy="40" r="8" fill="#bfe8ff" stroke="#2f6a9a" stroke-width="3"/>')


def frog_finished_eyes():
    # Closed, content eyes: arcs instead of round pupils.
    return ('<circle cx="30" cy="30" r="14" fill="#5fc46a" stroke="#1e5a24" stroke-width="6"/>'
            '<circle cx="70" cy="30" r="14" fill="#5fc46a" stroke="#1e5a24" stroke-width="6"/>'
            '<path d="M22 32 C26 26 34 26 38 32 M62 32 C66 26 74 26 78 32" fill="none" stroke="#1b1b1b" '
            'stroke-width="5" stroke-linecap="round"/>')


def lamp_post():
    return ('<rect x="44" y="52" width="12" height="40" fill="#3a4a66" stroke="#18223a" stroke-width="3"/>'
            '<rect x="30" y="88" width="40" height="8" rx="3" fill="#18223a"/>')


def lamp_lit():
    """A lit lamp: an open lantern head with rays around a star-shaped flame."""
    rays = "".join(f'<path d="M50 30 L{50 + 40 * dx:.1f} {30 + 40 * dy:.1f}" stroke="{LANTERN}" stroke-width="5" '
                   f'stroke-linecap="round"/>' for dx, dy in
                   ((1, 0), (-1, 0), (0.7, -0.7), (-0.7, -0.7), (0.7, 0.7), (-0.7, 0.7), (0, -1)))
    return (lamp_post() + rays +
            '<path d="M32 14 L68 14 L74 50 L26 50 Z" fill="#ffe08a" stroke="#8a5a0c" stroke-width="5" '
            'stroke-linejoin="round"/>'
            f'<polygon points="{star_points(50, 32, 12, 5)}" fill="#ffffff" stroke="#e8a01a" stroke-width="2"/>')


def lamp_dark():
    """A dark lamp: a shuttered head (a solid box with a cross of slats), no rays, no flame."""
    return (lamp_post() +
            '<rect x="26" y="14" width="48" height="36" rx="4" fill="#2a3550" stroke="#0e1424" stroke-width="5"/>'
            '<path d="M30 18 L70 46 M70 18 L30 46" stroke="#5a6a8a" stroke-width="5" stroke-linecap="round"/>')


def pot(layers):
    body = ('<path d="M22 46 L78 46 L70 92 L30 92 Z" fill="#c0603a" stroke="#5a2412" stroke-width="6" '
            'stroke-linejoin="round"/>'
            '<rect x="16" y="38" width="68" height="14" rx="5" fill="#d87a4e" stroke="#5a2412" stroke-width="5"/>')
    if layers >= 2:
        # A full pot: a flower in bloom.
        body += ('<path d="M50 38 L50 18" stroke="#2e7a30" stroke-width="5"/>'
                 '<circle cx="50" cy="14" r="10" fill="#ff7ab0" stroke="#8a1e4a" stroke-width="4"/>'
                 '<circle cx="50" cy="14" r="4" fill="#ffe08a"/>')
    else:
        # One layer left: only leaves, and a crack across the pot.
        body += ('<path d="M50 38 C40 28 36 24 34 18 M50 38 C60 28 64 24 66 18" fill="none" stroke="#2e7a30" '
                 'stroke-width="5" stroke-linecap="round"/>'
                 '<path d="M36 60 L46 70 L40 80" fill="none" stroke="#5a2412" stroke-width="4"/>')
    return body


# ---------------------------------------------------------------- templates

def shake_controller():
    """The stack's "Icon" animator: it shakes while "isShake" is set; the shake's end clears it."""
    return {
        "name": "CanTowerIcon", "defaultState": "Idle",
        "parameters": [{"name": "isShake", "type": "Bool", "default": False}],
        "clips": [
            {"name": "Idle", "length": 0.02},
            {"name": "Shake", "length": 0.3,
             "events": [{"function": "SetPlayShakeCancel", "normalizedTime": 1.0}],
             "curves": [{"path": "", "type": "Transform", "property": "localPosition.x", "interpolation": "linear",
                         "keys": [{"time": 0, "value": 0}, {"time": 0.075, "value": 0.05},
                                  {"time": 0.15, "value": -0.05}, {"time": 0.225, "value": 0.03},
                                  {"time": 0.3, "value": 0}]}]},
        ],
        "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Shake", "clip": "Shake"}],
        "transitions": [
            {"from": "Idle", "to": "Shake", "conditions": [{"parameter": "isShake", "mode": "If"}]},
            {"from": "Shake", "to": "Idle", "hasExitTime": True, "exitTime": 1.0},
        ],
    }


def trigger_controller():
    """The bell's swing: state "Trigger" plays the clip "TriggerChip"."""
    return {
        "name": "TriggerChip", "defaultState": "Idle",
        "clips": [
            {"name": "Idle", "length": 0.02},
            {"name": "TriggerChip", "length": 0.5,
             "curves": [{"path": "", "type": "Transform", "property": "localEulerAngles.z", "interpolation": "linear",
                         "keys": [{"time": 0, "value": 0}, {"time": 0.12, "value": 18}, {"time": 0.25, "value": -14},
                                  {"time": 0.38, "value": 8}, {"time": 0.5, "value": 0}]}]},
        ],
        "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Trigger", "clip": "TriggerChip"}],
    }


def big(name, body):
    return art(name, body, size=200, ppu=BIG_PPU)


def templates():
    dragons = [big(f"rainbowsheep_layer{i + 1}", dragon(i + 1)) for i in range(3)]
    goal_icon("rainbowsheep", dragon(3), size=200)
    write(FEATURE + "RainbowSheep", {
        "name": "RainbowSheep", "layer": "Slot",
        "components": [{"RainbowSheep": {"layerObjects": [f"Icon/Layer{i}" for i in range(3)]}},
                       {"ContentSound": {}}],
        "children": [{"name": "Icon", "layer": "Slot",
                      "children": [sprite(f"Layer{i}", dragons[i], active=(i == 2)) for i in range(3)]}],
    })

    can_sprite = art("cantower_can", can(), ppu=290)
    base = big("cantower_base", stack_base())
    goal_icon("cantower", stack_base() + "".join(
        f'<g transform="translate({x} {y}) scale(0.45)">{can()}</g>'
        for x, y in ((28, 124), (78, 124), (128, 124), (53, 82), (103, 82), (78, 40))), size=200)
    # Nine lanterns stacked 4, 3, 2 from the bottom; the top one goes first.
    rows = [(0.30, [-0.17, 0.17]), (-0.03, [-0.34, 0.0, 0.34]), (-0.36, [-0.51, -0.17, 0.17, 0.51])]
    cans = []
    for y, xs in rows:
        for x in xs:
            cans.append(sprite(f"Can{len(cans)}", can_sprite, position=[x, y, 0], order=11 + len(cans)))
    write(FEATURE + "CanTower", {
        "name": "CanTower", "layer": "Slot",
        "components": [{"CanTower": {"layerObjects": [f"Icon/Can{i}" for i in range(9)]}}, {"ContentSound": {}}],
        "children": [{"name": "Icon", "layer": "Slot",
                      "components": [{"Animator": {"controller": shake_controller()}}],
                      "children": [sprite("Base", base, order=10)] + cans}],
    })

    bell_sprite = art("triggerchip", bell())
    goal_icon("triggerchip", bell())
    write(FEATURE + "TriggerChip", {
        "name": "TriggerChip", "layer": "Slot",
        "components": [{"TriggerChip": {"triggerAnima": "Icon"}}, {"ContentSound": {}}],
        "children": [{"name": "Icon", "layer": "Slot",
                      "components": [{"SpriteRenderer": {"sprite": bell_sprite, "sortingOrder": 10}},
                                     {"Animator": {"controller": trigger_controller()}}]}],
    })

    frog_sprite = art("bubblefish", frog())
    goal_icon("bubblefish", frog())
    goal_icon("bubblefishtriggerchip", frog())
    mouth = art("bubblefish_mouth", frog_mouth_open())
    eyes = art("bubblefish_done", frog_finished_eyes())
    shoot = {"name": "fish_bubble", "length": 0.3,
             "curves": [{"path": "", "type": "Transform", "property": "localScale.y", "interpolation": "linear",
                         "keys": [{"time": 0, "value": 1.0}, {"time": 0.15, "value": 0.85}, {"time": 0.3, "value": 1.0}]}]}
    write(FEATURE + "BubbleFishTriggerChip", {
        "name": "BubbleFishTriggerChip", "layer": "Slot",
        "components": [{"BubbleFishTriggerChip": {}}, {"Animation": {}},
                       {"ContentAnimator": {"clips": [{"name": "fish_bubble", "clip": shoot}]}},
                       {"ContentSound": {}}],
        "children": [
            sprite("Icon", frog_sprite),
            {"name": "Zhangyu", "layer": "Slot", "children": [{
                "name": "shenti", "layer": "Slot", "children": [
                    sprite("Z02", mouth, active=False, order=11),
                    sprite("Yan02", eyes, active=False, order=12),
                ]}]},
        ],
    })

    lit = art("lightgroup_open", lamp_lit())
    dark = art("lightgroup_close", lamp_dark())
    goal_icon("lightgroup", lamp_lit())
    write(FEATURE + "LightGroup", {
        "name": "LightGroup", "layer": "Slot",
        "components": [{"LightGroup": {}}, {"ContentSound": {}}],
        "children": [sprite("openLayer", lit), sprite("closeLayer", dark, active=False)],
    })

    pots = [art(f"flowerpot_layer{i + 1}", pot(i + 1)) for i in range(2)]
    goal_icon("flowerpot", pot(2))
    write(FEATURE + "FlowerPot", {
        "name": "FlowerPot", "layer": "Slot",
        "components": [{"FlowerPot": {"layerObjects": ["Icon/Layer1", "Icon/Layer2"], "layer": 2}},
                       {"ContentSound": {}}],
        "children": [{"name": "Icon", "layer": "Slot",
                      "children": [sprite("Layer1", pots[0], active=False), sprite("Layer2", pots[1])]}],
    })


# ---------------------------------------------------------------- effects and sounds

def effects():
    burst_effect(FEATURE + "RainbowSheep_layer_destroy_effect", "FightEffect", 0.35, [0.4, 0.7], [1.4, 3.0],
                 [0.12, 0.24], "#ffd27a", 18, 0.5, 900, gravity=0.4)
    burst_effect(FEATURE + "RainbowSheep_all_destroy_effect", "FightEffect", 0.45, [0.5, 0.9], [2.0, 4.2],
                 [0.14, 0.3], "#e05a4a", 32, 0.7, 900, gravity=0.5)
    burst_effect(FEATURE + "FlowerPot/FlowPot_destroy_1", "FightEffect", 0.35, [0.4, 0.7], [1.4, 3.0],
                 [0.12, 0.24], "#c0603a", 20, 0.3, 900, gravity=0.7)
    burst_effect(FEATURE + "FlowerPot/FlowPot_destroy_2", "FightEffect", 0.3, [0.35, 0.6], [1.0, 2.2],
                 [0.1, 0.2], "#ff7ab0", 14, 0.25, 900, gravity=0.3)
    # Effect row 25, named by the effect-and-sound table.
    burst_effect(MATCH_FX + "CanTowerBreakFX", "FightEffect", 0.4, [0.5, 0.8], [1.8, 3.6], [0.14, 0.26],
                 "#f28c38", 28, 0.6, 900, gravity=0.6)


def sounds():
    base = "Audio/Sound/"
    tone(base + "161_item_stone1", [330.0, 293.66], seconds=0.2)
    tone(base + "161_item_stone2", [293.66, 220.0, 196.0], seconds=0.32)
    tone(base + "13_cans", [659.25, 587.33], seconds=0.16)
    tone(base + "13_cansbox_break", [587.33, 440.0, 349.23], seconds=0.34)
    tone(base + "21_accordion", [523.25, 659.25, 523.25], seconds=0.3)
    tone(base + "231_flower", [783.99, 987.77], seconds=0.2)
    tone(base + "231_flowerpot", [392.0, 329.63, 261.63], seconds=0.3)
    tone(base + "fx_canTowerBreak", [587.33, 440.0], seconds=0.25)


if __name__ == "__main__":
    templates()
    effects()
    sounds()
    print("trigger piece content written under", os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "content")))
