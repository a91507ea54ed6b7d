#!/usr/bin/env python3
"""Writes the level HUD's mascot: a small lantern-lit dog drawn as flat SVG poses, one file per frame
("Texture/Level/Mascot/dog_<animation>_<n>"), and the template that plays them as a skeletal figure
inside the top bar ("Prefab/PlayUI/Item/LevelMascot"). The figure's animations are the moods the level
asks for: "Idle" and "Feared_Loop" loop, "Look", "Fighting" and "Excited" play once.

    python3 tools/board_art/make_mascot_content.py        (from anywhere)

Check the template with `lantervale --validate-template Prefab/PlayUI/Item/LevelMascot`."""
import json
import os

from make_board_templates import EXPORT

BUNDLES = os.path.normpath(os.path.join(EXPORT, "..", ".."))
FRAMES = "Texture/Level/Mascot/"
TEMPLATE = "Prefab/PlayUI/Item/LevelMascot"

FUR, FUR_DARK, LIGHT = "#e8a04a", "#b8682a", "#f6d9a8"
INK, EYE, SCARF, TONGUE = "#3a2208", "#2b2f45", "#3fb8af", "#e0645a"


def pose(dy=0.0, shake=0.0, tilt=0.0, look=0.0, ears=0.0, paw=0.0, mouth="smile", blink=False,
         fear=False, wag=0.0):
    """One frame: the body bobs by `dy`, shakes sideways by `shake`, the head turns by `tilt` degrees,
    the pupils look `look` (-1 left .. 1 right), the ears flare out by `ears` degrees (tuck in below 0), the right paw rises
    by `paw` (0..1); `fear` adds worried brows and a drop of sweat."""
    def eye(x):
        if blink:
            return f'<path d="M{x - 8} 80 Q{x} 85 {x + 8} 80" fill="none" stroke="{EYE}" stroke-width="4" ' \
                   'stroke-linecap="round"/>'
        px = x + look * 3
        return (f'<circle cx="{x}" cy="80" r="9" fill="#ffffff"/>'
                f'<circle cx="{px}" cy="81" r="6" fill="{EYE}"/>'
                f'<circle cx="{px + 2}" cy="78" r="2" fill="#ffffff"/>')

    mouths = {
        "smile": f'<path d="M90 108 Q100 116 110 108" fill="none" stroke="{INK}" stroke-width="3" '
                 'stroke-linecap="round"/>',
        "open": f'<path d="M88 107 Q100 124 112 107 Z" fill="{TONGUE}" stroke="{INK}" stroke-width="3" '
                'stroke-linejoin="round"/>',
        "shout": f'<ellipse cx="100" cy="112" rx="8" ry="7" fill="{INK}"/>'
                 f'<ellipse cx="100" cy="115" rx="5" ry="3" fill="{TONGUE}"/>',
        "wobble": f'<path d="M88 111 Q94 106 100 111 Q106 116 112 111" fill="none" stroke="{INK}" '
                  'stroke-width="3" stroke-linecap="round"/>',
    }
    brows = ""
    if fear:
        brows = (f'<path d="M74 66 L88 70" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
                 f'<path d="M126 66 L112 70" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    sweat = ""
    if fear:
        sweat = f'<path d="M146 58 Q152 70 146 74 Q140 70 146 58 Z" fill="#9fd8f0" stroke="{INK}" stroke-width="2"/>'
    # The right paw swings out beside the body as it rises, drawn in front of it.
    paw_x, paw_y = 124 + paw * 30, 184 - paw * 62
    body = (
        f'<path d="M140 150 Q170 {128 - wag * 14} 160 {112 - wag * 10}" fill="none" stroke="{FUR_DARK}" '
        'stroke-width="12" stroke-linecap="round"/>'
        f'<ellipse cx="100" cy="150" rx="46" ry="36" fill="{FUR}" stroke="{INK}" stroke-width="4"/>'
        f'<ellipse cx="100" cy="158" rx="26" ry="22" fill="{LIGHT}"/>'
        f'<ellipse cx="78" cy="184" rx="15" ry="9" fill="{LIGHT}" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M64 122 Q100 140 136 122 L132 134 Q100 150 68 134 Z" fill="{SCARF}" stroke="{INK}" '
        'stroke-width="3" stroke-linejoin="round"/>'
        f'<ellipse cx="{paw_x}" cy="{paw_y}" rx="15" ry="10" fill="{LIGHT}" stroke="{INK}" stroke-width="3"/>'
    )
    head = (
        f'<g transform="rotate({tilt} 100 92)">'
        f'<ellipse cx="62" cy="70" rx="14" ry="28" fill="{FUR_DARK}" stroke="{INK}" stroke-width="4" '
        f'transform="rotate({20 + ears} 62 50)"/>'
        f'<ellipse cx="138" cy="70" rx="14" ry="28" fill="{FUR_DARK}" stroke="{INK}" stroke-width="4" '
        f'transform="rotate({-20 - ears} 138 50)"/>'
        f'<circle cx="100" cy="88" r="42" fill="{FUR}" stroke="{INK}" stroke-width="4"/>'
        f'<ellipse cx="100" cy="104" rx="24" ry="17" fill="{LIGHT}"/>'
        f'{eye(82)}{eye(118)}{brows}'
        f'<ellipse cx="100" cy="96" rx="8" ry="6" fill="{EYE}"/>'
        f'{mouths[mouth]}'
        '</g>'
    )
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">\n'
            f'  <g transform="translate({shake} {dy})">{body}{head}</g>\n'
            f'  {sweat}\n'
            '</svg>\n')


# Per animation: whether it loops, frames per second, and its poses in order.
ANIMATIONS = {
    "Idle": (True, 4, [pose(), pose(dy=2, wag=0.5), pose(dy=3, wag=1), pose(dy=2, wag=0.5), pose(),
                       pose(blink=True), pose(), pose(dy=2, wag=0.5)]),
    "Look": (False, 5, [pose(look=-1), pose(look=-1, tilt=-8), pose(look=-1, tilt=-8), pose(look=1, tilt=6),
                        pose(look=1, tilt=8, mouth="wobble"), pose()]),
    "Fighting": (False, 6, [pose(paw=0.4, mouth="shout"), pose(paw=1, tilt=-6, mouth="shout", ears=-8),
                            pose(paw=0.2, dy=-4, mouth="shout"), pose(paw=1, tilt=6, mouth="shout", ears=-8),
                            pose(paw=0.5, mouth="open"), pose()]),
    "Excited": (False, 6, [pose(dy=-10, mouth="open", wag=1), pose(dy=-22, mouth="open", ears=14, wag=0),
                           pose(dy=-10, mouth="open", wag=1), pose(dy=0, mouth="open", blink=True, wag=0),
                           pose(dy=-16, mouth="open", ears=14, wag=1), pose(mouth="open", wag=0.5)]),
    "Feared_Loop": (True, 6, [pose(shake=-3, ears=-16, fear=True, mouth="wobble", look=-0.5),
                              pose(shake=3, ears=-18, fear=True, mouth="wobble", look=0.5),
                              pose(shake=-2, ears=-16, fear=True, mouth="wobble", look=0.5),
                              pose(shake=2, ears=-18, fear=True, mouth="wobble", look=-0.5)]),
}


def frame_name(animation, i):
    return f"{FRAMES}dog_{animation.lower()}_{i}"


def write_frames():
    for name, (_, _, poses) in ANIMATIONS.items():
        for i, svg in enumerate(poses):
            path = os.path.join(BUNDLES, frame_name(name, i) + ".svg")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(svg)


def skeleton_data():
    animations = []
    for name, (_, fps, poses) in ANIMATIONS.items():
        animations.append({"name": name, "duration": round(len(poses) / fps, 4), "fps": fps,
                           "frames": [frame_name(name, i) for i in range(len(poses))]})
    return {"name": "LevelMascot", "defaultSkin": "default",
            "skins": [{"name": "default", "sprite": frame_name("Idle", 0)}], "animations": animations}


def mascot_template():
    """The dog inside a canvas, resting in its idle loop until the level asks for another mood."""
    return {
        "name": "LevelMascot",
        "rectTransform": {"anchor": "center", "size": [140, 140]},
        "components": [
            {"SkeletonAnimation": {"startingAnimation": "Idle", "startingLoop": True,
                                   "skeletonData": skeleton_data()}},
            {"SkeletonGraphic": {"sprite": frame_name("Idle", 0), "preserveAspect": True,
                                 "raycastTarget": False}},
        ],
    }


def write_template(relative, node):
    path = os.path.join(BUNDLES, relative + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(node, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    write_frames()
    write_template(TEMPLATE, mascot_template())
