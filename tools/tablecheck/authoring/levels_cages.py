"""The levels of the overlays and the ink crates: rope nets over sky lanterns (33), moss (35), glass
panes set off by bombs (40), bubbles and frost bubbles (41), teleports carrying brass keys to their
exits (42), ink crates (43), single-ink crates (44) and a coin-purse level with frost, glass, bubbles
and frost bubbles (45).

Overlays sit beside a cell's chip (a net over it, moss over the whole cell, glass and bubbles under
it, a frost bubble fastened to it), so a cell here is its chip plus its overlays; crates cover 2x2
cells, given by their top-left cell.
"""

# element id: (template, slot layer of the design)
OVERLAYS = {
    4: ("Teleport", "Modifier"), 13: ("SodaBottle", "Block"), 14: ("SodaBottleSameColor", "Block"),
    29: ("Grass", "Mask"), 40: ("IronCage", "Cage"), 41: ("Glass", "Modifier"), 42: ("Bubble", "Modifier"),
    43: ("IceBubble", "ChipModifier"),
}
# Pieces that take the place of the cell's chip; every other overlay is added beside it.
REPLACES_CHIP = {11, 13, 14, 22, 23, 28, 37, 38, 39}
# Blocks of another family that keep the chip of their cell.
HOLDS_CHIP = {12}
BIG = {13, 14}
NET, MOSS, GLASS, BUBBLE, FROST_BUBBLE, TELEPORT, CRATE, ONE_INK = 40, 29, 41, 42, 43, 4, 13, 14
LANTERN, PURSE, KEY, EXIT, SOOT, FROST, ROCKET, BOMB = 22, 23, 28, 2, 11, 12, 37, 38


def register(lf):
    lf.PIECES.update(OVERLAYS)
    layer, color, direction = lf.layer, lf.color, lf.direction
    H, V = lf.HORIZONTAL, lf.VERTICAL
    # Pieces of another family come in once their templates are committed.
    have = lambda element: lf.PIECES.get(element) and template_exists(lf, lf.PIECES[element][0])

    ring_cells = [(1, 2), (2, 2), (5, 2), (6, 2), (1, 5), (2, 5), (5, 5), (6, 5)]
    levels = {
        33: dict(size=(8, 8), colors=5, moves=24, stars=(800, 1300, 1800),
                 pieces=[(LANTERN, ring_cells, layer(1)), (NET, ring_cells, []),
                         (NET, [(3, 3), (4, 3), (3, 4), (4, 4)], [])],
                 goals=[(NET, 12), (LANTERN, 8)]),
        35: dict(size=(8, 8), colors=4, moves=30, stars=(800, 1300, 1800),
                 pieces=[(MOSS, [(1, 2), (3, 2), (2, 1), (2, 3), (4, 5), (6, 5), (5, 4), (5, 6)],
                          lambda i: layer(2 if i in (0, 4) else 1)),
                         (BOMB, [(2, 2), (5, 5)], [])],
                 goals=[(MOSS, 8)]),
        40: dict(size=(8, 8), colors=5, moves=24, stars=(800, 1300, 1800),
                 pieces=[(GLASS, [(x, y) for y in (1, 2) for x in (1, 2, 5, 6)], lambda i: layer(1 + i % 3)),
                         (GLASS, [(3, 5), (4, 5), (2, 4), (5, 4)], layer(2)),
                         (BOMB, [(3, 2), (4, 4)], []), (ROCKET, [(4, 2)], direction(H)),
                         (ROCKET, [(3, 4)], direction(V))],
                 goals=[(GLASS, 12)]),
        41: dict(size=(8, 8), colors=5, moves=26, stars=(800, 1300, 1800),
                 pieces=[(BUBBLE, [(1, 1), (2, 1), (5, 1), (6, 1), (1, 4), (6, 4), (3, 2), (4, 2)],
                          lambda i: layer(2 if i % 4 == 0 else 1)),
                         (FROST_BUBBLE, [(2, 3), (5, 3), (3, 5), (4, 5), (1, 6), (6, 6)],
                          lambda i: layer(2 if i % 3 == 0 else 1))],
                 goals=[(BUBBLE, 8), (FROST_BUBBLE, 6)]),
        # Teleports under the left middle columns pass their chips (a key among them) to the tops of
        # the right middle columns, whose exits collect the keys.
        42: dict(size=(8, 8), colors=4, moves=30, stars=(600, 1000, 1400),
                 pieces=[(TELEPORT, [(1, 0), (2, 0)], lambda i: [target(lf, 5 + i, 7)]),
                         (KEY, [(1, 6), (5, 5)], [])],
                 exits=[5, 6],
                 goals=[(KEY, 2)]),
        43: dict(size=(8, 8), colors=5, moves=26, stars=(900, 1500, 2100),
                 pieces=[(CRATE, [(1, 5), (5, 5)], []), (CRATE, [(3, 2)], []), (BOMB, [(0, 1)], [])],
                 goals=[(CRATE, 15)]),
        44: dict(size=(8, 8), colors=4, moves=30, stars=(900, 1500, 2100),
                 pieces=[(ONE_INK, [(1, 5)], color(0)), (ONE_INK, [(5, 5)], color(2)),
                         (BOMB, [(3, 4), (4, 5)], []), (ROCKET, [(0, 3)], direction(H)),
                         (ROCKET, [(7, 3)], direction(V))]
                 + ([(SOOT, [(0, 1), (7, 1), (3, 1), (4, 1)], [])] if have(SOOT) else []),
                 goals=[(ONE_INK, 8)] + ([(SOOT, 4)] if have(SOOT) else [])),
        45: dict(size=(9, 9), colors=5, moves=26, stars=(900, 1500, 2100),
                 pieces=[(PURSE, [(1, 2), (4, 2), (7, 2), (2, 5), (6, 5)], lambda i: layer(1 + i % 2)),
                         (GLASS, [(1, 2), (4, 2), (7, 2), (3, 1), (5, 1)], layer(1)),
                         (BUBBLE, [(2, 3), (6, 3), (4, 6)], layer(1)),
                         (FROST_BUBBLE, [(3, 4), (5, 4)], layer(1))]
                 + ([(FROST, [(0, 4), (8, 4), (4, 4)], [])] if have(FROST) else []),
                 goals=[(PURSE, 5), (GLASS, 5)]),
    }
    for level, spec in levels.items():
        lf.LEVEL_WRITERS[level] = lambda n, spec=spec: level_file(lf, n, spec)


def template_exists(lf, name):
    """Whether the piece's template is committed: a level must not name one that only a work in
    progress has."""
    import subprocess
    rel = "content/bundles/Match3Submodule/Export/Match/LevelPrefabs/Feature/" + name + ".json"
    found = subprocess.run(["git", "ls-files", "--error-unmatch", rel], cwd=lf.ROOT, capture_output=True)
    return found.returncode == 0


def target(lf, x, y):
    """The "target" parameter of a teleport: a cell of the board."""
    return lf.record([("name", "target"), ("Float", 0), ("ItemColor", "Unknown"), ("Coordinate", f"({x}, {y})"),
                      ("Text", ""), ("Direction", 1)], [("discolorExtension", lf.discolor_record())])


def level_file(lf, level, spec):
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
            assert cell in cells and cell[1] < height - 1, (level, element, cell)
            parameters = values(i) if callable(values) else values
            piece = content(element, name, kind, parameters)
            if element in REPLACES_CHIP:
                # What the cell held beside its chip stays with the new piece.
                cells[cell] = [piece] + [c for c in cells[cell][1:]]
            else:
                cells[cell] = cells[cell] + [piece]
            if element in BIG:
                for covered in ((cell[0] + 1, cell[1]), (cell[0], cell[1] - 1), (cell[0] + 1, cell[1] - 1)):
                    assert covered in cells, (level, element, covered)
                    cells[covered] = []
    for x in spec.get("exits", []):
        cells[(x, 0)].append(content(EXIT, *lf.PIECES[EXIT], []))
    return lf.design_file(level, spec, cells)
