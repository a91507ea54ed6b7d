#!/usr/bin/env python3
"""Writes the content of the bombs: flat SVG art (a silhouette per kind; each coloured look carries the
plain chip's shape for its colour), their templates under "Match/LevelPrefabs/Feature/" (by class name,
"HorVGrayBomb" for the rocket, "DiscoBomb" and "DiscoBomb_<colour>" for the colour bomb), the strike
flight of the general colour bombs, the effects of rows 12 to 18 and placeholder sounds.

    python3 tools/board_art/make_bombs_content.py        (from anywhere)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_board_art import CHIPS, CREAM, DEEP, GLOW, LANTERN, AMBER, STEEL, chip_shapes  # noqa: E402
from make_board_templates import EXPORT, TEX, burst_effect, write  # noqa: E402
from make_chipsA_content import art, goal_icon, sprite  # noqa: E402
from make_rule_content import tone  # noqa: E402

FEATURE = "Match/LevelPrefabs/Feature/"
MATCH_FX = "Match/LevelPrefabs/MatchEffect/"
FLIGHTS = "Match/LevelPrefabs/CollectionEffect/"
COLOURS = ["red", "green", "blue", "yellow", "purple", "orange"]
SOUND = "Audio/Sound/"
STRIKE = "NodeBombStrike"


def chip_mark(colour, cx, cy, scale):
    """The plain chip's shape of a colour, drawn small at (cx, cy)."""
    fill, dark, light = CHIPS[colour]
    shape = chip_shapes(fill, dark, light)[colour]
    return (f'<g transform="translate({cx - 50 * scale} {cy - 50 * scale}) scale({scale})">{shape}</g>')


# ---------------------------------------------------------------- drawings

def bomb(mark=None):
    """A round lantern-bomb with a fuse and its spark."""
    body = (f'<circle cx="46" cy="58" r="34" fill="{DEEP}" stroke="{AMBER}" stroke-width="5"/>'
            f'<rect x="38" y="18" width="18" height="12" rx="3" fill="{STEEL}" stroke="{AMBER}" stroke-width="3"/>'
            f'<path d="M52 20 C60 8 72 8 78 16" fill="none" stroke="{AMBER}" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="80" cy="16" r="8" fill="{GLOW}" stroke="{LANTERN}" stroke-width="3"/>'
            f'<ellipse cx="34" cy="46" rx="9" ry="6" fill="{CREAM}" fill-opacity="0.6"/>')
    if mark:
        body += chip_mark(mark, 46, 60, 0.42)
    return body


def rocket(vertical):
    """A paper rocket with arrow heads at both ends, along its row or its column."""
    body = (f'<rect x="16" y="36" width="68" height="28" rx="13" fill="{LANTERN}" stroke="{AMBER}" stroke-width="5"/>'
            f'<polygon points="4,50 18,34 18,66" fill="{GLOW}" stroke="{AMBER}" stroke-width="3"/>'
            f'<polygon points="96,50 82,34 82,66" fill="{GLOW}" stroke="{AMBER}" stroke-width="3"/>'
            f'<rect x="40" y="40" width="20" height="20" rx="4" fill="{DEEP}"/>'
            f'<path d="M28 44 L28 56 M72 44 L72 56" stroke="{CREAM}" stroke-width="4" stroke-linecap="round"/>')
    return f'<g transform="rotate(90 50 50)">{body}</g>' if vertical else body


def cross_rocket(mark=None):
    """Four arrow heads around a hub: fires in every straight direction."""
    body = (f'<rect x="38" y="10" width="24" height="80" rx="10" fill="{LANTERN}" stroke="{AMBER}" stroke-width="4"/>'
            f'<rect x="10" y="38" width="80" height="24" rx="10" fill="{LANTERN}" stroke="{AMBER}" stroke-width="4"/>'
            f'<polygon points="50,2 40,16 60,16" fill="{GLOW}"/><polygon points="50,98 40,84 60,84" fill="{GLOW}"/>'
            f'<polygon points="2,50 16,40 16,60" fill="{GLOW}"/><polygon points="98,50 84,40 84,60" fill="{GLOW}"/>'
            f'<circle cx="50" cy="50" r="15" fill="{DEEP}" stroke="{AMBER}" stroke-width="3"/>')
    if mark:
        body += chip_mark(mark, 50, 50, 0.26)
    return body


def orb(mark=None):
    """The colour bomb's orb: a dark sphere with six light petals; a colour look adds its chip shape."""
    petals = "".join(
        f'<ellipse cx="50" cy="20" rx="8" ry="14" fill="{CHIPS[c][0]}" stroke="{CHIPS[c][1]}" stroke-width="2" '
        f'transform="rotate({i * 60} 50 50)"/>' for i, c in enumerate(COLOURS))
    body = (f'<circle cx="50" cy="50" r="42" fill="{DEEP}" stroke="{GLOW}" stroke-width="4"/>{petals}'
            f'<circle cx="50" cy="50" r="18" fill="{CREAM}" fill-opacity="0.9"/>')
    if mark:
        body += chip_mark(mark, 50, 50, 0.3)
    return body


def node_orb(mark=None):
    """The general colour bomb: an orb with node points around it."""
    nodes = "".join(f'<circle cx="50" cy="12" r="6" fill="{GLOW}" transform="rotate({i * 45} 50 50)"/>'
                    for i in range(8))
    body = (f'<circle cx="50" cy="50" r="36" fill="{STEEL}" stroke="{CREAM}" stroke-width="4"/>{nodes}'
            f'<circle cx="50" cy="50" r="16" fill="{DEEP}"/>')
    if mark:
        body += chip_mark(mark, 50, 50, 0.3)
    return body


def look(colour):
    """The colour look placed over the colour bomb's orb: a ring and the chip's shape of its colour."""
    fill, dark, _ = CHIPS[colour]
    return (f'<circle cx="50" cy="50" r="24" fill="{fill}" stroke="{dark}" stroke-width="4"/>'
            + chip_mark(colour, 50, 50, 0.32))


def beam():
    # Drawn from its pivot at the bottom centre upwards; the bomb stretches it to the target.
    return (f'<rect x="40" y="0" width="20" height="274" rx="10" fill="{GLOW}" fill-opacity="0.85"/>'
            f'<rect x="46" y="0" width="8" height="274" rx="4" fill="{CREAM}"/>')


def strike():
    return (f'<circle cx="50" cy="50" r="20" fill="{GLOW}" stroke="{LANTERN}" stroke-width="6"/>'
            f'<circle cx="50" cy="50" r="8" fill="{CREAM}"/>')


# ---------------------------------------------------------------- templates

def colour_sprite(name, sprites, order=10):
    return {"name": name, "layer": "Slot", "components": [
        {"SpriteRenderer": {"sprite": sprites["red"], "sortingOrder": order}},
        {"SetSpriteColor": {"target": "Sprite", "action": "ChangeSprite",
                            "sprites": [{"color": c.capitalize(), "sprite": sprites[c]} for c in COLOURS]}}]}


def piece(cls, name, fields, children):
    write(FEATURE + name, {"name": name, "layer": "Slot",
                           "components": [{cls: fields}, {"ContentSound": {}}], "children": children})


def templates():
    icon = {"name": "Icon", "layer": "Slot"}

    piece("GrayBomb", "GrayBomb", {}, [dict(icon, children=[sprite("RealIcon", art("bomb", bomb()))])])
    goal_icon("bomb", bomb())

    h, v = art("rocket_h", rocket(False)), art("rocket_v", rocket(True))
    piece("HorVCrossGrayBomb", "HorVGrayBomb",
          {"offset": 0, "icons": [h, v], "destroyCompleteEffect": "RocketFire"},
          [dict(icon, children=[sprite("RealIcon", h)])])
    goal_icon("rocket", rocket(False))

    piece("CrossGrayBomb", "CrossGrayBomb",
          {"offset": 0, "top": True, "right": True, "bottom": True, "left": True},
          [dict(icon, children=[sprite("RealIcon", art("crossrocket", cross_rocket()))])])

    # The colour bomb: the orb, and under "Icon/Look" the look of its colour, placed by the piece.
    piece("NodeGrayBomb", "DiscoBomb", {"mixingPriority": 10, "root": "Icon/Look"},
          [dict(icon, children=[sprite("RealIcon", art("disco", orb())), {"name": "Look", "layer": "Slot"}])])
    goal_icon("disco", orb())
    for c in COLOURS:
        write(FEATURE + "DiscoBomb_" + c, {"name": "DiscoBomb_" + c, "layer": "Slot",
                                           "children": [sprite("Sprite", art("disco_look_" + c, look(c)), order=11)]})

    simple = {c: art("simplebomb_" + c, bomb(c)) for c in COLOURS}
    piece("SimpleBomb", "SimpleBomb", {}, [colour_sprite("Icon", simple)])
    cross = {c: art("crossbomb_" + c, cross_rocket(c)) for c in COLOURS}
    piece("CrossBomb", "CrossBomb", {"offset": 0, "top": True, "right": True, "bottom": True, "left": True},
          [colour_sprite("Icon", cross)])
    piece("NodeBomb", "NodeBomb", {"mixingPriority": 5, "rocketEffect": STRIKE},
          [sprite("Icon", art("nodebomb", node_orb()))])
    coloured = {c: art("colorednodebomb_" + c, node_orb(c)) for c in COLOURS}
    piece("ColoredNodeBomb", "ColoredNodeBomb", {"mixingPriority": 5, "rocketEffect": STRIKE},
          [colour_sprite("Icon", coloured)])

    # The general colour bomb's strike: a spark that flies straight at its target.
    write(FLIGHTS + STRIKE, {"name": STRIKE, "layer": "FightEffect", "components": [
        {"RocketEffect": {"speed": {"min": 9, "max": 12}, "offsetDistace": {"min": 0.2, "max": 0.6},
                          "offsetAngle": {"min": -60, "max": 60}}}],
        "children": [{"name": "Icon", "layer": "FightEffect", "components": [
            {"SpriteRenderer": {"sprite": art("strike", strike()), "sortingOrder": 950}}]}]})


# ---------------------------------------------------------------- effects and sounds

def effects():
    burst_effect(MATCH_FX + "BombExplodeFX", "FightEffect", 0.5, [0.4, 0.8], [2.0, 4.5], [0.16, 0.3],
                 "#ffb347", 36, 0.4, 950, max_particles=50)
    burst_effect(MATCH_FX + "RocketHorizontalFX", "FightEffect", 0.3, [0.3, 0.55], [2.0, 4.0], [0.1, 0.2],
                 "#ffd27a", 18, 0.12, 950)
    # The colour bomb's core: a glow with one hidden child per colour that the bomb lights.
    core = {"name": "DiscoCoreFX", "layer": "FightEffect", "children": [
        {"name": "lizi", "layer": "FightEffect", "components": [
            {"ParticleSystem": {
                "main": {"duration": 1.0, "loop": True, "startLifetime": [0.4, 0.8], "startSpeed": [0.3, 0.8],
                         "startSize": [0.12, 0.24], "startColor": "#fff1c1", "maxParticles": 24,
                         "playOnAwake": True},
                "emission": {"rateOverTime": 20}, "shape": {"shape": "Circle", "radius": 0.3},
                "useAutoRandomSeed": True}},
            {"ParticleSystemRenderer": {"sprite": TEX + "Effect/spark", "blend": "Additive", "sortingOrder": 960}}]},
        {"name": "GameObject", "layer": "FightEffect", "children": [
            {"name": c, "layer": "FightEffect", "active": False, "components": [
                {"SpriteRenderer": {"sprite": art("disco_core_" + c, look(c)), "sortingOrder": 961}}]}
            for c in COLOURS]}]}
    write(MATCH_FX + "DiscoCoreFX", core)
    beam_sprite = TEX + "Piece/disco_beam"
    with open(os.path.join(EXPORT, "Texture", "Piece", "disco_beam.svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="274" viewBox="0 0 100 274">\n  '
                + beam() + '\n</svg>\n')
    with open(os.path.join(EXPORT, "Texture", "Piece", "disco_beam.sprite.json"), "w") as f:
        f.write('{"pixelsPerUnit": 100, "pivot": [0.5, 0]}\n')
    write(MATCH_FX + "DiscoBeamFX", {"name": "DiscoBeamFX", "layer": "FightEffect", "children": [
        {"name": "Beam", "layer": "FightEffect", "components": [
            {"SpriteRenderer": {"sprite": beam_sprite, "sortingOrder": 955}}]}]})
    burst_effect(MATCH_FX + "DiscoTargetFlashFX", "FightEffect", 0.4, [0.3, 0.6], [0.4, 1.0], [0.1, 0.2],
                 "#fff1c1", 10, 0.2, 950)
    burst_effect(MATCH_FX + "DiscoTargetHitFX", "FightEffect", 0.3, [0.3, 0.5], [1.2, 2.6], [0.1, 0.2],
                 "#ffd27a", 14, 0.2, 950)
    burst_effect(MATCH_FX + "DiscoFinishFX", "FightEffect", 0.6, [0.5, 0.9], [1.5, 3.5], [0.16, 0.3],
                 "#ff8fd8", 30, 0.4, 960, max_particles=40)


def sounds():
    tone(SOUND + "fx_bombExplode", [196.0, 130.81], seconds=0.35)
    tone(SOUND + "fx_rocketHorizontal", [659.25, 987.77], seconds=0.22)
    tone(SOUND + "fx_discoCore", [783.99, 987.77], seconds=0.15)
    tone(SOUND + "fx_discoBeam", [1046.5], seconds=0.1)
    tone(SOUND + "fx_discoTargetFlash", [1318.5], seconds=0.1)
    tone(SOUND + "fx_discoTargetHit", [880.0, 659.25], seconds=0.2)
    tone(SOUND + "fx_discoFinish", [523.25, 783.99, 1046.5], seconds=0.35)
    # The colour bomb's loop while its beams are drawn.
    tone(SOUND + "彩虹球旋转", [523.25, 659.25, 783.99, 659.25], seconds=0.8)


if __name__ == "__main__":
    templates()
    effects()
    sounds()
    print("bomb content written under", os.path.normpath(EXPORT))
