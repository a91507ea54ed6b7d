#!/usr/bin/env python3
"""Writes the level HUD's content: the still goal icon with its count that the start, fail and goal
panels list ("Prefab/Common/GoalItem", and its larger form "Prefab/Common/GameGoalItem" for the goals
panel), the goals panel shown when a level begins ("Prefab/PlayUI/Panel/GameTargetPanel"), and the
reward icons by item code that no goods row pictures already (flat SVG in the public textures).

    python3 tools/board_art/make_hud_content.py        (from anywhere)

Check the template with `lantervale --validate-template Prefab/Common/GoalItem`."""
import json
import os

from make_board_templates import EXPORT

BUNDLES = os.path.normpath(os.path.join(EXPORT, "..", ".."))


def write_template(relative, node):
    path = os.path.join(BUNDLES, relative + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(node, f, indent=2)
        f.write("\n")


def goal_item(name="GoalItem", scale=1.0):
    """The goal's icon over its count; the item picks the icon itself from the goal it is given."""
    def px(v):
        return round(v * scale)
    return {
        "name": name,
        "rectTransform": {"anchor": "center", "size": [px(120), px(140)]},
        "components": [{"GoalItem": {}}],
        "children": [
            {"name": "TargetImage", "rectTransform": {"anchor": "top", "pivot": [0.5, 1], "position": [0, 0],
                                                      "size": [px(100), px(100)]},
             "components": [{"Image": {"raycastTarget": False}}]},
            {"name": "TargetText", "rectTransform": {"anchor": "bottom", "pivot": [0.5, 0], "position": [0, 0],
                                                     "size": [px(120), px(40)]},
             "components": [{"Text": {"text": "0", "fontSize": px(32), "color": "#ffffff",
                                      "alignment": "MiddleCenter", "raycastTarget": False}}]},
        ],
    }


def target_panel():
    """A board across the middle of the screen with the goals side by side."""
    container = {
        "name": "TargetContainer",
        "rectTransform": {"anchor": "stretch", "position": [0, -20], "size": [-60, -100]},
        "components": [{"HorizontalLayoutGroup": {"spacing": 30, "childAlignment": "MiddleCenter"}}],
    }
    title = {
        "name": "Title", "rectTransform": {"anchor": "top-stretch", "pivot": [0.5, 1], "position": [0, -20],
                                           "size": [-40, 60]},
        "components": [{"Text": {"text": "@goals", "fontSize": 40, "color": "#ffd27a",
                                 "alignment": "MiddleCenter", "raycastTarget": False}}],
    }
    board = {
        "name": "TargetBg", "rectTransform": {"anchor": "center", "size": [760, 320]},
        "components": [{"Image": {"sprite": "Texture/Framework/panel", "type": "Sliced", "raycastTarget": False}}],
        "children": [title, container],
    }
    # The panel leaves by its own hiding state: the board shrinks and fades away.
    shrink = [{"time": 0, "value": 1}, {"time": 0.3, "value": 0.2}]
    disappear = {"name": "GameTargetPanel_disappear", "length": 0.3, "curves": [
        {"path": "root", "type": "Transform", "property": p, "interpolation": "linear", "keys": shrink}
        for p in ("localScale.x", "localScale.y")] + [
        {"path": "root", "type": "CanvasGroup", "property": "alpha", "interpolation": "linear",
         "keys": [{"time": 0, "value": 1}, {"time": 0.3, "value": 0}]}]}
    # The resting state has a length and no curves, so it neither counts as missing nor moves anything.
    rest = {"name": "GameTargetPanel_idle", "length": 0.02}
    return {
        "name": "GameTargetPanel",
        "rectTransform": {"anchor": "stretch"},
        "components": [{"Animator": {"controller": {
                           "name": "GameTargetPanel", "defaultState": rest["name"], "clips": [rest, disappear],
                           "states": [{"name": c["name"], "clip": c["name"]} for c in (rest, disappear)]}}},
                       {"AnimatorPlus": {}},
                       {"GameTargetPanel": {"IgnoreControlTopBar": True,
                                            "TargetContainer": "root/TargetBg/TargetContainer"}}],
        "children": [{"name": "root", "rectTransform": {"anchor": "stretch"},
                      "components": [{"CanvasGroup": {}}], "children": [board]}],
    }


# Sprite names of the reward icons by item code; the goods pictures cover all but those written here.
REWARD_SPRITES = [
    "goods_show_ui_public_coins_big", "goods_ui_lobby_icon_life", "goods_banknode", "goods_energy",
    "goods_rocket", "goods_bomb", "goods_magnet", "goods_show_hammer", "goods_show_glove",
    "goods_show_biggerRocket", "goods_show_postpositionbomb",
]


def goods_pictures():
    """Names the goods content already draws: "goods_" and "goods_show_" + each goods icon."""
    with open(os.path.join(BUNDLES, "Table", "Goods.json")) as f:
        icons = {row["Icon"] for row in json.load(f) if row.get("Icon")}
    return {prefix + icon for icon in icons for prefix in ("goods_", "goods_show_")}


def reward_icon(size=160):
    """A red disc with a dark core and a lit rim: the big bomb."""
    c = size / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n'
            f'  <circle cx="{c}" cy="{c}" r="{c - 4}" fill="#b8322a" stroke="#3a2208" stroke-width="4"/>\n'
            f'  <circle cx="{c}" cy="{c + 6}" r="{size * 0.24}" fill="#2b2f45"/>\n'
            f'  <rect x="{c - 6}" y="{c - size * 0.36}" width="12" height="{size * 0.16}" rx="4" fill="#ffb347"/>\n'
            f'  <circle cx="{c - size * 0.1}" cy="{c - size * 0.02}" r="{size * 0.05}" fill="#ffffff" '
            f'fill-opacity="0.6"/>\n'
            '</svg>\n')


def reward_icons():
    folder = os.path.join(EXPORT, "Texture", "public")
    os.makedirs(folder, exist_ok=True)
    for name in REWARD_SPRITES:
        if name in goods_pictures():
            continue
        with open(os.path.join(folder, name + ".svg"), "w") as f:
            f.write(reward_icon())


if __name__ == "__main__":
    reward_icons()
    write_template("Prefab/Common/GoalItem", goal_item())
    write_template("Prefab/Common/GameGoalItem", goal_item("GameGoalItem", 1.3))
    write_template("Prefab/PlayUI/Panel/GameTargetPanel", target_panel())
