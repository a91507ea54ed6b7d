"""The levels of the paper dragons, lantern stacks, bells, the glow frog, street lamps and flower pots:
paper dragons reached by bombs (46), lantern stacks and street lamps (47), bells among lantern stacks
(48), the glow frog with its bubble goal and flower pots (49), and all of them together (50).

Paper dragons take hits only from blasts and boosters, one per bomb and move, so their levels set
bombs and rockets beside them. Every lamp names its group; a group breaks once all its lamps are dark.
Pieces of other families (crates, teleports, moss, padlocks, stone posts) join a level once their
templates are committed.
"""

# element id: (template, slot layer of the design)
TRIGGER_PIECES = {
    15: ("RainbowSheep", "Block"), 16: ("CanTower", "Block"), 17: ("TriggerChip", "Block"),
    18: ("BubbleFishTriggerChip", "Block"), 19: ("LightGroup", "Block"), 20: ("FlowerPot", "Block"),
}
# 2x2 pieces: the cell given is the top-left one; the piece also covers x+1 and y-1.
BIG = {15, 16}
# Blocks that stay for the whole level (bells, glow frogs).
STAY = {17, 18}
BUBBLE = 42
# Goals whose template is not "<piece>Goal".
GOAL_NAMES = {BUBBLE: "BubbleGoal"}
# Pieces of other families, by element id: ink crates, single-ink crates (2x2 like ours), teleports
# and moss (beside the cell's chip), dyed crates, stone posts and padlocks.
CRATE, ONE_INK, TELEPORT, MOSS, DYED, POST, PADLOCK = 13, 14, 4, 29, 7, 9, 10
BESIDE_CHIP = {TELEPORT, MOSS}
HOLDS_CHIP = {PADLOCK}
BIG_GUESTS = {CRATE, ONE_INK}


def register(lf):
    lf.PIECES.update(TRIGGER_PIECES)
    layer, direction = lf.layer, lf.direction
    H, V = lf.HORIZONTAL, lf.VERTICAL

    def group(n):
        return [lf.parameter("group", n)]

    # A piece of another family comes in once its template is committed.
    def have(element):
        return element in lf.PIECES and template_exists(lf, lf.PIECES[element][0])

    def guest(element, where, values, goal=None):
        if not have(element):
            return [], []
        return [(element, where, values)], ([goal] if goal else [])

    def target(x, y):
        return [lf.record([("name", "target"), ("Float", 0), ("ItemColor", "Unknown"),
                           ("Coordinate", f"({x}, {y})"), ("Text", ""), ("Direction", 1)],
                          [("discolorExtension", lf.discolor_record())])]

    guests = {
        46: [guest(ONE_INK, [(3, 3)], lf.color(1), (ONE_INK, 4))],
        47: [guest(DYED, [(1, 6), (7, 6)], lambda i: lf.color(i * 2) + layer(1), (DYED, 2)),
             guest(POST, [(0, 2), (8, 2)], [])],
        48: [guest(PADLOCK, [(1, 4), (7, 4)], []), guest(TELEPORT, [(0, 0), (8, 0)], lambda i: target(2 + 4 * i, 8))],
        49: [guest(MOSS, [(3, 2), (5, 2), (3, 6), (5, 6)], layer(1), (MOSS, 8))],
        # Both crates stand in the way here; the goals are the lamps, pot, bells, frog and dragon.
        50: [guest(CRATE, [(5, 2)], []), guest(ONE_INK, [(1, 2)], lf.color(3))],
    }

    levels = {
        46: dict(size=(9, 9), colors=5, moves=40, stars=(900, 1500, 2100),
                 pieces=[(15, [(1, 6), (6, 6)], []),
                         (38, [(3, 6), (5, 5), (3, 5)], []), (37, [(3, 4)], direction(H)),
                         (37, [(5, 7)], direction(V)), (38, [(1, 4), (7, 4)], []), (39, [(4, 1)], [])],
                 goals=[(15, 2)]),
        47: dict(size=(9, 9), colors=5, moves=32, stars=(900, 1500, 2100),
                 pieces=[(16, [(1, 4), (6, 4)], []),
                         (19, [(3, 6), (4, 6), (5, 6)], group(1)), (19, [(3, 1), (4, 1), (5, 1)], group(2))],
                 goals=[(16, 18), (19, 6)]),
        48: dict(size=(9, 9), colors=5, moves=26, stars=(900, 1500, 2100),
                 pieces=[(17, [(1, 0), (4, 0), (7, 0)], []), (16, [(3, 3)], []),
                         (38, [(1, 2)], []), (37, [(7, 2)], direction(V))],
                 goals=[(17, 18), (16, 9)]),
        49: dict(size=(9, 9), colors=5, moves=36, stars=(900, 1500, 2100),
                 pieces=[(18, [(4, 4)], direction(1)),
                         (20, [(1, 2), (7, 2)], layer(2)), (20, [(1, 6), (7, 6)], layer(1))],
                 goals=[(BUBBLE, 3), (20, 4)]),
        50: dict(size=(9, 9), colors=5, moves=40, stars=(1000, 1700, 2400),
                 pieces=[(15, [(3, 6)], []), (38, [(2, 6), (5, 5), (2, 5)], []), (37, [(5, 6)], direction(V)),
                         (18, [(7, 6)], direction(2)),
                         (19, [(0, 3), (1, 3)], group(1)), (19, [(7, 3), (8, 3)], group(2)),
                         (20, [(4, 2)], layer(2)),
                         (17, [(4, 4)], [])],
                 goals=[(15, 1), (19, 4), (17, 6), (BUBBLE, 2)]),
    }
    for level, spec in levels.items():
        for pieces, goals in guests.get(level, []):
            spec["pieces"] += pieces
            spec["goals"] += goals
        lf.LEVEL_WRITERS[level] = lambda n, spec=spec: level_file(lf, n, spec)


def template_exists(lf, name):
    """Whether the piece's template is committed: a level must not name one that only a work in
    progress has."""
    import subprocess
    rel = "content/bundles/Match3Submodule/Export/Match/LevelPrefabs/Feature/" + name + ".json"
    # In the last commit, not merely staged.
    found = subprocess.run(["git", "cat-file", "-e", "HEAD:" + rel], cwd=lf.ROOT, capture_output=True)
    return found.returncode == 0


def covered(cell):
    return [(cell[0] + 1, cell[1]), (cell[0], cell[1] - 1), (cell[0] + 1, cell[1] - 1)]


def level_file(lf, level, spec):
    """A level as the feature levels are written; a 2x2 piece empties the three cells it also covers."""
    record, array, content, parameter = lf.record, lf.array, lf.content, lf.parameter
    width, height = spec["size"]
    colors, moves, stars = spec["colors"], spec["moves"], spec["stars"]
    chips = lf.board(level, width, height, colors)
    cells = {(x, y): [content(lf.SIMPLE_CHIP[0], lf.SIMPLE_CHIP[1], "Chip",
                              [parameter("color", 0, lf.COLORS[chips[(x, y)]])])]
             for x in range(width) for y in range(height)}
    taken = set()
    for element, where, values in spec["pieces"]:
        name, kind = lf.PIECES[element]
        for i, cell in enumerate(where):
            parameters = values(i) if callable(values) else values
            piece = content(element, name, kind, parameters)
            if element in BESIDE_CHIP:
                assert cell in cells and cell[1] < height - 1 and cell not in taken, (level, element, cell)
                cells[cell] = cells[cell] + [piece]
                continue
            square = [cell] + (covered(cell) if element in BIG | BIG_GUESTS else [])
            for c in square:
                # Below the generators' row; a block that stays for the level may stand in the bottom
                # row, where no cell waits for chips to fall past it.
                assert c in cells and (0 < c[1] or element in STAY) and c[1] < height - 1, (level, element, cell)
                assert c not in taken, (level, element, cell, "overlaps another piece")
                taken.add(c)
            cells[cell] = cells[cell] + [piece] if element in HOLDS_CHIP else [piece]
            for c in square[1:]:
                cells[c] = []
    return lf.design_file(level, spec, cells,
                          goal_name=lambda e: GOAL_NAMES.get(e, lf.PIECES.get(e, ("",))[0] + "Goal"))
