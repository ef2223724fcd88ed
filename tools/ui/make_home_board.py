#!/usr/bin/env python3
"""Writes the board of tiles on the home screen (content/UI/Screens/Home.json) from one picture of it.

The board is five columns by six rows of rounded tiles in a checker of two blues, with a few danger tiles
and gems. Only the lines of the tiles and gems are rewritten; the rest of the screen stays as written.
Run it after changing BOARD:  python3 tools/ui/make_home_board.py
"""
import os

# The board as the player sees it, top row first. ".": a plain tile; "x": a danger tile; "g": a plain tile
# with a gem on it.
BOARD = """
. x . . .
. . . . g
. . . x .
g . . . .
. . . . .
. . . . .
"""
COLUMNS = 5
PITCH = 168             # logical pixels from one tile's centre to the next
LEFT, BOTTOM = -336, -330  # the centre of the bottom-left tile
TILE_SIZE, GEM_SIZE = 150, 54
LIGHT, DARK, DANGER = "0.269, 0.568, 0.806, 1", "0.234, 0.495, 0.702, 1", "0.86, 0.3, 0.32, 1"
GEM = "0.45, 0.95, 0.9, 1"

HOME = os.path.join(os.path.dirname(__file__), "..", "..", "content", "UI", "Screens", "Home.json")
INDENT = " " * 6


def board_rows():
    rows = [line.split() for line in BOARD.strip().splitlines()]
    assert all(len(r) == COLUMNS and set(r) <= {".", "x", "g"} for r in rows), "five marks a row"
    return list(reversed(rows))  # bottom row first, as the screen numbers them


def sprite(node_id, name, x, y, props):
    return (INDENT + '{"id": "%s", "name": "%s", "position": [%d, %d, 0], "components": [{"type": "UISprite", '
            '"properties": {%s}}]},' % (node_id, name, x, y, props))


def board_lines():
    lines = []
    for r, marks in enumerate(board_rows()):
        for c, mark in enumerate(marks):
            x, y = LEFT + PITCH * c, BOTTOM + PITCH * r
            color = DANGER if mark == "x" else LIGHT if (r + c) % 2 == 0 else DARK
            lines.append(sprite("tile%d%d" % (r, c), "Tile%d%d" % (r, c), x, y,
                                '"atlas": "Builtin", "sprite": "round", "width": %d, "height": %d, "depth": 3, '
                                '"color": [%s], "type": "Sliced"' % (TILE_SIZE, TILE_SIZE, color)))
            if mark == "g":
                lines.append(sprite("gem%d%d" % (r, c), "Gem%d%d" % (r, c), x, y,
                                    '"atlas": "Builtin", "sprite": "circle", "width": %d, "height": %d, '
                                    '"depth": 4, "color": [%s]' % (GEM_SIZE, GEM_SIZE, GEM)))
    return lines


def is_board_line(line):
    return line.startswith(INDENT + '{"id": "tile') or line.startswith(INDENT + '{"id": "gem')


def main():
    with open(HOME, encoding="utf-8") as f:
        lines = f.read().split("\n")
    first = next(i for i, line in enumerate(lines) if is_board_line(line))
    kept = [line for line in lines if not is_board_line(line)]
    kept[first:first] = board_lines()
    with open(HOME, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(kept))


if __name__ == "__main__":
    main()
