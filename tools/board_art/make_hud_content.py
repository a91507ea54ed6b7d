#!/usr/bin/env python3
"""Writes the level HUD's content: the still goal icon with its count that the start, fail and goal
panels list ("Prefab/Common/GoalItem", and its larger form "Prefab/Common/GameGoalItem" for the goals
panel), and the goals panel shown when a level begins ("Prefab/PlayUI/Panel/GameTargetPanel").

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
    return {
        "name": "GameTargetPanel",
        "rectTransform": {"anchor": "stretch"},
        "components": [{"GameTargetPanel": {"IgnoreControlTopBar": True,
                                            "TargetContainer": "root/TargetBg/TargetContainer"}}],
        "children": [{"name": "root", "rectTransform": {"anchor": "stretch"}, "children": [board]}],
    }


if __name__ == "__main__":
    write_template("Prefab/Common/GoalItem", goal_item())
    write_template("Prefab/Common/GameGoalItem", goal_item("GameGoalItem", 1.3))
    write_template("Prefab/PlayUI/Panel/GameTargetPanel", target_panel())
