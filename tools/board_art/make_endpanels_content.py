#!/usr/bin/env python3
"""Writes the level's quit panel template ("Prefab/PlayUI/Panel/GameQuitPanel") in the look of the other
end panels: the framework's panel and buttons, the heart that stands for the life a quit costs, and the
streak gift that replaces it when a win streak would be lost.

    python3 tools/board_art/make_endpanels_content.py        (from the repository root)

Check the output with `lantervale --validate-template Prefab/PlayUI/Panel/GameQuitPanel`."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
PANELS = os.path.join(ROOT, "content", "bundles", "Prefab", "PlayUI", "Panel")
GLOW = "#ffd27a"
CREAM = "#fff1c1"
INK = "#3a2208"
LIFE = "Match3Submodule/Export/Texture/public/goods_show_ui_lobby_icon_life"


def text(value, size, colour):
    return {"Text": {"text": value, "fontSize": size, "color": colour, "alignment": "MiddleCenter",
                     "raycastTarget": False}}


def label_node(name, value, size, colour, position, box):
    return {"name": name,
            "rectTransform": {"anchor": "top-stretch", "pivot": [0.5, 1], "position": position, "size": box},
            "components": [text(value, size, colour)]}


def button(name, label, position, anchor="bottom", box=(260, 84)):
    return {"name": name,
            "rectTransform": {"anchor": anchor, "pivot": [0.5, 0], "position": list(position), "size": list(box)},
            "components": [{"Image": {"sprite": "Texture/Framework/button", "type": "Sliced", "raycastTarget": True}},
                           {"Button": {}}],
            "children": [{"name": "Label", "rectTransform": {"anchor": "stretch"},
                          "components": [text(label, 32, INK)]}]}


def icon(name, sprite, position, size, active=True):
    node = {"name": name,
            "rectTransform": {"anchor": "center", "position": list(position), "size": [size, size]},
            "components": [{"Image": {"sprite": sprite, "raycastTarget": False}}]}
    if not active:
        node["active"] = False
    return node


def quit_panel():
    root = {"name": "root",
            "rectTransform": {"anchor": "center", "size": [680, 460]},
            "components": [{"Image": {"sprite": "Texture/Framework/panel", "type": "Sliced", "raycastTarget": True}},
                           {"CanvasGroup": {}}],
            "children": [
                label_node("Title", "Quit the level?", 38, GLOW, [0, -56], [-48, 56]),
                icon("HeartImage", LIFE, (0, 40), 120),
                icon("LevelWinGift", "Texture/Framework/icon_star", (0, 40), 140, active=False),
                label_node("DescText", "你将失去 1 条生命", 28, CREAM, [0, -290], [-64, 48]),
                button("QuitButton", "Quit", (-150, 36)),
                button("ContinueButton", "Play on", (150, 36)),
                button("CloseButton", "X", (-44, -80), anchor="top-right", box=(72, 72)),
            ]}
    return {"name": "GameQuitPanel",
            "rectTransform": {"anchor": "stretch"},
            "components": [{"GameQuitPanel": {
                "IgnoreControlTopBar": True,
                "CanCloseByBgMask": False,
                "_quitButton": "root/QuitButton",
                "_continueButton": "root/ContinueButton",
                "_closeButton": "root/CloseButton",
                "_levelWinGift": "root/LevelWinGift",
                "_heartImage": "root/HeartImage",
                "_descText": "root/DescText"}}],
            "children": [root]}


def main():
    path = os.path.join(PANELS, "GameQuitPanel.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(quit_panel(), f, indent=2, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
