#!/usr/bin/env python3
"""Writes the 53 worlds: content/Buckets/Level<n>.txt and End<n>.txt, and the checkpoint layouts
content/Base/ScriptableObject/ArchivingScriptable.asset.

One table drives it, WORLDS below: per world its goal length, its pace (start and top velocity in rows a second
and the beat length in rows, checked against the game's own catalogue in src/track/level_designer.cpp), its first
theme (checked the same way), its grade (the level table's LevelDifficulty, 1 to 6), the dangers it builds from
(tile code names, its own world's family first), and the one new thing it shows.

A world is composed in play order from hand-made patterns (PATTERNS):
- it opens on plain ground, so the portal start (rows 2 to 7 of the middle column) lands on safe tiles;
- the new thing comes first alone on an edge column, with the middle lane clear;
- then stretches of "walls": a row of dangers on every multiple of the beat length, each leaving one or more safe
  columns, the safe columns of one wall at most one column (two from grade 4 on) from those of the wall before, so
  the ball has a whole beat (at least 0.5 s at the world's top speed) to make each move; every other wall or so
  closes the lane the ball is in;
- gems on the safe cell beside a danger (the risky line), crowns on the safe lane, the last late in the world;
- a danger that reaches other cells (tools/levels/reach.txt: its moving parts, a laser's shot, the cells a
  spreading danger marks) stands only where they fall on dangers of its wall or off the track; a few
  (REACH_INTO_ROWS) may make the ground they reach before and after them part of the wall;
- in some worlds (SIDE_FEATURES) stretches of sliders, automatic movers or raised second-floor ground with its
  dangers lie on an edge column beside the lane, where the ball never rolls;
- a rest of plain ground every tenth of the world or less, with a checkpoint at its start;
- segments of 40 to 90 rows, each but the last ending in a row of jumps over three empty rows, so segments join
  by a jump the ball lands from on the next segment's first row; the last runs on into the End segment on ground.
  The rows of the segments add up to the goal length exactly.

The gems of a world are the level table's diamonds (60 + 4 n), its crown tiles three, or ten where the level
table draws crowns at random (the last two in the final fifth). Its measured difficulty (dangers per row times the
top velocity, MEASURE_STEPS) is the table's grade; the generator picks the wall density that gives it.

Everything is deterministic: the same table always writes the same files.
Run it from the repository root: python3 tools/levels/make_levels.py
"""

import json
import math
import os
import random
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CATALOGUE = os.path.join(ROOT, "src", "track", "level_designer.cpp")
CODES = os.path.join(ROOT, "src", "track", "tile_val_list.h")
BUCKETS = os.path.join(ROOT, "content", "Buckets")
CHECKPOINTS = os.path.join(ROOT, "content", "Base", "ScriptableObject", "ArchivingScriptable.asset")
REACH = os.path.join(ROOT, "tools", "levels", "reach.txt")

WORLD_COUNT = 53

# world goal vmin vmax beat theme grade crowns mechanic: dangers (code names; the world's own family first)
# vmin/vmax are rows a second, beat in rows, theme the first theme number, crowns "fixed" (3) or "random" (10).
WORLDS = """
1  500  5.981 5.981 6 1  1 fixed  gems          : EnemyCrusher EnemyTallTree EnemyRiser
2  650  6.406 6.406 7 2  1 fixed  gaps          : EnemyCrusher EnemyTallTree
3  805  6.831 7.150 5 3  1 fixed  fragile       : EnemyTallTree EnemyCrusher
4  970  7.150 8.000 6 4  1 fixed  risers        : EnemyRiser EnemyCrusher
5  1170 7.362 8.000 6 5  1 fixed  palms         : EnemyPalmTree EnemyTallTree
6  1095 7.362 7.575 6 8  1 fixed  snakes        : EnemyRetroSnaker01 EnemyRetroSnaker02 EnemyPalmTree
7  1150 7.362 7.575 6 10 1 fixed  destroyers    : EnemyDestroy1Left EnemyDestroy1Right EnemyTallTree
8  914  7.553 7.575 6 14 1 random crowns        : EnemyTallTree EnemyPalmTree EnemyCrusher EnemyShinto
9  1118 7.447 7.575 6 15 1 fixed  takeback      : EnemyLv9TakeBack EnemyCrusher
10 1112 7.150 7.575 6 18 2 fixed  towers10      : Lv10Tower Lv10LeaningTower Lv10CollapseTower Lv10Miracle
11 1136 7.362 8.000 6 22 2 fixed  spotlights    : EnemySpotlight EnemyRiser
12 1100 7.150 7.575 6 24 2 fixed  lasers        : EnemyLaser EnemyLaser EnemyCrusher
13 650  6.406 6.406 7 6  2 fixed  pillars       : EnemyPillar1 EnemyPillar2
14 1043 7.362 7.362 6 25 2 fixed  floaters      : EnemyFloaterGround EnemyTallTree EnemyRadioTower
15 1042 7.469 7.469 7 27 2 fixed  ghosts        : EnemyGhostL EnemyGhostR EnemyWitchSoup EnemyPumpkinLantern
16 1035 6.831 7.150 5 29 2 random cubes         : EnemyCube1 EnemyCube3Pillar EnemyCube5 EnemyCube3 EnemyCube6 EnemyCube4
17 1079 7.469 7.469 7 30 2 fixed  cards         : EnemyChrisCard_Tree EnemyChrisCard_Snowman EnemyChrisCard_Reindeer
18 780  6.513 6.513 7 32 2 fixed  snowmen       : SnowMan3D ChristmasMan3D EnemyPanda
19 1022 7.362 8.000 7 36 3 fixed  destroyers2   : EnemyDestroy3 EnemyDestroy2Left EnemyDestroy2Right
20 946  6.725 6.938 7 35 3 fixed  turntiles     : TurnTileCenter EnemyMagicDove EnemyCrusher EnemyLv20RollerLeft EnemyLv20Rollerright
21 1188 7.362 7.469 7 38 3 fixed  poker         : EnemyPoker1 EnemyBigJoker EnemySmallJoker EnemyPoker2Left EnemyPoker2Right EnemyPoker3Left
22 1070 6.831 7.150 7 37 3 fixed  pokertree     : EnemyPokerTree EnemyTileBlack EnemyTileWhite EnemyPokerDoor
23 1150 7.362 7.575 6 39 3 fixed  droptiles     : EnemyLevel23TileDown EnemyCube1 EnemyCube5
24 1040 6.831 7.150 7 40 3 random umbrellas     : EnemyUmbrellaLeft EnemyUmbrellaRight EnemySoldierLeft
25 1150 7.362 7.362 6 41 3 fixed  sounds25      : EnemyLv25Sound EnemyLv25CocountTree EnemyLv25CubeLive
26 1150 7.362 7.362 6 43 3 fixed  gods26        : EnemyLv26God1 EnemyLv26Pillars1 EnemyLv26Tree EnemyLv26Owl
27 1130 7.150 7.150 6 42 3 fixed  bees          : EnemyBee EnemyPanda
28 1142 7.447 8.000 7 45 4 fixed  players28     : EnemyLv28BlackPlayer EnemyLv28HatPlayer EnemyLv28Tyre
29 1050 6.831 7.150 6 44 4 fixed  extendtiles   : EnemyExtendTile1 EnemyExtendTile2 EnemyExtendFictitious
30 1142 7.447 8.000 7 47 4 fixed  halloween30   : EnemyLv30Frankenstein EnemyLv30Corpse EnemyLv30Pumpkin EnemyLv30Tombstone
31 969  6.513 7.150 7 49 4 fixed  balloons      : GiftBallnoon CakeManToLeft CakeManToRight
32 1105 7.362 7.575 7 50 4 random levers32     : EnemyLv32VerticalLever EnemyLv32HorizontalLever EnemyLv32Cannon
33 712  6.300 6.725 7 46 4 fixed  bats          : EnemyBatSwarm EnemySkeletonHand EnemyGhostFormation1
34 1130 7.362 7.575 7 52 4 fixed  street34      : EnemyLv34BigCane EnemyLv34Tree1 EnemyLv34SmallCane EnemyLv34Lutou
35 728  6.406 6.725 7 52 4 fixed  cubes35       : EnemyCube3Pillar EnemyCube5 EnemyCube1 EnemyCube9 EnemyCube6
36 456  5.662 6.406 7 54 4 fixed  trees36       : EnemyTallTree EnemyPalmTree
37 1118 7.447 7.575 6 57 5 fixed  robots37      : EnemyLv37RobotLeft EnemyLv37RobotRight EnemyLv37Gear EnemyLv37Pan
38 944  6.406 6.406 7 51 5 fixed  doors         : EnemyDoorOpen EnemySkeletonL EnemyPalmTree
39 764  6.831 7.150 6 55 5 fixed  skeletons     : EnemySkeleton1 EnemySkeleton2
40 1100 7.150 8.000 7 58 5 random pyramids40    : EnemyLv40PyramidBack EnemyLv40Bug EnemyLv40Column1 EnemyLv40Eye
41 845  5.981 6.725 7 59 5 fixed  pillars41     : EnemyPillar3 EnemyPillar1
42 1180 7.447 7.575 6 60 5 fixed  circus42      : EnemyLv42ThreeGlass EnemyLv42Column EnemyLv42Rise EnemyLv42Circle
43 485  6.406 6.406 7 61 5 fixed  beams         : EnemyLaser EnemySpotlight
44 1154 7.447 7.575 6 62 5 fixed  sports44      : EnemyLv44SlowPlayer EnemyLv44Flag EnemyLv44Trophy EnemyLv44Red
45 511  6.831 7.150 6 63 5 fixed  mixed45       : EnemyPalmTree EnemyCrusher EnemyTallTree
46 1355 6.831 7.150 6 64 6 fixed  columns46     : EnemyLv46Column1 EnemyLv46Column2 EnemyLv46Club1 EnemyLv46Triangle
47 1145 6.831 7.150 6 67 6 fixed  mixed47       : EnemyTallTree EnemySkeleton1 EnemyCrusher
48 1660 6.300 6.725 7 69 6 fixed  stools48      : Enemy_566_Level48dunzi Enemy_553_Level48xingxing Enemy_554_Level48zhuzi
49 1021 6.300 6.725 7 71 6 fixed  cannons       : EnemyVerticalCannon EnemyCrusher
50 1108 7.575 8.425 7 72 6 fixed  monsters50    : Enemy_596_Level50_Monster Enemy_597_Level50_Dunzi Enemy_602_Level50_Cake
51 836  6.831 7.575 7 73 6 fixed  snakes        : EnemySnakerCoiled01 EnemyCrusher
52 1100 7.150 7.575 7 74 6 fixed  pumpkins52    : Enemy_629_Level52_Dapao Enemy_641_Level52_Kulou1 Enemy_663_Level52_Nanguatang
53 840  6.831 7.150 7 75 6 fixed  finale        : EnemyCrusher EnemyTallTree EnemyRiser EnemyPalmTree
"""

# What each world's new thing is, in words, for the table's readers (the generator needs only its first danger
# or, for the three ground mechanics, the ground it adds).
MECHANICS = {
    "gems": "gems beside the dangers", "gaps": "jumps over gaps", "fragile": "fragile ground beside the lane",
}

# Dangers that reach into the rows ahead of or behind them (a glass's cell two rows on, a vertical lever's and
# a radio tower's cells before and after it, the two cells a six-cube marks behind it): where the world shows
# them, or in a wall, the cells they reach in other rows may be plain ground, which they make part of the wall
# (and gems keep off them). The reach into their own row must still fall on dangers of the wall or off the
# track, so a wall keeps its safe cells.
REACH_INTO_ROWS = {"EnemyLv42ThreeGlass", "EnemyLv32VerticalLever", "EnemyRadioTower", "EnemyCube6"}

# Ground that moves, slides or lies on the raised second floor, beside the ball's lane: the ball never rolls
# on it (the automatic player neither), it narrows the track for a few rows the way fragile ground does.
#   world: kind (sliders, movers or second floor with the world's second-floor danger on it)
SIDE_FEATURES = """
9 sliders
11 movers
13 sliders
17 movers
19 sliders
23 movers
26 sliders
29 movers
31 sliders
34 movers
38 sliders
40 movers
44 sliders
47 movers
49 sliders
50 second SecondFloor_590_Level50_Monster
51 movers
52 second Second_Enemy_640_Level52_Kulou1
53 sliders
"""
# The rows of one stretch of side ground, and the rows at least between two.
SIDE_ROWS = 6
SIDE_SPACING = 45
# The codes of each kind, in turn along a stretch (left edge, right edge).
SIDE_CODES = {
    "sliders": (["SliderLeft"], ["SliderRight"]),
    "movers": (["MoverAutoForwardsIsolated", "MoverAutoBackwardsIsolated"],
               ["MoverAutoBackwardsIsolated", "MoverAutoForwardsIsolated"]),
    "second": (["SecondGroundTile"], ["SecondGroundTile"]),
}


def parse_side_features():
    features = {}
    for line in SIDE_FEATURES.strip().splitlines():
        parts = line.split()
        features[int(parts[0])] = (parts[1], parts[2] if len(parts) > 2 else None)
    return features


# The measured difficulty: (danger cells of the Level file / goal length) x top velocity, graded by these steps
# (the grade is 1 + the number of steps at or below the measure). The content tool grades with the same steps.
MEASURE_STEPS = [0.6, 0.95, 1.3, 1.65, 2.0]

# Hand-made patterns, rows in play order (first row first), five cells each:
#   '.' empty   '#' ground   'J' jump   'f' fragile ground   'g' gem on ground   'c' crown on ground
#   'X' the world's danger (its dangers in turn)   'N' the world's new thing
PATTERNS = {
    # The opening: plain ground, the portal lands on rows 2 to 7 of the middle column.
    "opening": ["#####"] * 12,
    # The new thing alone on the left edge, then on the right, the lane in the middle clear.
    "show": ["#####", "#####", "N####", "#####", "#####", "#####", "####N", "#####", "#####", "#####"],
    # A rest after a checkpoint (the checkpoint stands on its third row, middle column).
    "rest": ["#####"] * 9,
    # Two rows of gems on the lane that the next wall will leave open.
    "lead": ["#####", "#####"],
    # The end of a segment: a row of jumps over three empty rows; the ball lands on the next segment's first row.
    "join": ["JJJJJ", ".....", ".....", "....."],
    # The end of the last segment, which the End segment follows directly.
    "finish": ["#####"] * 4,
    # A gap inside a segment: the same jump over two empty rows, landing on ground.
    "gap": ["#####", "JJJJJ", ".....", ".....", "#####", "#####", "#####", "#####", "#####"],
    # Fragile ground on both sides of a lane of ground.
    "fragile": ["ff#ff", "ff#ff", "ff#ff", "ff#ff", "#####"],
}

# A person's reaction time, in seconds: a wall that asks for a move leaves this much more time after the last
# thing that held the ball in its lane (a wall, a fragile stretch, a landing).
REACTION = 0.25
# Safe-column sets of a wall by grade: how many columns a wall leaves open.
# The chance that a wall closes the lane the ball is in, so it must move.
FORCED_MOVES = 0.5
# The chance that a wall is two rows deep, by grade.
DEEP_WALLS = {1: 0.0, 2: 0.0, 3: 0.0, 4: 0.35, 5: 0.6, 6: 0.9}
OPEN_COLUMNS = {1: (3, 4), 2: (2, 3), 3: (2, 3), 4: (2, 2), 5: (1, 2), 6: (1, 2)}


def parse_worlds():
    rows = []
    for line in WORLDS.strip().splitlines():
        head, dangers = line.split(":")
        world, goal, vmin, vmax, beat, theme, grade, crowns, mechanic = head.split()
        rows.append(dict(world=int(world), goal=int(goal), vmin=float(vmin), vmax=float(vmax), beat=int(beat),
                         theme=int(theme), grade=int(grade), crowns=crowns, mechanic=mechanic,
                         dangers=dangers.split()))
    assert [r["world"] for r in rows] == list(range(1, WORLD_COUNT + 1)), "one row per world, in order"
    return rows


def tile_codes():
    text = open(CODES, encoding="utf-8").read()
    return {name: int(code) for name, code in re.findall(r"TILE_VAL\((\w+), (\d+)\)", text)}


def check_against_catalogue(rows):
    """The pace and the first theme of every row must be the game's own."""
    text = open(CATALOGUE, encoding="utf-8").read()
    lo, hi = (float(x) for x in re.search(r"globalVelocityRange\{([\d.]+)f, ([\d.]+)f\}", text).groups())
    pace = re.findall(r"\{(\d+), ([\d.]+)f, ([\d.]+)f, ([\d.]+)f, ([\d.]+)f\},\s*// world (\d+)", text)
    themes = {int(w): int(t) for w, t in re.findall(r"\{(\d+), \{\{(\d+), 0,", text)}
    themes[37] = 57  # world 37's list depends on the device tier; both start on theme 57
    problems = []
    for r, (goal, start, top, _where, beat, world) in zip(rows, pace):
        vmin, vmax = lo + (hi - lo) * float(start), lo + (hi - lo) * float(top)
        if (r["goal"], r["beat"]) != (int(goal), int(float(beat))) or abs(r["vmin"] - vmin) > 0.002 or \
                abs(r["vmax"] - vmax) > 0.002:
            problems.append("world %d: table says %d rows, %.3f to %.3f rows/s, beat %d; the catalogue %s, %.4f to "
                            "%.4f, %s" % (r["world"], r["goal"], r["vmin"], r["vmax"], r["beat"], goal, vmin, vmax,
                                          beat))
        if themes.get(r["world"]) != r["theme"]:
            problems.append("world %d: first theme %d, the catalogue's %s" % (r["world"], r["theme"],
                                                                              themes.get(r["world"])))
    return problems


def grade_of(dangers, goal, vmax):
    measure = dangers / goal * vmax
    return 1 + sum(1 for step in MEASURE_STEPS if measure >= step), measure


def load_reach():
    """What each tile code reaches beyond its own cell once the run shows it (tools/levels/reach.txt, written by
    the automatic player's tool from the game's own rules): name -> [(row, column) offsets], rows + ahead."""
    reach = {}
    for line in open(REACH, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        head, cells = line.split(":")
        name = head.split()[0]
        reach[name] = [tuple(int(x) for x in cell.split(",")) for cell in cells.split()]
    return reach


def is_shot(cells):
    """A reach along the tile's own column behind it (a laser's shot, a snake coming at the ball): the ball
    must only leave that column in time, so it need not land on other dangers."""
    return all(c == 0 and r < 0 for r, c in cells)


# The planner's cells, as the automatic player's (src/track/route_planner.h).
EMPTY, GROUND, JUMP, AVOID, KILL = range(5)


def plan(cells, start_row, start_col, last_row, react=0):
    """Whether the ball can roll from (start_row, start_col) to last_row by the automatic player's rules: it
    rolls forward, steers one column over two rows touching both columns of both rows, a jump lands four rows
    on and may steer two columns, flying over nothing that kills. A person (react > 0) starts each column
    change only `react` rows after it could have begun, still in the old column. Answers (finished, furthest
    row)."""
    def at(r, c):
        if r < 0 or r >= len(cells) or c < 0 or c > 4:
            return EMPTY
        return cells[r][c]

    def lands(x):
        return x in (GROUND, JUMP)

    if not lands(at(start_row, start_col)):
        return False, start_row
    reached = [set() for _ in range(last_row + 6)]
    reached[start_row].add(start_col)
    furthest = start_row
    for row in range(start_row, last_row + 1):
        for c in sorted(reached[row]):
            furthest = max(furthest, row)
            if row == last_row:
                return True, row
            if at(row, c) == JUMP:
                for to in range(max(0, c - 2), min(4, c + 2) + 1):
                    clear = all(at(r, x) != KILL for r in range(row, row + 4)
                                for x in range(min(c, to), max(c, to) + 1))
                    land = row + 4
                    if clear and (land > last_row or lands(at(land, to))):
                        reached[min(land, last_row)].add(to)
                continue
            if row + 1 > last_row or lands(at(row + 1, c)):
                reached[row + 1].add(c)
            for to in (c - 1, c + 1):
                if not 0 <= to <= 4:
                    continue
                # The move as the machine sees it, begun in `row`, and as a person makes it, begun in `go`.
                go = row + react
                if any(at(r, c) != GROUND for r in range(row + 1, go + 2)):
                    continue
                if any(at(r, to) != GROUND for r in {row, row + 1, go, go + 1}):
                    continue
                if go + 2 > last_row or lands(at(go + 2, to)):
                    reached[min(go + 2, last_row)].add(to)
    return False, furthest


def symbol_cells(rows):
    """The planner's cells of a world still in symbols, its dangers' reach not yet known."""
    kind = {".": EMPTY, "#": GROUND, "g": GROUND, "c": GROUND, "J": JUMP, "f": AVOID}
    return [[kind.get(s, KILL) for s in row] for row in rows]


class World:
    """One world being composed: rows of symbols in play order, then resolved into codes."""

    def __init__(self, row, codes, density, salt=0, reach=None):
        self.row = row
        self.codes = codes
        self.reach = reach or {}
        self.rng = random.Random(1000 + row["world"] + 100 * salt)
        self.density = density  # walls per beat slot, 0..1
        self.rows = []  # lists of five symbols
        self.segments = []  # row counts
        self.checkpoints = []  # rows
        self.lane = 2  # the column the last wall left open nearest the middle
        self.last_wall = -100  # the last row of the last wall (or of a gap or fragile stretch)
        self.walls = 0
        self.danger_turn = 0
        self.side_names = {}  # (row, column) -> the code name of side ground

    # -- composition ---------------------------------------------------------------------------------------
    def add(self, pattern):
        for r in pattern:
            self.rows.append(list(r))

    def compose(self):
        goal = self.row["goal"]
        beat = self.row["beat"]
        grade = self.row["grade"]
        # Segment lengths: 40 to 90 rows each, adding up to the goal.
        rng = self.rng
        lengths = []
        left = goal
        while left > 0:
            if left <= 90:
                lengths.append(left)
                break
            n = rng.randint(50, 90)
            if left - n < 40:
                n = left - 40
            lengths.append(n)
            left -= n
        # Checkpoints: one every tenth of the world at most, none in the last 60 rows. Each stands on the third
        # row of a rest, and a rest lies inside one segment's body: after its landing rows, before its join.
        spacing = goal // 10
        rest = len(PATTERNS["rest"])
        first_body = len(PATTERNS["opening"]) + (len(PATTERNS["show"]) if self.row["mechanic"] != "gems" else 0)
        starts = []  # rows a rest may start on
        at = 0
        for index, length in enumerate(lengths):
            lo = at + (first_body if index == 0 else 3)
            hi = at + length - len(PATTERNS["join"]) - rest
            starts.extend(range(lo, hi + 1))
            at += length
        rest_rows = []
        last = 0
        while True:
            # The latest rest start that puts its checkpoint within a tenth of the last one.
            fits = [x for x in starts if last < x + 2 <= last + spacing and x + 2 < goal - 60 and
                    (not rest_rows or x >= rest_rows[-1] + rest)]
            if not fits:
                break
            rest_rows.append(max(fits))
            last = rest_rows[-1] + 2

        start = 0
        for index, length in enumerate(lengths):
            seg = []
            body_end = start + length - len(PATTERNS["join"])
            r = start
            if index == 0:
                for p in PATTERNS["opening"]:
                    seg.append(list(p))
                r += len(PATTERNS["opening"])
                if self.row["mechanic"] not in ("gems",):
                    for p in PATTERNS["show"]:
                        seg.append(list(p))
                    r += len(PATTERNS["show"])
            else:
                # Land on plain ground.
                for _ in range(3):
                    seg.append(list("#####"))
                    r += 1
            while r < body_end:
                room = body_end - r
                if r in rest_rows:
                    # A rest, the checkpoint on its third row; a revived ball starts in the middle column.
                    self.checkpoints.append(r + 2)
                    for p in PATTERNS["rest"]:
                        seg.append(list(p))
                    r += rest
                    # A run revived here starts in the middle column on the checkpoint's row: the next wall
                    # is within reach of it from there.
                    self.lane = 2
                    self.last_wall = max(self.last_wall, self.checkpoints[-1])
                    continue
                # Rows before the next rest, which no pattern may run into.
                clear = min([x - r for x in rest_rows if x > r] + [room])
                if self.row["mechanic"] == "gaps" or grade >= 2:
                    if clear >= len(PATTERNS["gap"]) + 4 and rng.random() < 0.06:
                        for p in PATTERNS["gap"]:
                            seg.append(list(p))
                        # The ball lands on the fifth row; it steers from there.
                        self.last_wall = r + PATTERNS["gap"].index("JJJJJ") + 3
                        r += len(PATTERNS["gap"])
                        continue
                if self.row["mechanic"] == "fragile" or grade >= 3:
                    if clear >= len(PATTERNS["fragile"]) + 4 and rng.random() < 0.05 and self.lane == 2:
                        for p in PATTERNS["fragile"]:
                            seg.append(list(p))
                        # The lane between fragile ground holds the ball in the middle to its last row.
                        self.last_wall = r + len(PATTERNS["fragile"]) - 2
                        r += len(PATTERNS["fragile"])
                        continue
                # A wall on each multiple of the beat, if the density asks for one here.
                if r % beat == 0 and clear > 3 and r >= 24 and (not self.walls or rng.random() < self.density):
                    wall = self.wall(r)
                    self.walls += 1
                    seg.append(wall)
                    self.last_wall = r
                    # From grade 4 on, a wall may be two rows deep: the same open columns twice.
                    if rng.random() < DEEP_WALLS[grade]:
                        seg.append(list(wall))
                        r += 1
                        self.last_wall = r
                else:
                    seg.append(list("#####"))
                r += 1
            # The last segment runs on into the End segment on ground: a layer's leading empty rows (its last
            # rows in play order) would not be read.
            for p in PATTERNS["join"] if index + 1 < len(lengths) else PATTERNS["finish"]:
                seg.append(list(p))
            assert len(seg) == length, (self.row["world"], index, len(seg), length)
            self.rows.extend(seg)
            self.segments.append(length)
            start += length
        assert len(self.rows) == goal
        self.place_pickups()

    def wall(self, row):
        grade = self.row["grade"]
        lo, hi = OPEN_COLUMNS[grade]
        # A move of one column takes two rows clear of dangers, and may not start beside the last wall; one
        # row more is left for a player who checks the row after the move too, and before each column of it
        # the rows a person takes to react (REACTION seconds at the world's top speed).
        react = math.ceil(REACTION * self.row["vmax"])
        reach = max(0, min(1 if grade <= 3 else 2, (row - self.last_wall - 2) // (2 + react)))
        width = self.rng.randint(lo, hi)
        first_wall = self.walls == 0
        if reach >= 1 and (first_wall or self.rng.random() < FORCED_MOVES):
            # (The first wall of a world always asks for a move: the world is played by steering.)
            # The wall closes the lane: the open run lies wholly to one side of it, starting within reach.
            side = self.rng.choice([-1, 1])
            if not 0 <= self.lane + side <= 4:
                side = -side
            target = min(4, max(0, self.lane + side * self.rng.randint(1, reach)))
            if side > 0:
                width = min(width, 5 - target)
                first = target
            else:
                width = min(width, target + 1)
                first = target - width + 1
        else:
            # The open columns: a run of lo..hi columns that includes a column within reach of the last lane.
            target = min(4, max(0, self.lane + self.rng.randint(-reach, reach)))
            first = min(max(0, target - self.rng.randint(0, width - 1)), 5 - width)
        open_cols = list(range(first, first + width))
        # Keep the new lane within reach of the old one.
        if min(abs(c - self.lane) for c in open_cols) > reach:
            open_cols = [self.lane]
        wall = ["X"] * 5
        for c in open_cols:
            wall[c] = "#"
        # The new lane: the open column nearest the old lane.
        self.lane = min(open_cols, key=lambda c: (abs(c - self.lane), abs(c - 2)))
        return wall

    # -- side ground ---------------------------------------------------------------------------------------
    def place_side_features(self, kind, danger):
        """Stretches of moving, sliding or second-floor ground on an edge column, in the plain rows of the
        world's body, each kept only where the ball still finishes from the portal start (the check of the
        whole world, checked_codes, then proves every start)."""
        self.side_names = {}
        if not kind:
            return
        rows = self.rows
        protected = set(range(0, len(PATTERNS["opening"]) + len(PATTERNS["show"]) + 2))
        for cp in self.checkpoints:
            protected.update(range(cp - 3, cp + 8))
        start = 0
        for length in self.segments:
            protected.update(range(start, start + 4))
            protected.update(range(start + length - len(PATTERNS["join"]) - 2, start + length))
            start += length
        protected.update(range(len(rows) - 30, len(rows)))
        react = math.ceil(REACTION * self.row["vmax"])
        left, right = SIDE_CODES[kind]
        last = -SIDE_SPACING
        edge_turn = 0
        for r in range(len(rows) - SIDE_ROWS):
            if r - last < SIDE_SPACING:
                continue
            span = range(r - 1, r + SIDE_ROWS + 1)
            if any(x in protected for x in span):
                continue
            if any(s in "J." for x in span for s in rows[x]):
                continue
            for e in ((0, 4) if edge_turn % 2 == 0 else (4, 0)):
                if any(rows[x][e] != "#" for x in range(r, r + SIDE_ROWS)):
                    continue
                codes = left if e == 0 else right
                for k, x in enumerate(range(r, r + SIDE_ROWS)):
                    on_top = danger and k == SIDE_ROWS // 2
                    rows[x][e] = "d" if on_top else "s"
                    self.side_names[(x, e)] = danger if on_top else codes[k % len(codes)]
                grid = symbol_cells(rows)
                if all(plan(grid, 2, 2, len(rows) - 1, delay)[0] for delay in (0, react)):
                    last = r
                    edge_turn += 1
                    break
                for x in range(r, r + SIDE_ROWS):
                    rows[x][e] = "#"
                    del self.side_names[(x, e)]

    # -- pickups ---------------------------------------------------------------------------------------------
    def place_pickups(self):
        w = self.row["world"]
        target_gems = 60 + 4 * w
        crowns = 10 if self.row["crowns"] == "random" else 3
        goal = self.row["goal"]
        rows = self.rows
        protected = set()
        for cp in self.checkpoints:
            for r in range(cp - 2, cp + 7):
                protected.add(r)
        for r in range(0, 12):
            protected.add(r)
        start = 0
        for length in self.segments:  # the landing rows of each segment stay plain
            protected.update(range(start, start + 3))
            start += length

        def ground_cells(r):
            return [c for c in range(5) if rows[r][c] == "#"]

        # Crowns first: on a safe cell of a wall row, spread over the world, the last ones late.
        wall_rows = [r for r in range(len(rows)) if "X" in rows[r] and r not in protected]
        crown_rows = []
        if crowns == 3:
            marks = [0.3, 0.6, 0.9]
        else:
            marks = [0.1 + 0.07 * k for k in range(8)] + [0.85, 0.93]
        for m in marks:
            want = int(goal * m)
            candidates = [r for r in wall_rows if r not in crown_rows and ground_cells(r)]
            plain_rows = [r for r in range(len(rows)) if r not in protected and r not in crown_rows and
                          all(x == "#" for x in rows[r])]
            r = min(candidates or plain_rows, key=lambda r: abs(r - want))
            if abs(r - want) > goal // 20 and plain_rows:
                r = min(plain_rows, key=lambda r: abs(r - want))
            crown_rows.append(r)
            c = min(ground_cells(r), key=lambda c: abs(c - 2))
            rows[r][c] = "c"
        # Gems: on the safe cell beside a danger in the wall rows (the risky line), then on the row before a wall,
        # then on the lane of plain rows, until the table's count is reached.
        cells = []
        for r in wall_rows:
            for c in range(5):
                if rows[r][c] == "#" and ((c > 0 and rows[r][c - 1] == "X") or (c < 4 and rows[r][c + 1] == "X")):
                    cells.append((r, c))
        for r in wall_rows:
            if r - 1 >= 0 and r - 1 not in protected and all(x == "#" for x in rows[r - 1]):
                for c in range(5):
                    if rows[r][c] == "#":
                        cells.append((r - 1, c))
                        break
        plain = [r for r in range(len(rows)) if r not in protected and all(x == "#" for x in rows[r])]
        for r in plain:
            cells.append((r, 2))
        for c in (1, 3, 0, 4):  # a short world with many gems lines them up beside the middle too
            for r in plain:
                cells.append((r, c))
        seen = set()
        ordered = []
        for cell in cells:
            if cell not in seen:
                seen.add(cell)
                ordered.append(cell)
        # Spread the chosen cells evenly over the candidates.
        assert len(ordered) >= target_gems, (w, len(ordered), target_gems)
        # The risky line and the rows before the walls first, then the plain rows.
        risky = len(ordered) - len(plain) * 5
        primary = ordered[: max(target_gems, risky + len(plain))]
        step = len(primary) / target_gems
        chosen = [primary[int(k * step)] for k in range(target_gems)]
        for r, c in chosen:
            assert rows[r][c] == "#"
            rows[r][c] = "g"

    # -- output ----------------------------------------------------------------------------------------------
    def resolve(self):
        """Codes in play order: walls take the world's dangers in turn, the new thing its first danger. A danger
        whose moving parts reach other cells (self.reach) stands only where every cell it reaches is a danger
        of the wall too, off the track or outside its segment, so a wall keeps the safe cells it was made with;
        where none of the world's dangers fits, a plain one stands. A laser's shot along its column is left to
        the check of the whole world (checked_codes)."""
        names = self.row["dangers"]
        plain = [n for n in names if not self.reach.get(n)] or ["EnemyCrusher"]
        segment_of = []
        for index, length in enumerate(self.segments):
            segment_of.extend([index] * length)
        starts = [sum(self.segments[:i]) for i in range(len(self.segments))]

        def fits(name, r, c, shown=False):
            """Whether the danger may stand at (r, c): answers the ground cells it makes part of the wall (a
            list, empty when it reaches only dangers), or None when it may not stand there."""
            cells = self.reach.get(name, [])
            shot = is_shot(cells)
            if shot and r - starts[segment_of[r]] < len(cells) + 2:
                return None  # a shot over the landing of a jump leaves no time to leave its column
            seg = segment_of[r]
            lo, hi = starts[seg], starts[seg] + self.segments[seg]
            into_rows = name in REACH_INTO_ROWS
            marks = []
            for dr, dc in cells:
                rr, cc = r + dr, c + dc
                if (dr, dc) == (0, 0) or not 0 <= cc <= 4 or not lo <= rr < hi:
                    continue
                s = self.rows[rr][cc]
                if s in "XNx." or (shot and s in "#"):
                    continue
                # Shown alone, it may reach the ground beside it on its own side of the lane; in a wall, the
                # ground of the rows before and after it.
                if into_rows and s == "#" and (dr != 0 or (shown and cc != 2)):
                    marks.append((rr, cc))
                    continue
                return None
            return marks

        def stand(name, marks):
            for rr, cc in marks:
                self.rows[rr][cc] = "x"
            return name

        sym = {".": 0, "#": 1, "x": 1, "J": 2, "f": 3, "g": self.codes["Pickup"],
               "c": self.codes["PickupStarGround"]}
        out = []
        self.names = []  # the danger's name at each cell, None elsewhere
        for r, symbols in enumerate(self.rows):
            line = []
            named = []
            for c, s in enumerate(symbols):
                if s == "X":
                    name = None
                    for k in range(len(names)):
                        candidate = names[(self.danger_turn + k) % len(names)]
                        marks = fits(candidate, r, c)
                        if marks is not None:
                            name = stand(candidate, marks)
                            break
                    self.danger_turn += 1
                    name = name or plain[self.danger_turn % len(plain)]
                elif s == "N":
                    marks = fits(names[0], r, c, shown=True)
                    name = stand(names[0], marks) if marks is not None else plain[0]
                elif s in "sd":
                    name = self.side_names[(r, c)]
                else:
                    name = None
                if name:
                    line.append(self.codes[name])
                else:
                    line.append(sym[s])
                # Side ground is no danger; a second-floor danger has no reach.
                named.append(name if s != "s" else None)
            out.append(line)
            self.names.append(named)
        return out

    def cells(self, codes_rows):
        """The planner's cells of the resolved world, each danger's reach marked deadly within its segment."""
        jump, fragile = 2, 3
        ground = {1, self.codes["Pickup"], self.codes["PickupStarGround"], self.codes["StartGround"]}
        grid = []
        for line in codes_rows:
            row = []
            for code in line:
                if code == 0:
                    row.append(EMPTY)
                elif code in ground:
                    row.append(GROUND)
                elif code == jump:
                    row.append(JUMP)
                elif code == fragile:
                    row.append(AVOID)
                else:
                    row.append(KILL)
            grid.append(row)
        start = 0
        for length in self.segments:
            for r in range(start, start + length):
                for c in range(5):
                    name = self.names[r][c]
                    cells = self.reach.get(name, []) if name else []
                    shot = is_shot(cells)
                    for dr, dc in cells:
                        rr, cc = r + dr, c + dc
                        # Marks stay in their segment; a shot heats the rows before it whatever their segment,
                        # over empty cells too (it lays ground to heat).
                        if shot and 0 <= rr < len(grid):
                            grid[rr][cc] = KILL
                        elif start <= rr < start + length and 0 <= cc <= 4 and grid[rr][cc] != EMPTY:
                            grid[rr][cc] = KILL
            start += length
        return grid

    def starts(self):
        """Where runs start: the portal's landing in the middle column, and every checkpoint."""
        return [(2, 2)] + [(cp, 2) for cp in self.checkpoints]

    def checked_codes(self):
        """Resolves the world and proves it finishable from its start and every checkpoint with the planner, by
        the machine's steering and a person's; where a run is stopped, the dangers with a reach in the rows around the stop give way to plain ones
        until it is not. Answers the codes, or None when a stop has no such danger to take away."""
        codes_rows = self.resolve()
        names = self.row["dangers"]
        plain = [n for n in names if not self.reach.get(n)] or ["EnemyCrusher"]
        last = len(codes_rows) - 1
        for _ in range(400):
            grid = self.cells(codes_rows)
            stop = None
            react = math.ceil(REACTION * self.row["vmax"])
            for row, col in self.starts():
                for delay in (0, react):
                    ok, furthest = plan(grid, row, col, last, delay)
                    if not ok:
                        stop = furthest
                        break
                if stop is not None:
                    break
            if stop is None:
                return codes_rows
            changed = False
            for r in range(max(0, stop - 8), min(len(codes_rows), stop + 8)):
                for c in range(5):
                    name = self.names[r][c]
                    if (r, c) in self.side_names:
                        # Side ground in the way gives way to plain ground.
                        del self.side_names[(r, c)]
                        self.rows[r][c] = "#"
                        self.names[r][c] = None
                        codes_rows[r][c] = 1
                        changed = True
                    elif name and self.reach.get(name):
                        self.names[r][c] = plain[(r + c) % len(plain)]
                        codes_rows[r][c] = self.codes[self.names[r][c]]
                        changed = True
            if not changed:
                print("world %d: no way on from row %d" % (self.row["world"], stop), file=sys.stderr)
                return None
        return None

    def danger_cells(self):
        return sum(1 for r in self.rows for s in r if s in "XNd")


def level_text(codes_rows, segments, marker):
    """The Level file: segments from the last (top) to the first, each from its last row; a start marker in the
    middle of each segment's first row."""
    blocks = []
    start = 0
    for length in segments:
        seg = [list(r) for r in codes_rows[start:start + length]]
        assert seg[0][2] == 1, "a segment opens on ground in the middle column"
        seg[0][2] = marker
        blocks.append(seg)
        start += length
    lines = []
    for seg in reversed(blocks):
        for r in reversed(seg):
            lines.append(",".join(str(x) for x in r) + ",")
    header = ["[header]", "width=5", "height=%d" % len(lines), "tilewidth=64", "tileheight=64",
              "orientation=orthogonal", "[tilesets]", "tileset=tiles.png,64,64,0,0", "[layer]",
              "type=Tile Layer 1", "data="]
    return "\n".join(header + lines) + "\n"


def end_text(marker):
    rows = [[1] * 5 for _ in range(16)]
    rows[0][2] = marker
    lines = [",".join(str(x) for x in r) + "," for r in reversed(rows)]
    header = ["[header]", "width=5", "height=%d" % len(lines), "tilewidth=64", "tileheight=64",
              "orientation=orthogonal", "[tilesets]", "tileset=tiles.png,64,64,0,0", "[layer]",
              "type=Tile Layer 1", "data="]
    return "\n".join(header + lines) + "\n"


def map_last_row(world):
    return 1699 if world in (46, 48) else 1199


def main():
    rows = parse_worlds()
    problems = check_against_catalogue(rows)
    codes = tile_codes()
    reach = load_reach()
    side = parse_side_features()
    for world, (_kind, danger) in side.items():
        if danger and danger not in codes:
            problems.append("world %d: no tile code is named %s" % (world, danger))
    for kind, names in SIDE_CODES.items():
        for name in names[0] + names[1]:
            if name not in codes:
                problems.append("side ground %s: no tile code is named %s" % (kind, name))
    for r in rows:
        for name in r["dangers"]:
            if name not in codes:
                problems.append("world %d: no tile code is named %s" % (r["world"], name))
    if problems:
        for p in problems:
            print(p, file=sys.stderr)
        return 1
    os.makedirs(BUCKETS, exist_ok=True)
    layouts = []
    for r in rows:
        # The wall density that gives the table's grade.
        # The wall density whose measure lies nearest the middle of the table's grade.
        best = None
        bounds = [MEASURE_STEPS[0] - 0.3] + MEASURE_STEPS + [MEASURE_STEPS[-1] + 0.3]
        target = (bounds[r["grade"] - 1] + bounds[r["grade"]]) / 2
        for salt in range(4):  # another draw of the patterns when no density lands in the grade
            for step in range(0, 51):
                w = World(r, codes, step / 50.0, salt, reach)
                w.compose()
                grade, measure = grade_of(w.danger_cells(), r["goal"], r["vmax"])
                if grade == r["grade"] and (best is None or abs(measure - target) < best[0]):
                    best = (abs(measure - target), w)
            if best:
                break
        best = best[1] if best else None
        if best is None:
            print("world %d: no wall density gives grade %d" % (r["world"], r["grade"]), file=sys.stderr)
            return 1
        w = best
        w.place_side_features(*side.get(r["world"], (None, None)))
        codes_rows = w.checked_codes()
        if codes_rows is None:
            return 1
        marker = codes["StartGround"]
        with open(os.path.join(BUCKETS, "Level%d.txt" % r["world"]), "w", newline="\n") as f:
            f.write(level_text(codes_rows, w.segments, marker))
        with open(os.path.join(BUCKETS, "End%d.txt" % r["world"]), "w", newline="\n") as f:
            f.write(end_text(marker))
        last = map_last_row(r["world"])
        layouts.append({"m_levelNumber": r["world"],
                        "m_nodes": [{"m_archivingPosition": [3.0, last - cp, 0]} for cp in w.checkpoints]})
        grade, measure = grade_of(w.danger_cells(), r["goal"], r["vmax"])
        if grade != r["grade"]:
            print("world %d: with its side ground the world measures %.2f, grade %d, not %d" %
                  (r["world"], measure, grade, r["grade"]), file=sys.stderr)
            return 1
        print("world %2d: %4d rows in %2d segments, %3d dangers (measure %.2f, grade %d), %d checkpoints, "
              "density %.2f, %d side cells" % (r["world"], r["goal"], len(w.segments), w.danger_cells(), measure,
                                               grade, len(w.checkpoints), w.density, len(w.side_names)))
    lines = ['{"m_datas": [']
    for i, layout in enumerate(layouts):
        nodes = ",\n".join('    {"m_archivingPosition": [%.1f, %d, 0]}' % (n["m_archivingPosition"][0],
                                                                            n["m_archivingPosition"][1])
                           for n in layout["m_nodes"])
        lines.append('  {"m_levelNumber": %d, "m_nodes": [\n%s]}%s' % (layout["m_levelNumber"], nodes,
                                                                      "," if i + 1 < len(layouts) else ""))
    lines.append("]}")
    text = "\n".join(lines) + "\n"
    json.loads(text)
    with open(CHECKPOINTS, "w", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
