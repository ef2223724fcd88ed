#!/usr/bin/env python3
"""Writes the recommended-level pop-up's colours, one row per level, as src/ui/shared/recommend_level_colours.inc.

Each row is (level, outline, mid, title, subtitle, front background, subtitle text id) with the colours as
RRGGBBAA texts. The designed rows are kept as they are; every other level gets a palette from its own hue:
a dark outline, a saturated banner, a pale title, a warm contrasting subtitle (all opaque) and a translucent
near-black front background (alpha 140 up to level 45, alpha 55 from 46 on, as the later worlds are brighter).
"""
import colorsys
import os

LEVELS = 53
DESIGNED = {
    1: ("354c58ff", "08a0d6ff", "c8e5fdff", "ffb933ff", "0000008c"),
    2: ("712172FF", "a523c5ff", "ff96d8ff", "f1c2fdff", "0e00098c"),
    13: ("234a54ff", "249cbbff", "d3faffff", "fe9658ff", "00030f8c"),
    46: ("196774ff", "068d96ff", "baf8feff", "ff78fdff", "00000037"),
    53: ("7d9bbcff", "7fa2c8ff", "c5daf2ff", "ffa55cff", "00000037"),
}
FRONTS = ("0000008c", "0e00098c", "00030f8c")


def hexed(h, l, s, alpha="ff"):
    r, g, b = colorsys.hls_to_rgb(h % 1.0, l, s)
    return "%02x%02x%02x%s" % (round(r * 255), round(g * 255), round(b * 255), alpha)


def palette(level):
    hue = (level * 0.161) % 1.0
    front = "00000037" if level >= 46 else FRONTS[level % 3]
    return (hexed(hue, 0.28, 0.45), hexed(hue, 0.45, 0.85), hexed(hue, 0.88, 0.9),
            hexed(hue + 0.5, 0.68, 1.0), front)


def main():
    rows = []
    for level in range(1, LEVELS + 1):
        colours = DESIGNED.get(level) or palette(level)
        assert all(c[6:].lower() == "ff" for c in colours[:4]), level
        rows.append('    {%d, "%s", "%s", "%s", "%s", "%s", %d},' % ((level,) + colours + (10000 + level,)))
    out = os.path.join(os.path.dirname(__file__), "..", "..", "src", "ui", "shared", "recommend_level_colours.inc")
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Written by tools/tables/make_recommend_colours.py; edit the generator, not this file.\n")
        f.write("// level, outline, mid, title, subtitle, front background (RRGGBBAA), subtitle text id\n")
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
