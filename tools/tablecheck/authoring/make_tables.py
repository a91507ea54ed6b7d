#!/usr/bin/env python3
"""Writes every table text under content/bundles/Table/ (and the shipped level files).

The JSON files are what ships and what the game and tablecheck read; this script is how their rows
were authored. Running it again rewrites every file, so a row added to a JSON file by hand (a new
text id, say) must be added here too before the next run. After any change:

    python3 tools/tablecheck/authoring/make_tables.py && build/test/bin/tablecheck content
"""
import board_tables
import language_table
import level_files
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
    level_files.level_files()


if __name__ == "__main__":
    main()
