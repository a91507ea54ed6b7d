#!/usr/bin/env python3
"""Writes the debug tools' content: the debug canvas of the first scene ("Prefab/Common/DebugCanvas": the
show button, the debug panel with its two input fields, action list, close button, hidden switch and
frames-per-second counter), the action button ("Prefab/Common/DebugActionItem"), the story text test panel
("Prefab/UI/UIAnimTest"), the test panel ("Prefab/UI/TestUI") and the built-in test scene with its ball
("Scenes/ShootScene"). Flat shapes in the game's palette, no pictures.

    python3 tools/board_art/make_debug_content.py        (from anywhere)

Check the output with `lantervale --validate-template Prefab/Common/DebugCanvas` (and the others)."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
BUNDLES = os.path.join(ROOT, "content", "bundles")
BUILTIN = os.path.join(ROOT, "content", "builtin")
GLOW = "#ffd27a"
CREAM = "#fff1c1"
INK = "#3a2208"
NIGHT = "#13213d"
DEEP = "#1e2f52"
EDGE = "#4a6fa8"
LANTERN = "#f2a541"


def write(base, rel, node):
    path = os.path.join(base, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(node, f, indent=2, ensure_ascii=False)
        f.write("\n")


def rect(anchor, position=(0, 0), size=(0, 0), pivot=None):
    r = {"anchor": anchor, "position": list(position), "size": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def label(name, value, size, colour, anchor="stretch", position=(0, 0), box=(0, 0), align="MiddleCenter"):
    return {"name": name, "rectTransform": rect(anchor, position, box),
            "components": [{"Text": {"text": value, "fontSize": size, "color": colour, "alignment": align,
                                     "raycastTarget": False}}]}


def panel_box(name, colour, anchor, position, size, children=None, raycast=False, extra=None, shown=True):
    node = {"name": name, "rectTransform": rect(anchor, position, size),
            "components": [{"Image": {"color": colour, "raycastTarget": raycast}}] + (extra or [])}
    if children:
        node["children"] = children
    if not shown:
        node["active"] = False
    return node


def button(name, caption, anchor, position, size, colour=LANTERN, font=26, text_colour=INK):
    return panel_box(name, colour, anchor, position, size, raycast=True, extra=[{"Button": {}}],
                     children=[label("Text", caption, font, text_colour)])


def input_field(name, path, placeholder, position):
    return panel_box(name, CREAM, "top", position, (520, 56), raycast=True,
                     extra=[{"InputField": {"textComponent": path + "/Text", "placeholder": path + "/Placeholder"}}],
                     children=[
                         {"name": "Placeholder", "rectTransform": {"anchor": "stretch", "offsetMin": [16, 0],
                                                                   "offsetMax": [-16, 0]},
                          "components": [{"Text": {"text": placeholder, "fontSize": 24, "color": "#8a7a5a",
                                                   "alignment": "MiddleLeft", "raycastTarget": False,
                                                   "fontStyle": "Italic"}}]},
                         {"name": "Text", "rectTransform": {"anchor": "stretch", "offsetMin": [16, 0],
                                                            "offsetMax": [-16, 0]},
                          "components": [{"Text": {"text": "", "fontSize": 24, "color": INK,
                                                   "alignment": "MiddleLeft", "raycastTarget": False}}]},
                     ])


def debug_action_item():
    node = button("DebugActionItem", "Action", "top", (0, 0), (480, 60))
    node["rectTransform"] = rect("top", (0, 0), (480, 60), pivot=(0.5, 1))
    return node


def debug_canvas():
    content = {"name": "Content", "rectTransform": rect("top", (0, 0), (500, 0), pivot=(0.5, 1)),
               "components": [{"VerticalLayoutGroup": {"spacing": 10, "childControlHeight": False,
                                                       "childControlWidth": False,
                                                       "childAlignment": "UpperCenter"}},
                              {"ContentSizeFitter": {"verticalFit": "PreferredSize"}}]}
    viewport = {"name": "Viewport", "rectTransform": {"anchor": "stretch", "offsetMin": [10, 10],
                                                      "offsetMax": [-10, -70]},
                "components": [{"Image": {"color": DEEP, "raycastTarget": True}}, {"RectMask2D": {}}],
                "children": [content]}
    scroll = panel_box("Scroll View", NIGHT + "e6", "top", (0, -375), (540, 400), raycast=True,
                       extra=[{"ScrollRect": {"content": "DebugPanel/Scroll View/Viewport/Content",
                                              "viewport": "DebugPanel/Scroll View/Viewport",
                                              "horizontal": False}}],
                       children=[viewport,
                                 label("Title", "Debug", 26, GLOW, "top", (-60, -32), (360, 40), "MiddleLeft"),
                                 button("CloseButton", "X", "top-right", (-34, -32), (52, 48), font=28)])
    panel = {"name": "DebugPanel", "rectTransform": rect("stretch"),
             "components": [{"DebugView": {}}],
             "children": [
                 input_field("InputField1", "DebugPanel/InputField1", "Input 1", (0, -50)),
                 input_field("InputField2", "DebugPanel/InputField2", "Input 2", (0, -116)),
                 scroll,
                 # The hidden switch: a see-through patch in the top left corner.
                 panel_box("SwitchBtn", "#00000000", "top-left", (60, -60), (120, 120), raycast=True,
                           extra=[{"Button": {}}]),
                 label("TextFPS", "0", 22, GLOW, "bottom-left", (74, 30), (120, 36), "MiddleLeft"),
             ]}
    return {"name": "DebugCanvas", "layer": "UI", "rectTransform": {},
            "components": [{"Canvas": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 500}},
                           {"CanvasScaler": {"uiScaleMode": "ScaleWithScreenSize",
                                             "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}},
                           {"GraphicRaycaster": {}},
                           {"DebugUiController": {}}],
            "children": [button("openDebugButton", "Hide", "bottom-right", (-70, 30), (120, 44), colour=EDGE,
                                font=22, text_colour=CREAM),
                         panel]}


def test_panel(name, component, children):
    return {"name": name, "rectTransform": {"anchor": "stretch"},
            "components": [{component: {"HasBgMask": True, "CanCloseByBgMask": False,
                                        "IgnoreControlTopBar": True}}],
            "children": [{"name": "root", "rectTransform": rect("center", (0, 0), (900, 520)),
                          "components": [{"Image": {"color": DEEP, "raycastTarget": True}}],
                          "children": children}]}


def ui_anim_test():
    guide = label("GuideText", "", 28, CREAM, "center", (0, 10), (820, 330), "UpperLeft")
    guide["components"][0]["Text"]["richText"] = True
    guide["components"].append({"TextTween": {"_text": "root/GuideText"}})
    return test_panel("UIAnimTest", "UIAnimTest", [
        label("TitleText", "", 30, GLOW, "top", (0, -36), (600, 44)),
        guide,
        button("StartButton", "Start", "bottom", (-200, 50), (180, 64)),
        button("NextButton", "Next", "bottom", (0, 50), (180, 64)),
        button("CloseButton", "Close", "bottom", (200, 50), (180, 64)),
    ])


def test_ui():
    return test_panel("TestUI", "TestUI", [
        label("Title", "Test", 32, GLOW, "top", (0, -50), (600, 48)),
        button("btn", "Close", "center", (0, -40), (240, 72)),
    ])


def shoot_scene():
    return {"name": "ShootScene", "scene": True, "children": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"Camera": {"orthographicSize": 3.6, "backgroundColor": NIGHT, "cullingMask": 1}}]},
        {"name": "ShootScene", "components": [{"ShootScene": {}}]},
        {"name": "Canvas", "rectTransform": {},
         "components": [{"Canvas": {"renderMode": "ScreenSpaceOverlay"}},
                        {"CanvasScaler": {"uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                          "matchWidthOrHeight": 0.5}}],
         "children": [{"name": "Ball", "rectTransform": rect("center", (0, 0), (96, 96)),
                       "components": [{"Image": {"color": LANTERN, "raycastTarget": False}}, {"Ball": {}}]}]},
    ]}


def main():
    write(BUNDLES, "Prefab/Common/DebugActionItem.json", debug_action_item())
    # In the first scene, which is made before any bundle is read: built in.
    write(BUILTIN, "Prefab/Common/DebugCanvas.json", debug_canvas())
    write(BUNDLES, "Prefab/UI/UIAnimTest.json", ui_anim_test())
    write(BUNDLES, "Prefab/UI/TestUI.json", test_ui())
    write(BUILTIN, "Scenes/ShootScene.json", shoot_scene())


if __name__ == "__main__":
    main()
