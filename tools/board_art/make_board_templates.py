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


def small_match_fx():
    write(PREFABS + "MatchEffect/SmallMatchFX", {
        "name": "SmallMatchFX", "layer": "FightEffect",
        "children": [{
            "name": "lizi", "layer": "FightEffect",
            "components": [
                {"ParticleSystem": {
                    "main": {"duration": 0.25, "loop": False, "startLifetime": [0.25, 0.45],
                             "startSpeed": [1.2, 2.6], "startSize": [0.1, 0.22], "startColor": "#ffd27a",
                             "gravityModifier": 0.4, "maxParticles": 40, "playOnAwake": True},
                    "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 14}]},
                    "shape": {"shape": "Circle", "radius": 0.18},
                    "useAutoRandomSeed": True}},
                {"ParticleSystemRenderer": {"sprite": TEX + "Effect/spark", "blend": "Additive",
                                            "sortingOrder": 900}},
            ],
        }],
    })


def target_complete_fx():
    # Shown on a goal counter (in UI units) when its count changes or it completes.
    write(PREFABS + "MatchEffect/TargetCompleteFX", {
        "name": "TargetCompleteFX", "layer": "UI",
        "children": [{
            "name": "lizi", "layer": "UI",
            "components": [
                {"ParticleSystem": {
                    "main": {"duration": 0.2, "loop": False, "startLifetime": [0.3, 0.5],
                             "startSpeed": [60, 140], "startSize": [10, 22], "startColor": "#fff1c1",
                             "maxParticles": 30, "playOnAwake": True},
                    "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 10}]},
                    "shape": {"shape": "Circle", "radius": 20},
                    "useAutoRandomSeed": True}},
                {"ParticleSystemRenderer": {"sprite": TEX + "Effect/spark", "blend": "Additive",
                                            "sortingOrder": 50}},
            ],
        }],
    })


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
    colour_goal()
    colour_counter()
    print("board templates written under", os.path.normpath(EXPORT))
