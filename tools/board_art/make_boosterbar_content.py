#!/usr/bin/env python3
"""Writes the in-level booster bar's content: the booster buy panel's template and the goods
pictures ("goods_" + icon for buttons, "goods_show_" + icon for the tip and the buy panel), one pair
per icon the goods table names, as flat SVG.

    python3 tools/board_art/make_boosterbar_content.py        (from anywhere)

Check the template with `lantervale --validate-template Prefab/PlayUI/Panel/GameBuyItemPanel`."""
import json
import os

from make_board_templates import EXPORT

BUNDLES = os.path.normpath(os.path.join(EXPORT, "..", ".."))
PUBLIC = os.path.join(EXPORT, "Texture", "public")

# Icon -> (fill, accent) of its disc; icons not listed get the neutral pair.
COLOURS = {
    "rocket": ("#d9482b", "#ffd27a"), "bomb": ("#39405a", "#ff8a3d"), "magnet": ("#8a3fd1", "#e7d2ff"),
    "hammer": ("#b5762e", "#f3e1c0"), "glove": ("#2f8fd8", "#d7ecff"), "biggerRocket": ("#e0602f", "#fff0b3"),
    "tnt": ("#c23030", "#ffe1a8"), "clover": ("#2f9e4f", "#d8f7c8"), "add_five": ("#3a7bd5", "#ffffff"),
    "ui_public_coins_big": ("#e8a820", "#fff3b0"), "ui_lobby_icon_life": ("#e2435c", "#ffd0d8"),
    "star": ("#f2c230", "#fff6c8"), "energy": ("#28a7a0", "#d2fff9"),
}
NEUTRAL = ("#6b7a99", "#e6ecf7")


def goods_icons():
    with open(os.path.join(BUNDLES, "Table", "Goods.json")) as f:
        return sorted({row["Icon"] for row in json.load(f) if row.get("Icon")})


def picture(size, fill, accent):
    c = size / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n'
            f'  <circle cx="{c}" cy="{c}" r="{c - 4}" fill="{fill}" stroke="#3a2208" stroke-width="4"/>\n'
            f'  <rect x="{c - size * 0.18}" y="{c - size * 0.18}" width="{size * 0.36}" height="{size * 0.36}" '
            f'rx="{size * 0.06}" fill="{accent}"/>\n'
            f'  <circle cx="{c - size * 0.2}" cy="{c - size * 0.22}" r="{size * 0.07}" fill="#ffffff" '
            f'fill-opacity="0.6"/>\n'
            '</svg>\n')


def pictures():
    os.makedirs(PUBLIC, exist_ok=True)
    for icon in goods_icons():
        fill, accent = COLOURS.get(icon, NEUTRAL)
        for prefix, size in (("goods_", 96), ("goods_show_", 160)):
            with open(os.path.join(PUBLIC, prefix + icon + ".svg"), "w") as f:
                f.write(picture(size, fill, accent))


def text(name, anchor, position, size, value, font, colour, pivot=None):
    rect = {"anchor": anchor, "position": position, "size": size}
    if pivot:
        rect["pivot"] = pivot
    return {"name": name, "rectTransform": rect, "components": [{"Text": {
        "text": value, "fontSize": font, "color": colour, "alignment": "MiddleCenter", "raycastTarget": False}}]}


def button(name, anchor, position, size, label, children=None):
    node = {"name": name, "rectTransform": {"anchor": anchor, "pivot": [0.5, 0.5], "position": position, "size": size},
            "components": [{"Image": {"sprite": "Texture/Framework/button", "type": "Sliced", "raycastTarget": True}},
                           {"Button": {}}],
            "children": children or []}
    if label:
        node["children"].append(text("Text", "stretch", [0, 0], [0, 0], label, 32, "#3a2208"))
    return node


def buy_panel():
    root = {
        "name": "root",
        "rectTransform": {"anchor": "center", "size": [620, 560]},
        "components": [{"Image": {"sprite": "Texture/Framework/panel", "type": "Sliced", "raycastTarget": True}},
                       {"CanvasGroup": {}}],
        "children": [
            {"name": "Title", "rectTransform": {"anchor": "top-stretch", "pivot": [0.5, 1], "position": [0, -40],
                                                "size": [-48, 60]},
             "children": [text("ItemNameText", "stretch", [0, 0], [0, 0], "", 40, "#ffd27a")]},
            {"name": "ItemIcon", "rectTransform": {"anchor": "center", "position": [0, 70], "size": [160, 160]},
             "components": [{"Image": {"raycastTarget": False}}]},
            text("DescriptionText", "center", [0, -60], [540, 80], "", 28, "#f3e6cf"),
            button("BuyButton", "bottom", [0, 80], [280, 90], "0"),
            button("ColseButton", "top-right", [-20, -20], [72, 72], "X"),
        ],
    }
    node = {
        "name": "GameBuyItemPanel",
        "rectTransform": {"anchor": "stretch"},
        "components": [{"GameBuyItemPanel": {
            "IgnoreControlTopBar": True,
            "ColseButton": "root/ColseButton", "Title": "root/Title/ItemNameText", "BoosterIcon": "root/ItemIcon",
            "Description": "root/DescriptionText", "CoinCount": "root/BuyButton/Text", "BuyButton": "root/BuyButton"}}],
        "children": [root],
    }
    path = os.path.join(BUNDLES, "Prefab", "PlayUI", "Panel", "GameBuyItemPanel.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(node, f, indent=2)
        f.write("\n")


# The booster buttons of the bottom bar, by position: BoosterItem1 to 4 hold goods 201, 202, 203, 205.
BAR_GOODS = [201, 202, 203, 205]


def image(name, anchor, position, size, sprite=None, children=None, button=False, shown=True):
    comp = {"raycastTarget": button}
    if sprite:
        comp["sprite"] = sprite
    node = {"name": name, "rectTransform": {"anchor": anchor, "position": position, "size": size},
            "components": [{"Image": comp}] + ([{"Button": {}}] if button else []),
            "children": children or []}
    if not shown:
        node["active"] = False
    return node


def booster_item(index):
    """One booster button; the level menu places four of them under its bottom bar's content."""
    pub = "Match3Submodule/Export/Texture/public/"
    return {
        "name": "BoosterItem%d" % index,
        "rectTransform": {"anchor": "center", "position": [0, 0], "size": [150, 150]},
        "components": [{"BoosterItem": {}}],
        "children": [
            image("BaseBoard", "stretch", [0, 0], [0, 0], "Texture/Framework/panel"),
            image("border", "stretch", [0, 0], [0, 0], pub + "counter_bg"),
            image("selectBG", "stretch", [0, 0], [12, 12], pub + "counter_tick", shown=False),
            image("BoosterIcon", "center", [0, 0], [96, 96], None, button=True, children=[
                image("PlusImage", "bottom-right", [-6, 6], [40, 40], pub + "counter_tick")]),
            image("LockImage", "center", [0, 0], [96, 96], pub + "counter_bg", button=True, shown=False),
            image("CountImage", "bottom-right", [-6, 6], [44, 44], pub + "counter_bg", children=[
                text("Count", "stretch", [0, 0], [0, 0], "0", 26, "#ffffff")]),
            image("TagImage", "top-right", [-6, -6], [56, 32], "Texture/Framework/button", shown=False),
        ],
    }


def booster_items():
    for i, _ in enumerate(BAR_GOODS, 1):
        path = os.path.join(BUNDLES, "Prefab", "PlayUI", "Item", "BoosterItem%d.json" % i)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(booster_item(i), f, indent=2)
            f.write("\n")


def booster_tip():
    """The tip the level menu shows under its "UIContainer" while a booster waits for its target."""
    node = {
        "name": "BoosterTip",
        "rectTransform": {"anchor": "stretch"},
        "components": [{"BoosterTip": {"shuffleBtn": "ShuffleButton"}}],
        "children": [
            {"name": "Image", "rectTransform": {"anchor": "stretch"},
             "components": [{"Image": {"color": "#000000", "raycastTarget": True}}]},
            {"name": "infoBg", "rectTransform": {"anchor": "top", "pivot": [0.5, 1], "position": [0, -20],
                                                 "size": [900, 200]},
             "components": [{"Image": {"sprite": "Texture/Framework/panel", "type": "Sliced", "raycastTarget": False}}],
             "children": [
                 image("boosterIcon", "left", [110, 0], [160, 160]),
                 text("title", "top-stretch", [90, -40], [-240, 50], "", 36, "#ffd27a", pivot=[0.5, 1]),
                 text("description", "stretch", [90, -20], [-240, -90], "", 28, "#f3e6cf"),
             ]},
            button("ShuffleButton", "bottom", [0, 260], [300, 96], "Shuffle"),
        ],
    }
    path = os.path.join(BUNDLES, "Prefab", "PlayUI", "Item", "BoosterTip.json")
    with open(path, "w") as f:
        json.dump(node, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    booster_tip()
    pictures()
    buy_panel()
    booster_items()
