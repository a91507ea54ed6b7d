#!/usr/bin/env python3
"""Writes every table text under content/bundles/Table/. The JSON files it writes are what ships;
this script is how they are authored, so edit here and run it again:

    python3 tools/tablecheck/authoring/make_tables.py
"""
import board_tables
import language_table
import reward_tables
import story_tables
import tutorial_tables


def main():
    board_tables.game_const()
    board_tables.goods_tables()
    board_tables.element_tables()
    board_tables.sound_tables()
    board_tables.level_tables()
    tutorial_tables.tutorial_tables()
    reward_tables.reward_tables()
    story_tables.story_tables()
    language_table.language_table()


if __name__ == "__main__":
    main()
