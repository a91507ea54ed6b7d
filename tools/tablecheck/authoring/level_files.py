"""Writes the shipped level files content/bundles/Match3Submodule/Export/levels/Release/LevelItem_<fileId>.json.

Each file is written exactly as the game's own level writer writes a design, so reading a file and
writing it back gives the same text. Levels 1 to 10 are a gentle start: small boards of four or five
colours, every slot holding a chip from the first frame, a generator over every column, colour goals
that a few taps per colour reach, and plenty of moves. Levels 11 to 30 bring in the board pieces a
few at a time (FEATURE_LEVELS): each piece kind in two levels, each bomb mix set up once by two
touching bombs, and goals that collect the level's pieces.
"""
import importlib
import json
import os
import sys

from common import ROOT

LEVEL_DIR = os.path.join(ROOT, "content", "bundles", "Match3Submodule", "Export", "levels", "Release")
COLORS = ["Red", "Green", "Blue", "Yellow", "Purple", "Orange"]
SIMPLE_CHIP = (21, "SimpleChip")
GENERATOR = (1, "SlotGenerator")

# level: (width, height, colours, moves, goal counts per colour, star scores)
LEVELS = {
    1: (7, 7, 4, 25, {0: 14}, (200, 350, 500)),
    2: (7, 7, 4, 25, {0: 16}, (250, 400, 550)),
    3: (7, 7, 4, 25, {0: 12, 1: 12}, (300, 500, 700)),
    4: (8, 8, 4, 25, {3: 18}, (300, 500, 700)),
    5: (8, 8, 4, 28, {1: 10, 2: 10}, (300, 550, 800)),
    6: (8, 8, 5, 30, {4: 10}, (250, 450, 650)),
    7: (9, 9, 5, 30, {0: 12, 3: 12}, (350, 650, 950)),
    8: (9, 9, 5, 30, {2: 14}, (300, 550, 800)),
    9: (9, 9, 5, 28, {1: 12, 4: 12}, (400, 700, 1000)),
    10: (9, 9, 5, 30, {0: 10, 2: 10, 3: 10}, (450, 800, 1150)),
}


# The chips the first levels' guides point at, fixed so that each guide works on every seed: the cells
# a guide opens and the ring around them (colour numbers as in COLORS). Level 2's first tap clears a
# red pair for its red goal; level 3 holds exactly five of one colour in a row, so the tap in their
# middle makes a rocket. (Level 1's open cells already lie in one red group.)
GUIDE_CHIPS = {
    2: {(2, 4): 0, (3, 4): 0, (1, 4): 1, (4, 4): 2, (2, 3): 3, (3, 3): 1, (2, 5): 2, (3, 5): 3},
    3: {(2, 2): 0, (3, 2): 0, (4, 2): 0, (5, 2): 0, (6, 2): 0, (1, 2): 1,
        (2, 1): 1, (3, 1): 2, (4, 1): 3, (5, 1): 1, (6, 1): 2, (2, 3): 3, (3, 3): 1, (4, 3): 2, (5, 3): 3,
        (6, 3): 1},
}


def no_group_board(width, height, colors):
    """A full board on which no two touching chips share a colour (the shuffle guide's stuck board):
    neighbours across differ by 1 and neighbours up and down by 2, modulo five colours."""
    assert colors == 5
    return {(x, y): (x + 2 * y) % colors for x in range(width) for y in range(height)}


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


def generator_group(group_id, colors, keys=None, weights=None):
    keys = list(range(colors)) if keys is None else keys
    weights = [10] * len(keys) if weights is None else weights
    return record([("id", group_id), ("number", group_id), ("keys", json.dumps(keys, separators=(",", ":"))),
                   ("values", json.dumps(weights, separators=(",", ":"))), ("ExtGroupType", "")])


def discolor_record(random=False, colour_list=(), group_keys=()):
    """The colour rules of a colour-changing piece: a cyclic list of colour numbers, or (random) a
    weighted draw from a group of colour numbers."""
    return record([("activeDiscolorRandom", "True" if random else "False"), ("randomListCount", len(colour_list)),
                   ("randomList", json.dumps(list(colour_list), separators=(",", ":")))],
                  [("discolorElementOfGroup", generator_group(0, 0, list(group_keys)))])


def parameter(name, value=0, color="Unknown", direction=1, discolor=None):
    return record([("name", name), ("Float", value), ("ItemColor", color), ("Coordinate", "(0, 0)"),
                   ("Text", ""), ("Direction", direction)], [("discolorExtension", discolor or discolor_record())])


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
    cells.update(GUIDE_CHIPS.get(level, {}))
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


# ---------------------------------------------------------------- levels with board pieces

# element id: (template, slot layer of the design)
PIECES = {
    2: ("IngredientHolder", "Modifier"), 8: ("Honey", "Block"), 22: ("BalloonChip", "Chip"),
    23: ("CoinChip", "Chip"), 24: ("ColorBalloon", "Chip"), 25: ("StoneChip", "Chip"), 26: ("HoneyPot", "Chip"),
    27: ("RainbowHorseChip", "Chip"), 28: ("IngredientChip", "Chip"), 30: ("BigIngredientChip", "Chip"),
    31: ("PearlChip", "Chip"), 32: ("Shell", "Chip"), 33: ("Bulb", "Chip"), 34: ("Watermelon", "Chip"),
    35: ("Egg", "Chip"), 36: ("DiscolorElement", "Chip"), 37: ("HorVGrayBomb", "Chip"), 38: ("GrayBomb", "Chip"),
    39: ("DiscoBomb", "Chip"), 44: ("SimpleBomb", "Chip"), 45: ("CrossBomb", "Chip"),
    46: ("CrossGrayBomb", "Chip"), 47: ("NodeBomb", "Chip"), 48: ("ColoredNodeBomb", "Chip"),
}
BIG = {30}  # 2x2 pieces: the cell given is the top-left one, the piece also covers x+1 and y-1
HORIZONTAL, VERTICAL = 1, 2


def layer(n):
    return [parameter("layer", n)]


def color(c):
    return [parameter("color", 0, COLORS[c])]


def direction(d):
    return [parameter("direction", 0, direction=d)]


def candle_list(*colours):
    return [parameter("ActiveRandomDiscolor", discolor=discolor_record(colour_list=colours)),
            parameter("ActiveRandomColor")]


def candle_draw(*colours):
    return [parameter("ActiveRandomDiscolor", discolor=discolor_record(random=True, group_keys=colours)),
            parameter("ActiveRandomColor")]


def ring(cx, cy):
    return [(cx - 1, cy), (cx + 1, cy), (cx, cy - 1), (cx, cy + 1)]


# level: dict of the board (w, h), colours, moves, stars, pieces [(element, [cells], parameters or a
# function of the cell's index)], exits [columns], honey [cells] and goals [(element, count)].
# Obstacles sit below the top row (the generators' row), ingredients ride down to exits in row 0.
FEATURE_LEVELS = {
    11: dict(size=(8, 8), colors=5, moves=20, stars=(600, 1000, 1400),
             pieces=[(22, [(1, 2), (2, 4), (3, 3), (4, 3), (5, 4), (6, 2), (2, 1), (5, 1), (1, 5), (6, 5), (3, 6),
                           (4, 6)], layer(1))],
             goals=[(22, 12)]),
    12: dict(size=(8, 8), colors=5, moves=22, stars=(700, 1200, 1700),
             pieces=[(22, [(1, 1), (1, 4), (2, 5), (5, 5), (6, 4), (6, 1)], layer(3)),
                     (38, [(3, 2), (4, 2)], [])],
             goals=[(22, 6)]),
    13: dict(size=(8, 8), colors=5, moves=22, stars=(600, 1000, 1400),
             pieces=[(25, [(1, 1), (2, 3), (1, 5), (6, 1), (5, 3), (6, 5), (3, 5), (4, 1), (2, 6), (5, 6), (0, 3),
                           (7, 3)], []),
                     (37, [(3, 3)], direction(HORIZONTAL)), (37, [(4, 3)], direction(VERTICAL))],
             goals=[(25, 12)]),
    14: dict(size=(8, 8), colors=5, moves=30, stars=(600, 1000, 1400),
             pieces=[(24, [(1, 2), (3, 2), (5, 2), (2, 4), (4, 4), (6, 4), (1, 5), (6, 1)],
                      lambda i: color(i % 5))],
             goals=[(24, 8)]),
    15: dict(size=(8, 8), colors=5, moves=22, stars=(800, 1300, 1800),
             pieces=[(23, [(x, y) for y in (2, 4) for x in (1, 2, 5, 6)] + [(3, 3), (4, 3)],
                      lambda i: layer(2 if i % 3 == 0 else 1))],
             goals=[(23, 10)]),
    16: dict(size=(8, 8), colors=4, moves=24, stars=(500, 900, 1300),
             pieces=[(28, [(1, 6), (4, 6), (6, 5)], [])], exits=[1, 2, 4, 5, 6],
             goals=[(28, 3)]),
    17: dict(size=(8, 8), colors=5, moves=22, stars=(700, 1200, 1700),
             pieces=[(26, [(1, 2), (2, 4), (5, 4), (6, 2), (1, 5), (6, 5), (2, 6), (5, 6)], []),
                     (39, [(3, 4)], color(0)), (39, [(4, 4)], color(2))],
             honey=[(0, 0), (3, 0), (4, 0), (7, 0)], goals=[(26, 8), (8, 4)]),
    18: dict(size=(8, 8), colors=5, moves=26, stars=(700, 1200, 1700),
             pieces=[(27, [(1, 1), (2, 3), (1, 5), (6, 1), (5, 3), (6, 5)], []),
                     (37, [(3, 4)], direction(HORIZONTAL)), (38, [(4, 4)], [])],
             goals=[(27, 6)]),
    # No group from the first frame: the level's guide teaches the shuffle booster.
    19: dict(size=(8, 8), colors=5, moves=22, stars=(600, 1000, 1400), no_group=True,
             pieces=[(31, [(1, 1), (3, 1), (5, 1), (2, 3), (4, 3), (6, 3), (1, 5), (6, 5), (3, 5), (4, 5), (0, 2),
                           (7, 2)],
                      lambda i: direction(1 if i % 2 == 0 else 0))],
             goals=[(31, 12)]),
    20: dict(size=(8, 8), colors=5, moves=30, stars=(700, 1200, 1700),
             pieces=[(32, [(1, 2), (3, 2), (4, 2), (6, 2), (2, 4), (5, 4), (1, 5), (6, 5)], []),
                     (25, [(2, 1), (5, 1), (3, 5), (4, 5)], [])],
             goals=[(32, 8), (25, 4)]),
    21: dict(size=(8, 8), colors=5, moves=22, stars=(700, 1200, 1700),
             pieces=[(33, [(1, 1), (6, 1), (2, 3), (5, 3), (1, 5), (6, 5), (3, 5), (4, 5)], layer(2)),
                     (44, [(3, 3)], color(1))],
             goals=[(33, 8)]),
    22: dict(size=(8, 8), colors=5, moves=22, stars=(700, 1200, 1700),
             pieces=[(34, [(1, 1), (6, 1), (2, 3), (5, 3), (1, 5), (6, 5)], layer(3)), (45, [(4, 3)], color(3))],
             goals=[(34, 6)]),
    23: dict(size=(8, 8), colors=5, moves=28, stars=(700, 1200, 1700),
             pieces=[(35, [(1, 1), (6, 1), (2, 3), (5, 3), (1, 5), (6, 5)],
                      lambda i: layer(2) if i % 2 == 0 else layer(1) + color(i % 5)),
                     (24, [(3, 1), (4, 1), (3, 5), (4, 5)], lambda i: color((i + 2) % 5))],
             goals=[(35, 6), (24, 4)]),
    24: dict(size=(9, 9), colors=5, moves=28, stars=(700, 1200, 1700),
             pieces=[(36, [(1, 1), (7, 1), (2, 4), (6, 4), (1, 6), (7, 6)],
                      lambda i: candle_list(*[(i + k) % 5 for k in (0, 2, 4)])),
                     (39, [(4, 3)], color(4)), (37, [(4, 4)], direction(VERTICAL))],
             goals=[(36, 6)]),
    25: dict(size=(8, 9), colors=4, moves=26, stars=(600, 1000, 1400),
             pieces=[(30, [(3, 7)], []), (28, [(1, 6), (6, 6)], [])], exits=[1, 3, 4, 6],
             goals=[(30, 1), (28, 2)]),
    26: dict(size=(9, 9), colors=5, moves=36, stars=(800, 1300, 1800),
             pieces=[(36, [(1, 1), (7, 1), (4, 6), (4, 2)], lambda i: candle_draw(0, 1, 2, 3, 4)),
                     (35, [(2, 3), (6, 3), (2, 6), (6, 6)], layer(2)),
                     (33, [(1, 4), (7, 4), (3, 1), (5, 1)], layer(2))],
             goals=[(36, 4), (35, 4), (33, 4)]),
    27: dict(size=(9, 9), colors=5, moves=24, stars=(800, 1300, 1800),
             pieces=[(34, [(2, 2), (5, 2), (2, 4), (6, 4), (3, 6), (5, 6), (1, 1), (7, 1)], layer(3)),
                     (44, [(3, 3)], color(0)), (45, [(4, 3)], color(1)), (46, [(6, 6)], [])],
             goals=[(34, 8)]),
    28: dict(size=(9, 9), colors=5, moves=30, stars=(800, 1300, 1800),
             pieces=[(27, [(1, 1), (7, 1), (1, 4), (7, 4), (1, 6), (7, 6), (3, 6), (5, 6)], []),
                     (46, [(3, 3)], []), (47, [(4, 3)], []), (48, [(5, 3)], color(2))],
             goals=[(27, 8)]),
    29: dict(size=(9, 10), colors=5, moves=34, stars=(900, 1500, 2100),
             pieces=[(30, [(3, 8)], []), (31, [(1, 3), (7, 3)], lambda i: direction(i % 2)),
                     (32, [(2, 5), (6, 5)], []), (26, [(1, 6), (7, 6)], [])],
             exits=[3, 4], honey=[(0, 0), (1, 0), (7, 0), (8, 0)],
             goals=[(30, 1), (31, 2), (32, 2), (26, 2)]),
    30: dict(size=(9, 9), colors=5, moves=24, stars=(900, 1500, 2100),
             pieces=[(23, [(1, 2), (3, 2), (5, 2), (7, 2), (2, 5), (6, 5)], layer(1)),
                     (22, [(1, 5), (7, 5), (4, 1)], layer(2)),
                     (47, [(4, 4)], []), (48, [(4, 6)], color(3))],
             goals=[(23, 6)]),
}


def design_file(level, spec, cells, goal_name=None):
    """The file text of a level whose cells are filled: the cells with a generator over each column's
    top cell, the goals of spec["goals"] (template name "<piece>Goal" unless goal_name says) and the
    level's numbers."""
    width, height = spec["size"]
    colors, moves, stars = spec["colors"], spec["moves"], spec["stars"]
    slots = []
    for x in range(width):
        for y in range(height):
            contents = list(cells[(x, y)])
            if y == height - 1:
                contents.append(content(GENERATOR[0], GENERATOR[1], "Modifier", [parameter("generatorGroupsIndex", 0)]))
            slots.append(record([("position", f"({x}, {y})")], [("content", array(contents))]))
    name = goal_name or (lambda element: PIECES[element][0] + "Goal")
    goals = [record([("prefabName", name(element)), ("goalId", element)],
                    [("parameters", array([parameter("count", count)]))])
             for element, count in spec["goals"]]
    extension = record([("elementId", -1), ("amount", 0), ("max", 0), ("min", 0)])
    return record(
        [("ID", level), ("number", level), ("colorCount", colors), ("firstStarScore", stars[0]),
         ("secondStarScore", stars[1]), ("thirdStarScore", stars[2]), ("rocketHorizontalProbability", 0.5),
         ("movesCount", moves), ("width", width), ("height", height), ("path", "")],
        [("elementGroups", "[]"), ("generatorGroups", array([generator_group(0, colors)])),
         ("generatorExtension", extension), ("parameters", "[]"), ("goals", array(goals)),
         ("slots", array(slots))])


def feature_level_file(level):
    spec = FEATURE_LEVELS[level]
    width, height = spec["size"]
    colors, moves, stars = spec["colors"], spec["moves"], spec["stars"]
    chips = no_group_board(width, height, colors) if spec.get("no_group") else board(level, width, height, colors)
    cells = {(x, y): [content(SIMPLE_CHIP[0], SIMPLE_CHIP[1], "Chip", [parameter("color", 0, COLORS[chips[(x, y)]])])]
             for x in range(width) for y in range(height)}
    for element, where, values in spec["pieces"]:
        name, kind = PIECES[element]
        for i, cell in enumerate(where):
            assert cell in cells and 0 < cell[1] < height - 1 or element in BIG, (level, element, cell)
            parameters = values(i) if callable(values) else values
            cells[cell] = [content(element, name, kind, parameters)]
            if element in BIG:
                for covered in ((cell[0] + 1, cell[1]), (cell[0], cell[1] - 1), (cell[0] + 1, cell[1] - 1)):
                    cells[covered] = []
    for cell in spec.get("honey", []):
        cells[cell] = [content(8, *PIECES[8], [])]
    for x in spec.get("exits", []):
        cells[(x, 0)].append(content(2, *PIECES[2], []))
    return design_file(level, spec, cells)


# Families of obstacle pieces author their levels in modules of their own next to this file; each
# has register(level_files_module), which may add to PIECES and FEATURE_LEVELS, or put into
# LEVEL_WRITERS a function (level) -> file text for a level whose board this module cannot describe.
LEVEL_WRITERS = {}
OBSTACLE_MODULES = ("levels_blocks", "levels_cages", "levels_triggers")


def register_obstacle_levels():
    here = os.path.dirname(os.path.abspath(__file__))
    if here not in sys.path:
        sys.path.insert(0, here)
    for name in OBSTACLE_MODULES:
        if os.path.exists(os.path.join(here, name + ".py")):
            importlib.import_module(name).register(sys.modules[__name__])


def level_files():
    register_obstacle_levels()
    os.makedirs(LEVEL_DIR, exist_ok=True)
    for level in LEVELS:
        with open(os.path.join(LEVEL_DIR, f"LevelItem_{level}.json"), "w", encoding="utf-8") as f:
            f.write(level_file(level))
    for level in FEATURE_LEVELS:
        with open(os.path.join(LEVEL_DIR, f"LevelItem_{level}.json"), "w", encoding="utf-8") as f:
            f.write(feature_level_file(level))
    for level, writer in LEVEL_WRITERS.items():
        with open(os.path.join(LEVEL_DIR, f"LevelItem_{level}.json"), "w", encoding="utf-8") as f:
            f.write(writer(level))


if __name__ == "__main__":
    level_files()
