#!/usr/bin/env python3
"""Writes the tutorials' content: the level guides' overlay panel and the simple overlay (flat SVG pictures
in the house palette), the cell border tiles "Texture/CellBorder/1" to "15", the guide hand and shadow, and
one template per guide view under "Match3Submodule/Export/guide".

    python3 tools/board_art/make_tutorial_content.py        (from anywhere)

Check the output with `lantervale --validate-template Prefab/Tutorial/UITutorialPanel` (and the other
template paths written below)."""
import json
import os

from make_startpanel_content import CREAM, DEEP, GLOW, INK, LINE, NIGHT, button, image, label, rect, svg, write

ART = "Texture/Tutorial/"
BORDERS = "Texture/CellBorder/"
GUIDE = "Match3Submodule/Export/guide/"
GUIDE_ART = "Match3Submodule/Export/Texture/guide/"
DIM = "#0a1428b0"
TILE = 128


def sliced(rel, border):
    write(rel + ".sprite.json", '{ "pixelsPerUnit": 100, "border": [%d, %d, %d, %d] }\n' % ((border,) * 4))


# Pictures ----------------------------------------------------------------------------------------------

def cell_borders():
    """A corner tile is centred on a corner point of the board and covers a quarter of each of the four
    cells around it: bit 1 the upper left cell, 2 the upper right, 4 the lower right, 8 the lower left.
    Where two neighbouring quarters differ a half edge runs from the tile's side to its centre, so the
    tiles of all corners join into one outline. Tile 15 is the outlined cell itself: a soft light."""
    half = TILE // 2
    for code in range(1, 15):
        tl, tr, br, bl = bool(code & 1), bool(code & 2), bool(code & 4), bool(code & 8)
        lines = []
        if tl != tr:
            lines.append((half, 0, half, half))
        if bl != br:
            lines.append((half, half, half, TILE))
        if tl != bl:
            lines.append((0, half, half, half))
        if tr != br:
            lines.append((half, half, TILE, half))
        body = "".join(f'  <line x1="{a}" y1="{b}" x2="{c}" y2="{d}" stroke="{INK}" stroke-width="14" '
                       f'stroke-linecap="round"/>\n' for a, b, c, d in lines)
        body += "".join(f'  <line x1="{a}" y1="{b}" x2="{c}" y2="{d}" stroke="{GLOW}" stroke-width="7" '
                        f'stroke-linecap="round"/>\n' for a, b, c, d in lines)
        write(BORDERS + f"{code}.svg", svg(TILE, TILE, body))
    write(BORDERS + "15.svg", svg(TILE, TILE, f'  <rect x="0" y="0" width="{TILE}" height="{TILE}" fill="{GLOW}" '
                                              f'opacity="0.22"/>\n'))


def pictures():
    # The finger: a lantern-lit hand, its fingertip at the top left corner (the pivot).
    write(ART + "finger.svg", svg(96, 120, f'  <path d="M10 8 C18 2 28 6 30 16 L40 52 L70 46 C84 44 92 56 88 70 '
                                           f'L80 104 C78 112 70 116 62 116 L34 116 C26 116 20 110 18 102 '
                                           f'L6 22 C4 16 6 10 10 8 Z" fill="{CREAM}" stroke="{INK}" '
                                           f'stroke-width="5" stroke-linejoin="round"/>\n'
                                           f'  <path d="M40 52 L44 70 M56 49 L60 70 M70 46 L74 70" stroke="{INK}" '
                                           f'stroke-width="4" stroke-linecap="round"/>\n'))
    # The arrow points left; the panels turn it.
    write(ART + "arrow.svg", svg(96, 72, f'  <polygon points="4,36 44,4 44,22 92,22 92,50 44,50 44,68" fill="{GLOW}" '
                                         f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'))
    write(ART + "frame.svg", svg(64, 64, f'  <rect x="4" y="4" width="56" height="56" rx="14" fill="none" '
                                         f'stroke="{INK}" stroke-width="8"/>\n'
                                         f'  <rect x="4" y="4" width="56" height="56" rx="14" fill="none" '
                                         f'stroke="{GLOW}" stroke-width="4"/>\n'))
    sliced(ART + "frame", 22)
    write(ART + "ring.svg", svg(128, 128, f'  <circle cx="64" cy="64" r="58" fill="none" stroke="{INK}" '
                                          f'stroke-width="9"/>\n  <circle cx="64" cy="64" r="58" fill="none" '
                                          f'stroke="{GLOW}" stroke-width="5"/>\n'))
    write(ART + "dialog.svg", svg(96, 96, f'  <rect x="3" y="3" width="90" height="90" rx="24" fill="{DEEP}" '
                                          f'stroke="{GLOW}" stroke-width="4"/>\n'))
    sliced(ART + "dialog", 32)
    write(ART + "next.svg", svg(56, 56, f'  <circle cx="28" cy="28" r="24" fill="{GLOW}" stroke="{INK}" '
                                        f'stroke-width="4"/>\n  <polygon points="22,16 38,28 22,40" fill="{INK}"/>\n'))
    # The guide views' hand and the shadow drawn outside their mask hole.
    write(GUIDE_ART + "hand.svg", open(os.path.join(bundles(), ART + "finger.svg")).read())
    write(GUIDE_ART + "hand.sprite.json", '{ "pixelsPerUnit": 160 }\n')
    # The shadow is drawn at three times its size around the hole: it covers any board screen.
    write(GUIDE_ART + "shadow_10.svg", svg(800, 480, f'  <rect width="800" height="480" fill="{NIGHT}" opacity="0.7"/>\n'))
    write(GUIDE_ART + "hole.svg", svg(128, 128, '  <circle cx="64" cy="64" r="60" fill="#ffffff"/>\n'))
    write(GUIDE_ART + "hole.sprite.json", '{ "pixelsPerUnit": 160 }\n')
    write(GUIDE_ART + "hole_small.svg", svg(64, 64, '  <circle cx="32" cy="32" r="30" fill="#ffffff"/>\n'))
    write(GUIDE_ART + "hole_small.sprite.json", '{ "pixelsPerUnit": 160 }\n')
    write(GUIDE_ART + "cell.svg", svg(128, 128, f'  <rect x="6" y="6" width="116" height="116" rx="18" fill="none" '
                                                f'stroke="{GLOW}" stroke-width="8"/>\n'))
    write(GUIDE_ART + "cell.sprite.json", '{ "pixelsPerUnit": 160 }\n')
    write(GUIDE_ART + "balloon_cell.svg", svg(128, 128, f'  <circle cx="64" cy="64" r="54" fill="none" '
                                                        f'stroke="{CREAM}" stroke-width="8" stroke-dasharray="14 10"/>\n'))
    write(GUIDE_ART + "balloon_cell.sprite.json", '{ "pixelsPerUnit": 160 }\n')
    for i, colour in enumerate(("#e0602f", "#2f9e4f", "#3f7fd1", "#8a3fd1"), start=1):
        write(GUIDE_ART + f"box{i}.svg", svg(128, 128, f'  <rect x="8" y="8" width="112" height="112" rx="16" fill="{colour}" '
                                                      f'opacity="0.35" stroke="{colour}" stroke-width="6"/>\n'))
        write(GUIDE_ART + f"box{i}.sprite.json", '{ "pixelsPerUnit": 160 }\n')


def bundles():
    from make_startpanel_content import BUNDLES
    return BUNDLES


# Panels ------------------------------------------------------------------------------------------------

def dark_frame(name, sprite, shown=False):
    """A highlight with the dimming around it: four dark parts outside a frame (they take no taps)."""
    dark = {"color": DIM}
    parts = [image(part, None, anchor, (0, 0), size, extra=dark)
             for part, anchor, size in (("DimTop", "top", (6000, 3000)), ("DimBottom", "bottom", (6000, 3000)),
                                        ("DimLeft", "left-stretch", (3000, 0)),
                                        ("DimRight", "right-stretch", (3000, 0)))]
    for node, pivot in zip(parts, ([0.5, 0], [0.5, 1], [1, 0.5], [0, 0.5])):
        node["rectTransform"]["pivot"] = pivot
    frame = image("Frame", sprite, "stretch", (0, 0), (0, 0), sliced=sprite.endswith("frame"))
    return {"name": name, "active": shown, "rectTransform": rect("center", (0, 0), (100, 100)),
            "children": parts + [frame]}


def dialog_node(name, with_button):
    children = [image("Bg", ART + "dialog", "stretch", (0, 0), (0, 0), sliced=True, children=[
        label("Text", "", 30, CREAM, "stretch", (0, 10 if with_button else 0), (-48, -36))])]
    if with_button:
        children.append(image("Button", "Texture/Framework/button", "bottom", (0, 10), (220, 64), sliced=True,
                              children=[label("Text", "", 28, INK)]))
    else:
        children.append({"name": "Next", "rectTransform": rect("bottom-right", (-34, 30), (56, 56)),
                         "children": [image("NextBtn", ART + "next", "stretch", (0, 0), (0, 0))]})
    return {"name": name, "active": False, "rectTransform": rect("center", (0, 0), (720, 170 if with_button else 150)),
            "children": children}


def finger(name):
    node = image(name, ART + "finger", "center", (0, 0), (72, 90), shown=False)
    node["rectTransform"]["pivot"] = [0.08, 0.93]
    return node


def arrow(name):
    return image(name, ART + "arrow", "center", (0, 0), (96, 72), shown=False)


def tutorial_panel():
    mask = image("mask", None, "stretch", (0, 0), (0, 0), button=True, extra={"color": DIM})
    cells = {"name": "cells", "rectTransform": rect("stretch"),
             "children": [image("TCell", BORDERS + "15", "center", (0, 0), (80, 80), shown=False)]}
    node = {"name": "UITutorialPanel", "rectTransform": {"anchor": "stretch"},
            "components": [{"UITutorialPanel": {"IgnoreControlTopBar": True, "HasBgMask": False,
                                                "CanCloseByBgMask": False, "CellBorderTemplate": "cells/TCell",
                                                "BorderRoot": "cells", "swipFinger": "swipFinger",
                                                "clickFinger": "clickFinger", "dialog": "dialog",
                                                "dialogWithBtn": "dialogWithBtn",
                                                "dialogWithBtnText": "dialogWithBtn/Bg/Text",
                                                "dialogText": "dialog/Bg/Text", "continueBtn": "mask", "rect": "rect",
                                                "circle": "circle", "arrow1": "arrow1", "arrow2": "arrow2",
                                                "arrow3": "arrow3", "nextButton": "dialog/Next/NextBtn"}},
                           {"HoleCanvasGroup": {}}],
            "children": [mask, cells,
                         image("rect", ART + "frame", "center", (0, 0), (100, 100), sliced=True, shown=False),
                         image("circle", ART + "ring", "center", (0, 0), (100, 100), shown=False),
                         arrow("arrow1"), arrow("arrow2"), arrow("arrow3"), finger("clickFinger"), finger("swipFinger"),
                         dialog_node("dialog", False), dialog_node("dialogWithBtn", True)]}
    write("Prefab/Tutorial/UITutorialPanel.json", node)
    # The test stand of the same overlay.
    stand = json.loads(json.dumps(node))
    stand["name"] = "TestGuidePanel"
    stand["components"][0] = {"TestGuidePanel": stand["components"][0]["UITutorialPanel"]}
    write("Prefab/Tutorial/TestGuidePanel.json", stand)


def simple_panel():
    """The lobby's and panels' overlay: a transparent mask that takes the taps outside the holes (and
    closes the panel), the rectangle or circle with the dimming around it, one arrow and a dialog."""
    mask = image("mask", None, "stretch", (0, 0), (0, 0), button=True, extra={"color": DIM})
    node = {"name": "UITutorialSimplePanel", "rectTransform": {"anchor": "stretch"},
            "components": [{"UITutorialSimplePanel": {"IgnoreControlTopBar": True, "HasBgMask": False,
                                                      "CanCloseByBgMask": False, "_dialogComponent": "dialog",
                                                      "dialogText": "dialog/Bg/Text", "continueBtn": "mask",
                                                      "_rect": "rect", "_circle": "circle", "_arrow1": "arrow1"}},
                           {"HoleCanvasGroup": {}}],
            "children": [mask, dark_frame("rect", ART + "frame"), dark_frame("circle", ART + "ring"),
                         arrow("arrow1"), dialog_node("dialog", False)]}
    write("Prefab/Tutorial/UITutorialSimplePanel.json", node)


# Guide views ---------------------------------------------------------------------------------------------

# (view class, UI view, opens a cell) by guide id and step; the templates are "GuideInGame<id>_<step>".
VIEWS = [
    ("1_0", False, True), ("1_1", True, False), ("2_0", False, True), ("2_1", False, True), ("3_0", False, True),
    ("3_1", False, True), ("4_0", False, True), ("4_1", False, False), ("5_0", False, True), ("6_0", False, False),
    ("7_0", True, False), ("8_0", False, False), ("81_0", False, True), ("9_0", True, False), ("9_1", False, True),
    ("10_0", True, False), ("10_1", False, False), ("11_0", False, True), ("12_0", True, False), ("12_1", False, False),
    ("13_0", True, False), ("13_1", False, False), ("14_0", False, False), ("141_0", False, False),
    ("15_0", False, False), ("16_0", False, False), ("17_0", False, False), ("18_0", False, False),
    ("181_0", False, False), ("19_0", False, False), ("20_0", False, False), ("21_0", False, False),
    ("22_0", False, False), ("23_0", False, False), ("24_0", False, True), ("25_0", False, False),
]


def continue_content(ui_view, text):
    """What a view that opens no cell shows: a veil that takes the taps and the continue button."""
    veil = image("ImageBG", None, "stretch", (0, 0), (0, 0), raycast=True, extra={"color": "#00000000"}, children=[
        button("ButtonContinue", "", "bottom", (0, 60), (260, 80)),
        label("TextDes", text, 30, CREAM, "top", (0, -80), (900, 120)),
    ])
    veil["children"][0]["children"][0]["components"][0]["Text"]["text"] = ""
    content = {"name": "Content", "rectTransform": rect("stretch"), "children": [veil]}
    if not ui_view:
        # A world view carries its own screen canvas for the button.
        content["components"] = [{"Canvas": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 900}},
                                 {"CanvasScaler": {"uiScaleMode": "ScaleWithScreenSize",
                                                   "referenceResolution": [1280, 720], "matchWidthOrHeight": 1}},
                                 {"GraphicRaycaster": {}}]
    return content


def guide_views():
    hand = {"name": "Guide_Hand", "components": [{"GuideHand": {"hand": "hand"}}],
            "children": [{"name": "hand", "transform": {"position": [0.22, -0.3, 0]},
                          "components": [{"SpriteRenderer": {"sprite": GUIDE_ART + "hand", "sortingLayerName": "Top"}}]}]}
    write(GUIDE + "Guide_Hand.json", hand)
    for key, ui_view, opens_cell in VIEWS:
        fields = {"hole": GUIDE_ART + "hole", "guideSprite": GUIDE_ART + "cell"}
        if key == "16_0":
            fields["secondGuideSprite"] = GUIDE_ART + "balloon_cell"
        if key == "24_0":
            fields["secondGuideSprite"] = GUIDE_ART + "hole_small"
        if key == "19_0":
            fields.update({f"box{i}": GUIDE_ART + f"box{i}" for i in range(1, 5)})
        if key in ("6_0", "8_0", "14_0", "15_0", "16_0", "17_0", "18_0", "181_0", "19_0", "22_0"):
            del fields["hole"]  # the overlay views darken the board without a hole
        name = f"Guide{key}View"
        node = {"name": f"GuideInGame{key}", "components": [{name: fields}]}
        if ui_view:
            node["rectTransform"] = {"anchor": "stretch"}
        if not opens_cell:
            node["children"] = [continue_content(ui_view, "")]
            if ui_view:
                node["components"][0][name].update({"textDes": "Content/ImageBG/TextDes",
                                                    "textContinue": "Content/ImageBG/ButtonContinue/Text"})
        if key == "7_0":
            node["components"].append({"Guide7_0": {"desText": "Content/ImageBG/TextDes"}})
        write(GUIDE + f"GuideInGame{key}.json", node)


if __name__ == "__main__":
    cell_borders()
    pictures()
    tutorial_panel()
    simple_panel()
    guide_views()
