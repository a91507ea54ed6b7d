"""Writes the shipped level files content/bundles/Match3Submodule/Export/levels/Release/LevelItem_<fileId>.json.

Each file is written exactly as the game's own level writer writes a design, so reading a file and
writing it back gives the same text. The levels are a gentle start: small boards of four or five
colours, every slot holding a chip from the first frame, a generator over every column, colour goals
that a few taps per colour reach, and plenty of moves.
"""
import json
import os

from common import ROOT

LEVEL_DIR = os.path.join(ROOT, "content", "bundles", "Match3Submodule", "Export", "levels", "Release")
COLORS = ["Red", "Green", "Blue", "Yellow", "Purple", "Orange"]
SIMPLE_CHIP = (21, "SimpleChip")
GENERATOR = (1, "SlotGenerator")

# level: (width, height, colours, moves, goal counts per colour, star scores)
LEVELS = {
    1: (7, 7, 4, 25, {0: 14}, (200, 350, 500)),
    2: (7, 7, 4, 25, {2: 16}, (250, 400, 550)),
    3: (7, 7, 4, 25, {0: 12, 1: 12}, (300, 500, 700)),
    4: (8, 8, 4, 25, {3: 18}, (300, 500, 700)),
    5: (8, 8, 4, 28, {1: 10, 2: 10}, (300, 550, 800)),
    6: (8, 8, 5, 30, {4: 10}, (250, 450, 650)),
    7: (9, 9, 5, 30, {0: 12, 3: 12}, (350, 650, 950)),
    8: (9, 9, 5, 30, {2: 14}, (300, 550, 800)),
    9: (9, 9, 5, 28, {1: 12, 4: 12}, (400, 700, 1000)),
    10: (9, 9, 5, 30, {0: 10, 2: 10, 3: 10}, (450, 800, 1150)),
}


def q(text):
    return json.dumps(text, ensure_ascii=False)


def number(value):
    if isinstance(value, float):
        return "%.7g" % value
    return str(value)


def record(scalars, appended=()):
    """One record as the game writes it: `"name" :value` scalars, then `"name":` lists."""
    parts = [q(k) + " :" + (q(v) if isinstance(v, str) else number(v)) for k, v in scalars]
    parts += [q(k) + ":" + v for k, v in appended]
    return "{" + ",".join(parts) + "}"


def array(items):
    return "[" + ",".join(items) + "]"


def generator_group(group_id, colors):
    return record([("id", group_id), ("number", group_id), ("keys", json.dumps(list(range(colors)), separators=(",", ":"))),
                   ("values", json.dumps([10] * colors, separators=(",", ":"))), ("ExtGroupType", "")])


def parameter(name, value=0, color="Unknown"):
    discolor = record([("activeDiscolorRandom", "False"), ("randomListCount", 0), ("randomList", "[]")],
                      [("discolorElementOfGroup", generator_group(0, 0))])
    return record([("name", name), ("Float", value), ("ItemColor", color), ("Coordinate", "(0, 0)"),
                   ("Text", ""), ("Direction", 1)], [("discolorExtension", discolor)])


def content(element, name, ctype, parameters):
    return record([("name", name), ("elementId", element), ("type", ctype), ("modifier", ""), ("layer", 1)],
                  [("parameters", array(parameters))])


class Lcg:
    """A small fixed generator, so the boards are the same on every run of this script."""

    def __init__(self, seed):
        self.state = seed * 2654435761 % 2**32 or 1

    def next(self, n):
        self.state = (self.state * 1103515245 + 12345) % 2**31
        return (self.state >> 8) % n


def board(level, width, height, colors):
    """Chip colours by cell: mostly random, with a neighbour's colour repeated often enough that
    many groups of two or more stand ready from the first tap."""
    rng = Lcg(level)
    cells = {}
    for y in range(height):
        for x in range(width):
            if x > 0 and rng.next(4) == 0:
                cells[(x, y)] = cells[(x - 1, y)]
            elif y > 0 and rng.next(4) == 0:
                cells[(x, y)] = cells[(x, y - 1)]
            else:
                cells[(x, y)] = rng.next(colors)
    return cells


def level_file(level):
    width, height, colors, moves, goal_counts, stars = LEVELS[level]
    cells = board(level, width, height, colors)
    slots = []
    for x in range(width):
        for y in range(height):
            contents = [content(SIMPLE_CHIP[0], SIMPLE_CHIP[1], "Chip", [parameter("color", 0, COLORS[cells[(x, y)]])])]
            if y == height - 1:
                contents.append(content(GENERATOR[0], GENERATOR[1], "Modifier", [parameter("generatorGroupsIndex", 0)]))
            slots.append(record([("position", f"({x}, {y})")], [("content", array(contents))]))
    goal_parameters = [parameter("targetColorCount", len(goal_counts))]
    for i, (color, count) in enumerate(sorted(goal_counts.items())):
        goal_parameters.append(parameter(f"count_{i}", count, COLORS[color]))
    goal = record([("prefabName", "ColorCollectionGoal"), ("goalId", SIMPLE_CHIP[0])],
                  [("parameters", array(goal_parameters))])
    extension = record([("elementId", -1), ("amount", 0), ("max", 0), ("min", 0)])
    return record(
        [("ID", level), ("number", level), ("colorCount", colors), ("firstStarScore", stars[0]),
         ("secondStarScore", stars[1]), ("thirdStarScore", stars[2]), ("rocketHorizontalProbability", 0.5),
         ("movesCount", moves), ("width", width), ("height", height), ("path", "")],
        [("elementGroups", "[]"), ("generatorGroups", array([generator_group(0, colors)])),
         ("generatorExtension", extension), ("parameters", "[]"), ("goals", array([goal])),
         ("slots", array(slots))])


def level_files():
    os.makedirs(LEVEL_DIR, exist_ok=True)
    for level in LEVELS:
        with open(os.path.join(LEVEL_DIR, f"LevelItem_{level}.json"), "w", encoding="utf-8") as f:
            f.write(level_file(level))


if __name__ == "__main__":
    level_files()
