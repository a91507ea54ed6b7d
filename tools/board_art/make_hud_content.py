#!/usr/bin/env python3
"""Writes the level HUD's content: the still goal icon with its count that the start, fail and goal
panels list ("Prefab/Common/GoalItem").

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


def goal_item():
    """The goal's icon over its count; the item picks the icon itself from the goal it is given."""
    return {
        "name": "GoalItem",
        "rectTransform": {"anchor": "center", "size": [120, 140]},
        "components": [{"GoalItem": {}}],
        "children": [
            {"name": "TargetImage", "rectTransform": {"anchor": "top", "pivot": [0.5, 1], "position": [0, 0],
                                                      "size": [100, 100]},
             "components": [{"Image": {"raycastTarget": False}}]},
            {"name": "TargetText", "rectTransform": {"anchor": "bottom", "pivot": [0.5, 0], "position": [0, 0],
                                                     "size": [120, 40]},
             "components": [{"Text": {"text": "0", "fontSize": 32, "color": "#ffffff",
                                      "alignment": "MiddleCenter", "raycastTarget": False}}]},
        ],
    }


if __name__ == "__main__":
    write_template("Prefab/Common/GoalItem", goal_item())
