#!/usr/bin/env python3
"""Writes the content folders the end-to-end play-through tests start the game with (`--content-root`):

- tests/fixtures/autoplay/OneMove: level 1 as shipped, but with a single move and a red goal no six
  moves can reach, so the level is lost at once and stays lost after one purchase of extra moves.

    python3 tools/board_art/make_autoplay_content.py        (from the repository root)
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.join(HERE, "..", "..")
LEVELS = os.path.join("Match3Submodule", "Export", "levels", "Release")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def one_move_level():
    with open(os.path.join(REPO, "content", "bundles", LEVELS, "LevelItem_1.json"), encoding="utf-8") as f:
        level = json.load(f)
    level["movesCount"] = 1
    for goal in level["goals"]:
        for parameter in goal["parameters"]:
            if parameter["name"].startswith("count_"):
                parameter["Float"] = 500
    return level


def main():
    folder = os.path.join(REPO, "tests", "fixtures", "autoplay", "OneMove", LEVELS)
    write(os.path.join(folder, "LevelItem_1.json"), json.dumps(one_move_level(), ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
