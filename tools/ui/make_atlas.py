#!/usr/bin/env python3
"""Draws the game's interface atlas (content/UI/Atlases/InterfaceImage.png and its sprite list Interface.json)
from one table of sprites.

SPRITES lists each sprite as its name, its colour and its shape: a list of (op, shape) steps in a unit
square (x, y from -1 to 1, y up), op "+" adding the shape and "-" cutting it out. Shapes: circle (cx, cy,
r), ring (cx, cy, r, width), box (cx, cy, half width, half height, corner radius), poly ((x, y), ...),
line (x0, y0, x1, y1, half width). Each sprite is drawn into a CELL x CELL square with 4 x 4 samples per
pixel. Screens grow the table as they need new icons.
Run it after changing SPRITES:  python3 tools/ui/make_atlas.py
"""
import json
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "UI", "Atlases")
CELL = 96
COLUMNS = 6
SAMPLES = 4

WHITE = (255, 255, 255)
GOLD = (255, 204, 77)
GEM = (110, 235, 230)
RED = (236, 66, 77)
ORANGE = (255, 150, 60)


def star(points, outer, inner, cx=0.0, cy=0.0, turn=90.0):
    verts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        verts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return ("poly", verts)


def gear():
    steps = [("+", ("circle", 0, 0, 0.62))]
    for i in range(8):
        a = math.radians(i * 45)
        c, s = math.cos(a), math.sin(a)
        steps.append(("+", ("line", 0.55 * c, 0.55 * s, 0.86 * c, 0.86 * s, 0.14)))
    steps.append(("-", ("circle", 0, 0, 0.26)))
    return steps


SPRITES = [
    ("tab_home", WHITE, [("+", ("poly", [(-0.8, 0.0), (0.0, 0.78), (0.8, 0.0)])),
                         ("+", ("box", 0, -0.38, 0.56, 0.42, 0.06)), ("-", ("box", 0, -0.5, 0.16, 0.3, 0.04))]),
    ("tab_levels", WHITE, [("+", ("box", -0.55, 0.55, 0.18, 0.18, 0.05)), ("+", ("box", 0.2, 0.55, 0.55, 0.13, 0.05)),
                           ("+", ("box", -0.55, 0.0, 0.18, 0.18, 0.05)), ("+", ("box", 0.2, 0.0, 0.55, 0.13, 0.05)),
                           ("+", ("box", -0.55, -0.55, 0.18, 0.18, 0.05)), ("+", ("box", 0.2, -0.55, 0.55, 0.13, 0.05))]),
    ("tab_levelset", WHITE, [("+", star(5, 0.9, 0.4, 0, -0.04))]),
    ("tab_shop", WHITE, [("+", ("box", 0, -0.25, 0.7, 0.58, 0.12)), ("+", ("ring", 0, 0.32, 0.36, 0.12)),
                         ("-", ("box", 0, 0.02, 0.5, 0.28, 0.0))]),
    ("tab_settings", WHITE, gear()),
    ("lock", WHITE, [("+", ("ring", 0, 0.25, 0.42, 0.16)), ("-", ("box", 0, -0.1, 0.7, 0.35, 0.0)),
                     ("+", ("box", 0, -0.32, 0.66, 0.52, 0.12)), ("-", ("circle", 0, -0.25, 0.14)),
                     ("-", ("box", 0, -0.45, 0.06, 0.16, 0.02))]),
    ("crown", GOLD, [("+", ("poly", [(-0.85, -0.55), (-0.85, 0.45), (-0.42, 0.0), (0.0, 0.72), (0.42, 0.0),
                                     (0.85, 0.45), (0.85, -0.55)])), ("+", ("box", 0, -0.66, 0.85, 0.12, 0.04)),
                     ("+", ("circle", -0.85, 0.5, 0.12)), ("+", ("circle", 0.0, 0.78, 0.12)),
                     ("+", ("circle", 0.85, 0.5, 0.12))]),
    ("gem", GEM, [("+", ("poly", [(-0.8, 0.3), (-0.45, 0.75), (0.45, 0.75), (0.8, 0.3), (0.0, -0.85)])),
                  ("-", ("line", -0.8, 0.3, 0.8, 0.3, 0.04))]),
    ("arrow_left", WHITE, [("+", ("line", 0.3, 0.65, -0.35, 0.0, 0.14)), ("+", ("line", -0.35, 0.0, 0.3, -0.65, 0.14))]),
    ("arrow_right", WHITE, [("+", ("line", -0.3, 0.65, 0.35, 0.0, 0.14)), ("+", ("line", 0.35, 0.0, -0.3, -0.65, 0.14))]),
    ("arrow_back", WHITE, [("+", ("line", -0.6, 0.1, 0.05, 0.65, 0.13)), ("+", ("line", -0.6, 0.1, 0.05, -0.45, 0.13)),
                           ("+", ("line", -0.55, 0.1, 0.7, 0.1, 0.13))]),
    ("close", WHITE, [("+", ("line", -0.55, -0.55, 0.55, 0.55, 0.14)), ("+", ("line", -0.55, 0.55, 0.55, -0.55, 0.14))]),
    ("play", WHITE, [("+", ("poly", [(-0.5, 0.75), (0.8, 0.0), (-0.5, -0.75)]))]),
    ("disk", WHITE, [("+", ("circle", 0, 0, 0.9)), ("-", ("ring", 0, 0, 0.62, 0.05)), ("-", ("circle", 0, 0, 0.16))]),
    ("note", WHITE, [("+", ("circle", -0.3, -0.5, 0.3)), ("+", ("line", -0.04, -0.5, -0.04, 0.75, 0.09)),
                     ("+", ("line", -0.04, 0.72, 0.5, 0.45, 0.09))]),
    ("clock", WHITE, [("+", ("ring", 0, 0, 0.78, 0.14)), ("+", ("line", 0, 0, 0, 0.5, 0.09)),
                      ("+", ("line", 0, 0, 0.38, -0.12, 0.09))]),
    ("new_world", ORANGE, [("+", star(12, 0.95, 0.75))]),
    ("redpoint", RED, [("+", ("circle", 0, 0, 0.85))]),
    ("tower", WHITE, [("+", ("box", 0, -0.2, 0.42, 0.62, 0.04)), ("+", ("box", -0.3, 0.5, 0.1, 0.14, 0.0)),
                      ("+", ("box", 0, 0.5, 0.1, 0.14, 0.0)), ("+", ("box", 0.3, 0.5, 0.1, 0.14, 0.0)),
                      ("-", ("box", 0, -0.55, 0.14, 0.28, 0.12))]),
    ("snowflake", WHITE, [("+", ("line", 0.0, -0.9, 0.0, 0.9, 0.08)), ("+", ("line", -0.78, -0.45, 0.78, 0.45, 0.08)),
                          ("+", ("line", -0.78, 0.45, 0.78, -0.45, 0.08)), ("+", ("circle", 0, 0, 0.18))]),
    # The run's screens: overlay, revive and first-pass reward.
    ("ball_1", (120, 200, 255), [("+", ("circle", 0, 0, 0.86)), ("-", ("circle", -0.3, 0.32, 0.2))]),
    ("shield_1", (110, 210, 140), [("+", ("poly", [(-0.72, 0.7), (0.0, 0.9), (0.72, 0.7), (0.72, 0.05), (0.0, -0.9),
                                                    (-0.72, 0.05)])),
                                   ("-", ("poly", [(-0.48, 0.52), (0.0, 0.66), (0.48, 0.52), (0.48, 0.08), (0.0, -0.58),
                                                   (-0.48, 0.08)])),
                                   ("+", ("poly", [(-0.3, 0.4), (0.0, 0.48), (0.3, 0.4), (0.3, 0.1), (0.0, -0.32),
                                                   (-0.3, 0.1)]))]),
    ("录像01", WHITE, [("+", ("box", -0.2, 0, 0.62, 0.48, 0.12)), ("+", ("poly", [(0.4, 0.0), (0.9, 0.42), (0.9, -0.42)])),
                   ("-", ("circle", -0.2, 0, 0.2))]),
    ("录像02", RED, [("+", ("box", -0.2, 0, 0.62, 0.48, 0.12)), ("+", ("poly", [(0.4, 0.0), (0.9, 0.42), (0.9, -0.42)])),
                 ("-", ("circle", -0.2, 0, 0.24)), ("+", ("circle", -0.2, 0, 0.14))]),
    ("heart", RED, [("+", ("circle", -0.4, 0.25, 0.45)), ("+", ("circle", 0.4, 0.25, 0.45)),
                    ("+", ("poly", [(-0.83, 0.08), (0.0, -0.85), (0.83, 0.08), (0.0, 0.25)]))]),
    ("key", GOLD, [("+", ("ring", -0.42, 0.3, 0.3, 0.12)), ("+", ("line", -0.2, 0.08, 0.7, -0.8, 0.1)),
                   ("+", ("line", 0.38, -0.48, 0.58, -0.28, 0.09)), ("+", ("line", 0.55, -0.66, 0.75, -0.46, 0.09))]),
    ("video", WHITE, [("+", ("box", 0, 0, 0.85, 0.62, 0.16)), ("-", ("poly", [(-0.25, 0.34), (0.38, 0.0), (-0.25, -0.34)]))]),
    ("ad", GOLD, [("+", ("box", 0, 0, 0.86, 0.56, 0.18)), ("-", ("line", -0.5, -0.3, -0.3, 0.3, 0.09)),
                  ("-", ("line", -0.3, 0.3, -0.1, -0.3, 0.09)), ("-", ("line", -0.42, -0.08, -0.18, -0.08, 0.07)),
                  # The D: its upright, then its bowl of straight strokes round to the right.
                  ("-", ("line", 0.14, -0.3, 0.14, 0.3, 0.08)), ("-", ("line", 0.14, 0.3, 0.36, 0.3, 0.08)),
                  ("-", ("line", 0.36, 0.3, 0.56, 0.12, 0.08)), ("-", ("line", 0.56, 0.12, 0.56, -0.12, 0.08)),
                  ("-", ("line", 0.56, -0.12, 0.36, -0.3, 0.08)), ("-", ("line", 0.36, -0.3, 0.14, -0.3, 0.08))]),
]
# The climbing tower: the floors' gift boxes (closed and open, green for floors 1-2, blue 3-4, red 5-6), the
# pointing hand, tower health and the level fragment.
BOXES = [("green", (90, 205, 120)), ("blue", (80, 150, 240)), ("red", (236, 80, 90))]
for colour, rgb in BOXES:
    SPRITES.append(("Icon/%s_box_close" % colour, rgb,
                    [("+", ("box", 0, -0.28, 0.72, 0.55, 0.08)), ("+", ("box", 0, 0.38, 0.84, 0.18, 0.06)),
                     ("-", ("box", 0, -0.1, 0.1, 0.9, 0.0)), ("+", ("circle", -0.2, 0.68, 0.16)),
                     ("+", ("circle", 0.2, 0.68, 0.16))]))
    SPRITES.append(("Icon/%s_box_open" % colour, rgb,
                    [("+", ("box", 0, -0.36, 0.72, 0.5, 0.08)), ("-", ("box", 0, -0.2, 0.1, 0.8, 0.0)),
                     ("+", ("poly", [(-0.9, 0.3), (0.55, 0.78), (0.62, 0.55), (-0.84, 0.06)])),
                     ("+", star(4, 0.3, 0.1, 0.1, 0.35, 45.0))]))
SPRITES += [
    ("hand", WHITE, [("+", ("box", -0.05, -0.35, 0.45, 0.42, 0.2)), ("+", ("line", -0.3, 0.0, -0.3, 0.8, 0.14)),
                     ("+", ("line", -0.02, -0.05, -0.02, 0.42, 0.13)), ("+", ("line", 0.22, -0.08, 0.22, 0.32, 0.12)),
                     ("+", ("line", 0.42, -0.15, 0.42, 0.2, 0.11)), ("+", ("line", -0.5, -0.45, -0.78, -0.1, 0.13))]),
    ("health", (110, 220, 130), [("+", ("box", 0, 0, 0.28, 0.8, 0.08)), ("+", ("box", 0, 0, 0.8, 0.28, 0.08))]),
    ("frag", (175, 130, 255), [("+", ("poly", [(0.0, 0.9), (0.75, 0.1), (0.3, -0.85), (-0.55, -0.6), (-0.8, 0.25)])),
                               ("-", ("line", 0.0, 0.9, 0.3, -0.85, 0.05))]),
]
# The unlocking screens: a level fragment (a broken tile), a trial ticket and the light behind a reward.
SPRITES += [
    ("level_frag", (170, 120, 255), [("+", ("poly", [(-0.75, 0.55), (0.1, 0.85), (0.8, 0.3), (0.45, -0.8), (-0.55, -0.55)])),
                                     ("-", ("line", -0.2, 0.7, 0.15, -0.1, 0.06)), ("-", ("line", 0.15, -0.1, -0.6, -0.35, 0.06))]),
    ("ticket", GOLD, [("+", ("box", 0, 0, 0.88, 0.5, 0.1)), ("-", ("circle", -0.88, 0, 0.2)), ("-", ("circle", 0.88, 0, 0.2)),
                      ("-", ("line", 0.35, 0.42, 0.35, -0.42, 0.04))]),
    ("light_rays", (255, 240, 190), [("+", ("poly", [(0, 0), (0.25 * math.cos(math.radians(a + d)), 0.25 * math.sin(math.radians(a + d))),
                                                     (0.98 * math.cos(math.radians(a + 9)), 0.98 * math.sin(math.radians(a + 9))),
                                                     (0.98 * math.cos(math.radians(a - 9)), 0.98 * math.sin(math.radians(a - 9)))]))
                                     for a in range(0, 360, 30) for d in (0,)] + [("+", ("circle", 0, 0, 0.3))]),
]
# The role icons, "role_" + the ball's name in lower case (the role table's icon names): a ball in the role's
# colour with a highlight and the role's own mark cut into it, so the carousel tells the roles apart.
ROLE_MARKS = {
    "defaultball": [],
    "shieldball": [("-", ("poly", [(-0.36, 0.34), (0.36, 0.34), (0.3, -0.12), (0.0, -0.44), (-0.3, -0.12)]))],
    "basketball": [("-", ("line", 0, 0.86, 0, -0.86, 0.05)), ("-", ("line", -0.86, 0, 0.86, 0, 0.05)),
                   ("-", ("ring", -0.95, 0, 0.62, 0.05)), ("-", ("ring", 0.95, 0, 0.62, 0.05))],
    "mummyball": [("-", ("line", -0.8, y, 0.8, y + 0.12, 0.045)) for y in (-0.5, -0.2, 0.1)],
    "eyeball": [("-", ("ring", 0.05, -0.05, 0.4, 0.07)), ("-", ("circle", 0.05, -0.05, 0.16))],
    "mechanicsball": [("-", ("ring", 0, 0, 0.34, 0.09))] +
                     [("-", ("circle", 0.58 * math.cos(math.radians(a)), 0.58 * math.sin(math.radians(a)), 0.08))
                      for a in range(0, 360, 60)],
    "snowball": [("-", ("line", 0.5 * math.cos(math.radians(a)), 0.5 * math.sin(math.radians(a)),
                        -0.5 * math.cos(math.radians(a)), -0.5 * math.sin(math.radians(a)), 0.05))
                 for a in (90, 30, 150)],
    "soundball": [("-", ("box", x, -0.2 + h / 2, 0.07, h / 2 + 0.05, 0.03)) for x, h in
                  ((-0.42, 0.2), (-0.21, 0.5), (0.0, 0.3), (0.21, 0.6), (0.42, 0.25))],
    "floatball": [("-", ("ring", 0.0, -0.05, 0.3, 0.06)), ("-", ("line", 0.0, -0.35, 0.1, -0.7, 0.04))],
    "clownball": [("-", ("circle", 0, 0.05, 0.17)), ("-", ("line", -0.4, -0.35, 0.0, -0.5, 0.06)),
                  ("-", ("line", 0.0, -0.5, 0.4, -0.35, 0.06))],
    "football": [("-", star(5, 0.34, 0.26)), ("-", ("line", 0, 0.34, 0, 0.86, 0.05)),
                 ("-", ("line", 0.32, -0.28, 0.7, -0.5, 0.05)), ("-", ("line", -0.32, -0.28, -0.7, -0.5, 0.05))],
    "songball": [("-", ("circle", -0.15, -0.3, 0.17)), ("-", ("line", 0.0, -0.3, 0.0, 0.45, 0.05)),
                 ("-", ("line", 0.0, 0.45, 0.3, 0.3, 0.06))],
    "nanguaball": [("-", ("poly", [(-0.42, 0.25), (-0.2, 0.25), (-0.31, 0.05)])),
                   ("-", ("poly", [(0.42, 0.25), (0.2, 0.25), (0.31, 0.05)])),
                   ("-", ("poly", [(-0.45, -0.2), (0.45, -0.2), (0.25, -0.42), (0.0, -0.3), (-0.25, -0.42)]))],
}
ROLE_COLOURS = [("defaultball", (120, 200, 255)), ("shieldball", (110, 210, 140)), ("basketball", (255, 140, 50)),
                ("mummyball", (225, 210, 170)), ("eyeball", (250, 250, 250)), ("mechanicsball", (160, 170, 185)),
                ("snowball", (200, 235, 255)), ("soundball", (190, 110, 255)), ("floatball", (120, 240, 220)),
                ("clownball", (255, 90, 120)), ("football", (235, 235, 235)), ("songball", (255, 215, 90)),
                ("nanguaball", (255, 120, 30))]
assert len(ROLE_COLOURS) == 13 and set(ROLE_MARKS) == {name for name, _ in ROLE_COLOURS}
SPRITES += [("role_" + name, rgb, [("+", ("circle", 0, 0, 0.86)), ("-", ("ring", 0, 0, 0.86, 0.05)),
                                   ("-", ("circle", -0.32, 0.34, 0.16))] + ROLE_MARKS[name])
            for name, rgb in ROLE_COLOURS]

# The role gallery and its celebration: the equipped tick, the owned-but-not-equipped ring and the star
# that scales up behind a new role.
SPRITES += [
    ("role_equip", (90, 210, 120), [("+", ("circle", 0, 0, 0.9)), ("-", ("line", -0.42, 0.02, -0.1, -0.32, 0.13)),
                                    ("-", ("line", -0.1, -0.32, 0.46, 0.3, 0.13))]),
    ("role_unequip", WHITE, [("+", ("ring", 0, 0, 0.78, 0.14))]),
    ("star", GOLD, [("+", star(5, 0.95, 0.42))]),
]

# The in-place revive: the super heart (a heart with a star cut out) and the privilege badge.
SPRITES += [
    ("super_heart", (255, 80, 160), [("+", ("circle", -0.4, 0.25, 0.45)), ("+", ("circle", 0.4, 0.25, 0.45)),
                                     ("+", ("poly", [(-0.83, 0.08), (0.0, -0.85), (0.83, 0.08), (0.0, 0.25)])),
                                     ("-", star(5, 0.38, 0.16, 0.0, 0.06))]),
    ("privilege", GOLD, [("+", ("ring", 0, 0, 0.8, 0.1)), ("+", star(5, 0.6, 0.26))]),
]

# The settings rows' icons (music and sound, on and struck through) and the share card's title pictures of
# worlds 1 to 10 (a ribbon with the world's number).
SEGMENTS = {"a": (-0.22, 0.42, 0.22, 0.42), "b": (0.22, 0.42, 0.22, 0.0), "c": (0.22, 0.0, 0.22, -0.42),
            "d": (-0.22, -0.42, 0.22, -0.42), "e": (-0.22, 0.0, -0.22, -0.42), "f": (-0.22, 0.42, -0.22, 0.0),
            "g": (-0.22, 0.0, 0.22, 0.0)}
DIGITS = {"0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
          "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def number(text, cx, cy, scale):
    steps = []
    width = 0.62 * scale
    start = cx - width * (len(text) - 1) / 2
    for i, ch in enumerate(text):
        ox = start + i * width
        for seg in DIGITS[ch]:
            x0, y0, x1, y1 = SEGMENTS[seg]
            steps.append(("-", ("line", ox + x0 * scale, cy + y0 * scale, ox + x1 * scale, cy + y1 * scale, 0.07 * scale)))
    return steps


NOTE = [("+", ("circle", -0.3, -0.5, 0.3)), ("+", ("line", -0.04, -0.5, -0.04, 0.75, 0.09)),
        ("+", ("line", -0.04, 0.72, 0.5, 0.45, 0.09))]
SPEAKER = [("+", ("box", -0.55, 0.0, 0.18, 0.25, 0.02)), ("+", ("poly", [(-0.45, 0.25), (0.05, 0.7), (0.05, -0.7),
                                                                        (-0.45, -0.25)])),
           ("+", ("ring", 0.1, 0.0, 0.45, 0.07)), ("-", ("box", -0.2, 0.0, 0.3, 0.9, 0.0)),
           ("+", ("poly", [(-0.45, 0.25), (0.05, 0.7), (0.05, -0.7), (-0.45, -0.25)]))]
STRIKE = [("+", ("line", -0.8, -0.8, 0.8, 0.8, 0.1))]
SPRITES += [
    ("shezhi01", WHITE, NOTE),
    ("shezhi01_1", (150, 160, 180), NOTE + STRIKE),
    ("shezhi02", WHITE, SPEAKER),
    ("shezhi02_1", (150, 160, 180), SPEAKER + STRIKE),
]


def quality_bars(filled):
    """The quality row's icon of one tier: three rising bars, the first `filled` of them solid and the rest
    drawn as outlines, so each tier has its own picture."""
    steps = []
    for i, (x, y, hh) in enumerate(((-0.55, -0.45, 0.3), (0.0, -0.25, 0.5), (0.55, 0.0, 0.75))):
        steps.append(("+", ("box", x, y, 0.16, hh, 0.05)))
        if i >= filled:
            steps.append(("-", ("box", x, y, 0.07, hh - 0.09, 0.02)))
    return steps


# The quality row's icons, one a tier ("quality_" + the tier's number: 0 very low, 1 low, 2 high).
SPRITES += [("quality_%d" % tier, WHITE, quality_bars(tier + 1)) for tier in range(3)]
SPRITES += [
    ("globe", WHITE, [("+", ("ring", 0, 0, 0.78, 0.1)), ("+", ("line", -0.78, 0, 0.78, 0, 0.08)),
                      ("+", ("line", 0, -0.78, 0, 0.78, 0.08)), ("+", ("ring", 0, 0, 0.42, 0.08)),
                      ("-", ("box", -0.5, 0, 0.08, 0.3, 0.0)), ("-", ("box", 0.5, 0, 0.08, 0.3, 0.0))]),
    ("shield", WHITE, [("+", ("poly", [(-0.7, 0.6), (0.0, 0.85), (0.7, 0.6), (0.6, -0.2), (0.0, -0.85), (-0.6, -0.2)])),
                       ("-", ("poly", [(-0.45, 0.45), (0.0, 0.6), (0.45, 0.45), (0.38, -0.12), (0.0, -0.55),
                                       (-0.38, -0.12)]))]),
    ("refresh", WHITE, [("+", ("ring", 0, 0, 0.62, 0.12)), ("-", ("box", 0.45, 0.45, 0.3, 0.3, 0.0)),
                        ("+", ("poly", [(0.2, 0.95), (0.75, 0.62), (0.2, 0.3)]))]),
    ("share", WHITE, [("+", ("circle", -0.5, 0, 0.22)), ("+", ("circle", 0.5, 0.5, 0.22)), ("+", ("circle", 0.5, -0.5, 0.22)),
                      ("+", ("line", -0.5, 0, 0.5, 0.5, 0.08)), ("+", ("line", -0.5, 0, 0.5, -0.5, 0.08))]),
]
SPRITES += [("WorldTitle%d" % n, GOLD, [("+", ("box", 0, 0, 0.92, 0.5, 0.16)),
                                         ("+", ("poly", [(-0.92, 0.3), (-1.0, 0.0), (-0.92, -0.3)])),
                                         ("+", ("poly", [(0.92, 0.3), (1.0, 0.0), (0.92, -0.3)]))] +
             number(str(n), 0, 0, 0.95)) for n in range(1, 11)]

# The result screens: the revive heart of the offer cards and the gift box ("fuhuo", a heart with a plus),
# the cards' pictures of a new level, of role fragments and of the tower, and the next-level screen's title
# pictures of worlds 11 to 53.
SPRITES += [
    ("fuhuo", RED, [("+", ("circle", -0.4, 0.25, 0.45)), ("+", ("circle", 0.4, 0.25, 0.45)),
                    ("+", ("poly", [(-0.83, 0.08), (0.0, -0.85), (0.83, 0.08), (0.0, 0.25)])),
                    ("-", ("box", 0, 0.05, 0.09, 0.32, 0.02)), ("-", ("box", 0, 0.05, 0.32, 0.09, 0.02))]),
    ("Icon/newlevel", (120, 200, 255), [("+", ("box", 0, 0, 0.85, 0.85, 0.18)), ("-", ("box", 0, 0, 0.68, 0.68, 0.1)),
                                        ("+", star(5, 0.55, 0.24))]),
    ("Icon/frag", (175, 130, 255), [("+", ("poly", [(0.0, 0.9), (0.75, 0.1), (0.3, -0.85), (-0.55, -0.6),
                                                     (-0.8, 0.25)])),
                                    ("-", ("line", -0.2, 0.5, 0.25, -0.4, 0.06))]),
    ("Icon/climb_tower", GOLD, [("+", ("box", 0, -0.55, 0.75, 0.25, 0.04)), ("+", ("box", 0, -0.05, 0.55, 0.25, 0.04)),
                                ("+", ("box", 0, 0.42, 0.35, 0.22, 0.04)), ("+", ("poly", [(-0.2, 0.64), (0.0, 0.95),
                                                                                          (0.2, 0.64)]))]),
]
SPRITES += [("WorldTitle%d" % n, GOLD, [("+", ("box", 0, 0, 0.92, 0.5, 0.16)),
                                         ("+", ("poly", [(-0.92, 0.3), (-1.0, 0.0), (-0.92, -0.3)])),
                                         ("+", ("poly", [(0.92, 0.3), (1.0, 0.0), (0.92, -0.3)]))] +
             number(str(n), 0, 0, 0.95)) for n in range(11, 54)]


# The logo page's social button: two people, the nearer one in front.
SPRITES += [
    ("social", WHITE, [("+", ("circle", 0.32, 0.42, 0.24)), ("+", ("box", 0.32, -0.32, 0.42, 0.36, 0.3)),
                       ("-", ("circle", -0.22, 0.3, 0.36)), ("-", ("box", -0.22, -0.48, 0.6, 0.5, 0.36)),
                       ("+", ("circle", -0.22, 0.3, 0.28)), ("+", ("box", -0.22, -0.48, 0.52, 0.42, 0.3))]),
]


# The store and its offers: the revive heart of the counters and the mystic gift, the collection event's gift
# boxes (closed and opened, low, medium and high) and the lit mark of its gauge.
def gift_box(lid_open):
    """A box with a ribbon and a bow; opened, the lid and bow lift and tilt away."""
    body = [("+", ("box", 0, -0.38, 0.72, 0.5, 0.06)), ("-", ("box", 0, -0.38, 0.07, 0.5, 0.0))]
    if lid_open:
        lid = [("+", ("poly", [(-0.95, 0.3), (0.55, 0.62), (0.5, 0.9), (-1.0, 0.58)]))]
        bow = [("+", ("circle", -0.2, 0.95, 0.14))]
    else:
        lid = [("+", ("box", 0, 0.2, 0.86, 0.17, 0.05)), ("-", ("box", 0, 0.2, 0.07, 0.17, 0.0))]
        bow = [("+", ("circle", -0.22, 0.55, 0.2)), ("+", ("circle", 0.22, 0.55, 0.2)), ("-", ("circle", -0.22, 0.55, 0.08)),
               ("-", ("circle", 0.22, 0.55, 0.08))]
    return body + lid + bow


SPRITES += [
    ("fuhuo", (255, 110, 130), [("+", ("circle", -0.4, 0.25, 0.45)), ("+", ("circle", 0.4, 0.25, 0.45)),
                                ("+", ("poly", [(-0.83, 0.1), (0.83, 0.1), (0.0, -0.85)])),
                                ("-", ("box", 0, 0.05, 0.1, 0.34, 0.02)), ("-", ("box", 0, 0.05, 0.34, 0.1, 0.02))]),
    ("pg_normal_arrive", GOLD, [("+", star(5, 0.9, 0.42))]),
    ("pg_low_gift", (120, 200, 140), gift_box(False)),
    ("pg_medium_gift", (110, 160, 255), gift_box(False)),
    ("pg_high_gift", (255, 120, 170), gift_box(False)),
    ("pg_low_gift_open", (120, 200, 140), gift_box(True)),
    ("pg_medium_gift_open", (110, 160, 255), gift_box(True)),
    ("pg_high_gift_open", (255, 120, 170), gift_box(True)),
]


def inside(shape, x, y):
    kind = shape[0]
    if kind == "circle":
        _, cx, cy, r = shape
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == "ring":
        _, cx, cy, r, w = shape
        d = math.hypot(x - cx, y - cy)
        return abs(d - r) <= w
    if kind == "box":
        _, cx, cy, hw, hh, rad = shape
        qx, qy = abs(x - cx) - (hw - rad), abs(y - cy) - (hh - rad)
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) <= rad
    if kind == "line":
        _, x0, y0, x1, y1, hw = shape
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= hw
    if kind == "poly":
        verts = shape[1]
        hit = False
        j = len(verts) - 1
        for i, (xi, yi) in enumerate(verts):
            xj, yj = verts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    raise ValueError(kind)


def coverage(steps, x, y):
    covered = False
    for op, shape in steps:
        if op == "+" and not covered and inside(shape, x, y):
            covered = True
        elif op == "-" and covered and inside(shape, x, y):
            covered = False
    return covered


def draw(width, height):
    pixels = bytearray(width * height * 4)
    sprites = {}
    pad = 2
    for index, (name, rgb, steps) in enumerate(SPRITES):
        col, row = index % COLUMNS, index // COLUMNS
        ox, oy = col * CELL, row * CELL
        sprites[name] = {"rect": [ox + pad, oy + pad, CELL - 2 * pad, CELL - 2 * pad]}
        size = CELL - 2 * pad
        for py in range(size):
            for px in range(size):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        x = ((px + (sx + 0.5) / SAMPLES) / size) * 2 - 1
                        y = 1 - ((py + (sy + 0.5) / SAMPLES) / size) * 2
                        hits += coverage(steps, x, y)
                if hits:
                    at = ((oy + pad + py) * width + ox + pad + px) * 4
                    pixels[at:at + 4] = bytes((*rgb, round(255 * hits / SAMPLES ** 2)))
    return pixels, sprites


def png(width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    rows = (len(SPRITES) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL, rows * CELL
    pixels, sprites = draw(width, height)
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "InterfaceImage.png"), "wb") as f:
        f.write(png(width, height, pixels))
    with open(os.path.join(OUT, "Interface.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"texture": "UI/Atlases/InterfaceImage", "sprites": sprites}, f, indent=1, sort_keys=True)
        f.write("\n")


if __name__ == "__main__":
    main()
