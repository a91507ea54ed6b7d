#!/usr/bin/env python3
"""Writes the board's content templates that are pure authored data: the slot, the plain chip, the
generator, the cell background (both skins sets), the small-match effect, the colour goal and its
counter. Run from anywhere; check each with `lantervale --validate-template PATH`."""
import json
import os

EXPORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "bundles",
                      "Match3Submodule", "Export")
TEX = "Match3Submodule/Export/Texture/"
PREFABS = "Match/LevelPrefabs/"
COLORS = ["Red", "Green", "Blue", "Yellow", "Purple", "Orange"]


def write(rel, node):
    path = os.path.join(EXPORT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(node, f, indent=2)
        f.write("\n")


def colour_sprites(folder, stem):
    return [{"color": c, "sprite": TEX + folder + stem + c.lower()} for c in COLORS]


def slot():
    write("Match/Main/Slot", {
        "name": "Slot", "layer": "Slot",
        "components": [{"Slot": {"highlight": "Highlight"}}],
        "children": [{
            "name": "Highlight", "active": False, "layer": "Slot",
            "components": [
                {"SpriteRenderer": {"sprite": TEX + "Board/slot_highlight", "sortingOrder": 2}},
                {"SetSpriteColor": {"target": "Sprite", "action": "ChangeColor"}},
            ],
        }],
    })


def simple_chip():
    write(PREFABS + "Feature/SimpleChip", {
        "name": "SimpleChip", "layer": "Slot",
        "components": [{"SimpleChip": {}}],
        "children": [{
            "name": "Icon", "layer": "Slot",
            "components": [
                {"SpriteRenderer": {"sprite": TEX + "Chip/chip_red", "sortingOrder": 10}},
                {"SetSpriteColor": {"target": "Sprite", "action": "ChangeSprite",
                                    "sprites": colour_sprites("Chip/", "chip_")}},
            ],
        }],
    })


def generator():
    # One name for the generator's design content, its template and its element row: "SlotGenerator".
    write(PREFABS + "Feature/SlotGenerator", {
        "name": "SlotGenerator", "layer": "Slot",
        "components": [{"SlotGenerator": {}}],
        "children": [{
            "name": "Icon", "layer": "Slot", "transform": {"position": [0, 0.3, 0]},
            "components": [{"SpriteRenderer": {"sprite": TEX + "Board/generator", "sortingOrder": 3}}],
        }],
    })


def cell(name, tint, order):
    skins = [{"name": str(code), "sprite": TEX + f"Cell/cell_{code}"} for code in range(1, 16)]
    write(PREFABS + "Cell/" + name, {
        "name": name, "layer": "Slot",
        "components": [
            {"SkeletonAnimation": {"initialSkinName": "15",
                                   "skeletonData": {"name": name, "defaultSkin": "15", "skins": skins}}},
            {"SkeletonRenderer": {"sortingOrder": order, "color": tint}},
            {"SpineInstance": {}},
        ],
    })


def burst_effect(rel, layer, duration, lifetime, speed, size, color, count, radius, order, gravity=None,
                 max_particles=40):
    """A one-shot spray of sparks from a particle child "lizi" (what the effect manager plays)."""
    main = {"duration": duration, "loop": False, "startLifetime": lifetime, "startSpeed": speed,
            "startSize": size, "startColor": color}
    if gravity is not None:
        main["gravityModifier"] = gravity
    main.update({"maxParticles": max_particles, "playOnAwake": True})
    write(rel, {
        "name": os.path.basename(rel), "layer": layer,
        "children": [{
            "name": "lizi", "layer": layer,
            "components": [
                {"ParticleSystem": {
                    "main": main,
                    "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": count}]},
                    "shape": {"shape": "Circle", "radius": radius},
                    "useAutoRandomSeed": True}},
                {"ParticleSystemRenderer": {"sprite": TEX + "Effect/spark", "blend": "Additive",
                                            "sortingOrder": order}},
            ],
        }],
    })


def small_match_fx():
    burst_effect(PREFABS + "MatchEffect/SmallMatchFX", "FightEffect", 0.25, [0.25, 0.45], [1.2, 2.6],
                 [0.1, 0.22], "#ffd27a", 14, 0.18, 900, gravity=0.4)


def target_complete_fx():
    # Shown on a goal counter (in UI units) when its count changes or it completes.
    burst_effect(PREFABS + "MatchEffect/TargetCompleteFX", "UI", 0.2, [0.3, 0.5], [60, 140], [10, 22],
                 "#fff1c1", 10, 20, 50, max_particles=30)


def colour_goal():
    write(PREFABS + "Goal/ColorCollectionGoal", {
        "name": "ColorCollectionGoal",
        "components": [{"ColorCollectionGoal": {
            "counter": "Match3Submodule/Export/" + PREFABS + "TargetCounter/TargetCounterColor"}}],
    })


def colour_counter():
    write(PREFABS + "TargetCounter/TargetCounterColor", {
        "name": "TargetCounterColor", "layer": "UI",
        "rectTransform": {"size": [96, 96]},
        "components": [{"TargetCounterColor": {"counter": "counter", "nodeTarget": "Icon",
                                               "targetComplete": "CompleteBG"}}],
        "children": [
            {"name": "bg", "layer": "UI", "rectTransform": {"size": [96, 96]},
             "components": [{"Image": {"sprite": TEX + "public/counter_bg", "raycastTarget": False}}]},
            {"name": "Icon", "layer": "UI", "rectTransform": {"size": [60, 60], "position": [0, 6]},
             "components": [
                 {"Image": {"sprite": TEX + "public/fetureIcon_red", "raycastTarget": False,
                            "preserveAspect": True}},
                 {"SetSpriteColor": {"target": "Image", "action": "ChangeSprite",
                                     "sprites": colour_sprites("public/", "fetureIcon_")}}]},
            {"name": "counter", "layer": "UI", "rectTransform": {"size": [90, 34], "position": [0, -34]},
             "components": [{"Text": {"text": "0", "fontSize": 26, "fontStyle": "Bold", "color": "#fff1c1",
                                      "alignment": "MiddleCenter", "raycastTarget": False}}]},
            {"name": "CompleteBG", "layer": "UI", "active": False,
             "rectTransform": {"size": [44, 44], "position": [26, -26]},
             "components": [{"Image": {"sprite": TEX + "public/counter_tick", "raycastTarget": False}}]},
        ],
    })


if __name__ == "__main__":
    slot()
    simple_chip()
    generator()
    cell("CellSpine", "#ffffff", 0)
    cell("CellSpine_lightGroup", "#ffd9a0", 1)
    small_match_fx()
    target_complete_fx()
    # The colour goal's template is written with the other goals (make_goals_content.py).
    colour_counter()
    print("board templates written under", os.path.normpath(EXPORT))
