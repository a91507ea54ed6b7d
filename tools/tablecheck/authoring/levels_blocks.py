"""The levels of the crates and the soot and frost: paper crates (31), paper and iron crates (32), dyed
crates (34), stone posts among crates (36), padlocks among rope nets (37), soot (38) and frost (39).

Iron crates and padlocks break only by blasts and boosters, so each level that has them sets bombs and
rockets beside them. Frost, padlocks and nets hold the chip of their cell, which this module writes
under them.
"""

# element id: (template, slot layer of the design)
BLOCKS = {
    5: ("Box", "Block"), 6: ("IronBox", "Block"), 7: ("ColorBox", "Block"), 9: ("UndeadBlocker", "Block"),
    10: ("LockBlock", "Block"), 11: ("Slime", "Block"), 12: ("Ice", "Block"),
}
# Pieces that keep the chip of their cell.
HOLDS_CHIP = {10, 12, 40}
STONE_POST, NET = 9, 40


def register(lf):
    lf.PIECES.update(BLOCKS)
    # The rope net is its family's; level 37 needs its entry before that family registers.
    lf.PIECES.setdefault(NET, ("IronCage", "Cage"))
    layer, color, direction = lf.layer, lf.color, lf.direction
    H, V = lf.HORIZONTAL, lf.VERTICAL

    levels = {
        31: dict(size=(8, 8), colors=5, moves=20, stars=(900, 1500, 2100),
                 pieces=[(5, [(1, 2), (2, 2), (5, 2), (6, 2), (3, 4), (4, 4), (1, 5), (6, 5), (3, 1), (4, 1),
                              (0, 3), (7, 3), (2, 6), (5, 6)],
                          lambda i: layer(3 if i < 4 else 2))],
                 goals=[(5, 14)]),
        32: dict(size=(8, 8), colors=5, moves=24, stars=(800, 1300, 1800),
                 pieces=[(5, [(1, 1), (6, 1), (1, 5), (6, 5), (3, 3), (4, 3)], layer(2)),
                         (6, [(2, 3), (5, 3), (3, 5), (4, 5)], []),
                         (38, [(3, 4)], []), (37, [(4, 4)], direction(H)), (38, [(4, 2)], [])],
                 goals=[(5, 6), (6, 4)]),
        34: dict(size=(8, 8), colors=5, moves=26, stars=(700, 1200, 1700),
                 pieces=[(7, [(1, 2), (3, 2), (5, 2), (2, 4), (4, 4), (6, 4), (1, 5), (6, 1)],
                          lambda i: color(i % 5) + layer(2 if i % 3 == 0 else 1))],
                 goals=[(7, 8)]),
        36: dict(size=(9, 9), colors=5, moves=26, stars=(800, 1300, 1800),
                 pieces=[(STONE_POST, [(0, 4), (8, 4), (4, 1), (4, 7)], []),
                         (5, [(1, 2), (7, 2), (2, 5), (6, 5), (3, 3), (5, 3)], layer(2)),
                         (6, [(3, 6), (5, 6), (2, 2), (6, 2)], []),
                         (38, [(4, 6)], []), (37, [(4, 2)], direction(H)), (38, [(4, 4)], [])],
                 goals=[(5, 6), (6, 4)]),
        37: dict(size=(8, 8), colors=5, moves=24, stars=(800, 1300, 1800),
                 pieces=[(10, [(2, 2), (5, 2), (2, 5), (5, 5)], layer(2)), (10, [(3, 3), (4, 4)], layer(1)),
                         (38, [(3, 2), (4, 5)], []), (37, [(2, 3)], direction(H)), (37, [(5, 4)], direction(V)),
                         (NET, [(1, 4), (6, 3), (0, 2), (7, 5)], [])],
                 goals=[(10, 6), (NET, 4)]),
        38: dict(size=(8, 8), colors=5, moves=16, stars=(800, 1300, 1800),
                 pieces=[(11, [(0, 1), (1, 1), (6, 1), (7, 1), (3, 3), (4, 3), (0, 5), (7, 5), (3, 6), (4, 6)], []),
                         (38, [(3, 5)], [])],
                 goals=[(11, 10)]),
        39: dict(size=(8, 8), colors=5, moves=20, stars=(800, 1300, 1800),
                 pieces=[(12, [(x, y) for y in (1, 2, 5, 6) for x in (0, 1, 6, 7)] + [(3, 3), (4, 3), (3, 4), (4, 4)],
                          [])],
                 goals=[(12, 20)]),
    }
    for level, spec in levels.items():
        lf.LEVEL_WRITERS[level] = lambda n, spec=spec: level_file(lf, n, spec)


def level_file(lf, level, spec):
    """A level as the feature levels are written, with the chip kept under frost and padlocks."""
    record, array, content, parameter = lf.record, lf.array, lf.content, lf.parameter
    width, height = spec["size"]
    colors, moves, stars = spec["colors"], spec["moves"], spec["stars"]
    chips = lf.board(level, width, height, colors)
    cells = {(x, y): [content(lf.SIMPLE_CHIP[0], lf.SIMPLE_CHIP[1], "Chip",
                              [parameter("color", 0, lf.COLORS[chips[(x, y)]])])]
             for x in range(width) for y in range(height)}
    for element, where, values in spec["pieces"]:
        name, kind = lf.PIECES[element]
        for i, cell in enumerate(where):
            assert cell in cells and 0 < cell[1] < height - 1, (level, element, cell)
            parameters = values(i) if callable(values) else values
            piece = content(element, name, kind, parameters)
            cells[cell] = cells[cell] + [piece] if element in HOLDS_CHIP else [piece]
    return lf.design_file(level, spec, cells)
