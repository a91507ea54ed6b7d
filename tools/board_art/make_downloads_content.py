#!/usr/bin/env python3
"""Writes the asset downloads' content: the one-button tip "Prefab/GameUI/Panel/UICommonTipWithTitle"
that the downloads open when there is no free space or a bundle could not be fetched. It wears the
frame, lantern and button of the other notices.

    python3 tools/board_art/make_downloads_content.py        (from anywhere)

Check the output with `lantervale --validate-template Prefab/GameUI/Panel/UICommonTipWithTitle`."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
BUNDLES = os.path.join(ROOT, "content", "bundles")
GLOW = "#ffd27a"
CREAM = "#fff1c1"
INK = "#3a2208"


def write(rel, node):
    path = os.path.join(BUNDLES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(node, f, indent=2, ensure_ascii=False)
        f.write("\n")


def text(name, rect, value, size, colour):
    return {"name": name, "rectTransform": rect,
            "components": [{"Text": {"text": value, "fontSize": size, "color": colour,
                                     "alignment": "MiddleCenter", "raycastTarget": False}}]}


def tip_panel():
    return {
        "name": "UICommonTipWithTitle",
        "rectTransform": {"anchor": "stretch"},
        "components": [{"UICommonTipWithTitle": {"IgnoreControlTopBar": True, "CanCloseByBgMask": False,
                                                 "DescText": "root/DescText", "Button": "root/Button",
                                                 "ButtonText": "root/Button/Label"}}],
        "children": [{
            "name": "root",
            "rectTransform": {"anchor": "center", "size": [640, 360]},
            "components": [{"Image": {"sprite": "Texture/Framework/panel", "type": "Sliced", "raycastTarget": True}},
                           {"CanvasGroup": {}}],
            "children": [
                {"name": "Lantern",
                 "rectTransform": {"anchor": "top", "pivot": [0.5, 0.5], "position": [0, 0], "size": [96, 120]},
                 "components": [{"Image": {"sprite": "Texture/Framework/lantern", "raycastTarget": False}}]},
                text("DescText", {"anchor": "top-stretch", "pivot": [0.5, 1], "position": [0, -84], "size": [-64, 140]},
                     "", 30, CREAM),
                {"name": "Button",
                 "rectTransform": {"anchor": "bottom", "pivot": [0.5, 0], "position": [0, 36], "size": [260, 84]},
                 "components": [{"Image": {"sprite": "Texture/Framework/button", "type": "Sliced", "raycastTarget": True}},
                                {"Button": {}}],
                 "children": [text("Label", {"anchor": "stretch"}, "@Button_ok", 32, INK)]},
            ],
        }],
    }


if __name__ == "__main__":
    write("Prefab/GameUI/Panel/UICommonTipWithTitle.json", tip_panel())
