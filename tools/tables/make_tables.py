#!/usr/bin/env python3
"""Writes the design tables of the game as readable sources under content/Base/ExcelData/.

The worlds, props, products, balls, tower floors, countries and error dialogs are generated here from a few
design rules so that the rows stay consistent with one another; the interface texts come from texts.py.
Run it after changing either file:  python3 tools/tables/make_tables.py
"""
import colorsys
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
import texts  # noqa: E402

WORLDS = 53
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "Base", "ExcelData")


def write(name, header, rows):
    path = os.path.join(OUT, name + ".tsv")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(header) + "\n")
        for row in rows:
            cells = []
            for cell in row:
                if isinstance(cell, float):
                    cell = repr(cell)
                cell = str(cell).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")
                cells.append(cell)
            assert len(cells) == len(header), (name, row)
            f.write("\t".join(cells) + "\n")


def hexcolor(r, g, b, a=1.0):
    return "".join("%02X" % round(max(0.0, min(1.0, c)) * 255) for c in (r, g, b, a))


def difficulty(n):
    return 1 + (n - 1) * 6 // WORLDS


# What each world is, one row per world:
#   kind    road: a station of the main road; reward: a reward of events; hidden: kept out of lists
#   entry   carousel: reached from the home carousel; list: through the level-list tab
#   crowns  fixed, or random: placed at random when random crowns are on
#   board   own: a single leaderboard of its own; shared
#   unlock  how it opens: previous (progress of the world before), reward (reward worlds open with the progress
#           of the world before them), tickets, purchases (accumulated purchase), video (bought for diamonds
#           after a video offer), tokens (bought with tokens); "-" for a world that is always open: the first
#           world, and world 36, the one a new player's home screen shows first
#   token   the token product that buys it, "id:count"; "-" for none
WORLD_TABLE = """
world kind    entry     crowns  board   unlock     token
1     road    carousel  fixed   own     -          -
2     road    carousel  fixed   shared  previous   -
3     road    carousel  fixed   shared  previous   -
4     road    carousel  fixed   shared  previous   -
5     road    carousel  fixed   own     previous   -
6     road    carousel  fixed   shared  previous   -
7     road    carousel  fixed   shared  previous   -
8     road    carousel  random  shared  previous   -
9     road    carousel  fixed   shared  previous   -
10    road    carousel  fixed   own     previous   -
11    road    carousel  fixed   shared  tokens     5:80
12    road    carousel  fixed   shared  tokens     4:80
13    road    carousel  fixed   shared  previous   -
14    road    carousel  fixed   shared  previous   -
15    road    carousel  fixed   own     previous   -
16    road    carousel  random  shared  previous   -
17    road    carousel  fixed   shared  previous   -
18    road    carousel  fixed   shared  previous   -
19    road    carousel  fixed   shared  previous   -
20    road    carousel  fixed   own     previous   -
21    road    carousel  fixed   shared  previous   -
22    road    carousel  fixed   shared  previous   -
23    road    carousel  fixed   shared  previous   -
24    road    carousel  random  shared  previous   -
25    road    carousel  fixed   own     previous   -
26    road    carousel  fixed   shared  previous   -
27    road    carousel  fixed   shared  previous   -
28    road    carousel  fixed   shared  previous   -
29    road    carousel  fixed   shared  previous   -
30    road    carousel  fixed   own     tokens     6:100
31    road    carousel  fixed   shared  tokens     3:100
32    road    carousel  random  shared  previous   -
33    road    carousel  fixed   shared  previous   -
34    road    carousel  fixed   shared  previous   -
35    road    carousel  fixed   own     previous   -
36    road    carousel  fixed   shared  -          -
37    road    carousel  fixed   shared  previous   -
38    road    carousel  fixed   shared  previous   -
39    road    carousel  fixed   shared  previous   -
40    road    carousel  random  own     previous   -
41    road    carousel  fixed   shared  previous   -
42    road    carousel  fixed   shared  previous   -
43    road    carousel  fixed   shared  previous   -
44    road    carousel  fixed   shared  previous   -
45    road    carousel  fixed   own     previous   -
46    hidden  list      fixed   shared  tickets    15:150
47    hidden  list      fixed   shared  tickets    -
48    hidden  list      fixed   shared  tickets    -
49    hidden  list      fixed   shared  purchases  -
50    hidden  list      fixed   own     video      -
51    hidden  list      fixed   shared  previous   -
52    hidden  list      fixed   shared  tokens     2:120
53    hidden  list      fixed   shared  tokens     1:120
"""
ALWAYS_OPEN = (1, 36)
UNLOCK_KINDS = {"previous": 1, "reward": 3, "tickets": 4, "purchases": 5, "video": 6, "tokens": 7}


def world_rows():
    lines = WORLD_TABLE.strip().splitlines()
    header = lines[0].split()
    rows = [dict(zip(header, line.split())) for line in lines[1:]]
    assert [int(r["world"]) for r in rows] == list(range(1, WORLDS + 1)), "one row per world, in order"
    for r in rows:
        r["world"] = int(r["world"])
        assert r["kind"] in ("road", "reward", "hidden") and r["entry"] in ("carousel", "list"), r
        assert r["crowns"] in ("fixed", "random") and r["board"] in ("own", "shared"), r
        assert (r["unlock"] == "-") == (r["world"] in ALWAYS_OPEN) and (r["unlock"] == "-" or r["unlock"] in UNLOCK_KINDS), r
        # A world reached through the level list is kept out of the carousel, and no world is a reward world
        # at the top of the catalogue (the content check holds the shipped tables to both).
        assert (r["entry"] == "list") == (r["kind"] == "hidden") and r["kind"] != "reward", r
    return rows


WORLD_ROWS = world_rows()


def world_colors(n):
    hue = ((n - 1) * 0.61803398875) % 1.0
    name = colorsys.hsv_to_rgb(hue, 0.35, 1.0)
    effect = colorsys.hsv_to_rgb(hue, 0.8, 0.45)
    front = colorsys.hsv_to_rgb((hue + 0.08) % 1.0, 0.7, 0.85)
    return (hexcolor(*name), hexcolor(0.62, 0.62, 0.62), hexcolor(*effect), hexcolor(0.25, 0.25, 0.25),
            hexcolor(*front))


def level_tables():
    rows = []
    for world in WORLD_ROWS:
        n = world["world"]
        name, disabled, effect, effect_disabled, front = world_colors(n)
        level_type = {"road": 0, "reward": 1, "hidden": 2}[world["kind"]]
        rows.append([n, n, name, disabled, effect, effect_disabled, front, 40, 10000 + n, level_type, difficulty(n), -1])
    write("Levels_LevelAttribute", ["id", "level", "levelName", "Disabled", "levelNameEffect", "EffectDisabled",
                                    "wroldFront", "FontSize", "LanguageID", "levelType", "LevelDifficulty",
                                    "HideLanguage"], rows)

    rows = []
    for world in WORLD_ROWS:
        n = world["world"]
        rows.append([n, "World %d: %s" % (n, texts.WORLD_NAMES[n - 1][0]), 1, 2 if world["entry"] == "list" else 1,
                     60 + 4 * n, 3, 2 if world["crowns"] == "random" else 1, 1 if world["board"] == "own" else 0])
    write("Levels_levelTable", ["id", "notes", "isbuild", "isopen", "diamonds", "crowns", "crowns_type",
                                "single_leaderboard"], rows)

    rows = []
    assert sorted(w for w, _, _ in TRIAL_WORLDS) == [r["world"] for r in WORLD_ROWS if r["unlock"] == "tickets"], \
        "exactly the trial worlds unlock with tickets"
    for i, (world, product, _) in enumerate(TRIAL_WORLDS):
        en = texts.WORLD_NAMES[world - 1][0]
        rows.append([i + 1, "Trial of world %d" % world, world, 0.3, 10 + 5 * i, "Textures/Trial/trial_%02d" % world,
                     str(world), en, "FFFFFFFF", "FFE38AFF", i + 1,
                     "Textures/Trial/redeem_%02d" % world, product])
    write("Levels_LevelExperience", ["id", "notes", "level", "experience_progress", "frag_num", "level_icon_path",
                                     "title", "sub_title", "title_color", "sub_title_color", "sortID",
                                     "redeem_level_icon_path", "product_id"], rows)

    rows = []
    for grade in range(1, 7):
        worlds = [n for n in range(1, WORLDS + 1) if difficulty(n) == grade]
        rows.append([grade, "Difficulty %d" % grade, "-".join(str(n) for n in worlds)])
    write("Levels_LevelList", ["id", "notes", "levelNumber"], rows)

    rows = [[5000 + n, "Unlimited revives in world %d" % n, 20 + 10 * difficulty(n), n] for n in range(1, WORLDS + 1)]
    write("Levels_LevelUnlimited", ["id", "notes", "diamond_price", "levelNumber"], rows)


# Props: (id, note, name, type, key stem, starting count).
PROPS = [
    (1, "lives (balls)", "Ball", 1, "ball", 10),
    (3, "shields", "Shield", 1, "shield", 3),
    (4, "keys", "Key", 1, "key", 0),
    (5, "revive hearts", "Heart", 1, "fuhuo", 0),
    (6, "super hearts", "Super Heart", 1, "super_heart", 0),
    (7, "unlocks song A", "Song A", 2, "song_a", 0),
    (8, "unlimited revive for two hours", "Unlimited Revive 2h", 3, "unlimited_revive_2h", 0),
    (9, "unlimited revive for 24 hours", "Unlimited Revive 24h", 3, "unlimited_revive_24h", 0),
    (10, "unlimited balls for 24 hours", "Unlimited Balls 24h", 3, "unlimited_ball_24h", 0),
    (11, "revive privilege for 14 days", "Revive Privilege", 3, "revive_privilege", 0),
    (12, "diamonds", "Diamond", 1, "diamond", 0),
    (15, "unlocks world 46", "World 46", 2, "world_46", 0),
]
BALL_NAMES = ["DefaultBall", "ShieldBall", "Basketball", "MummyBall", "EyeBall", "MechanicsBall", "SnowBall",
              "SoundBall", "FloatBall", "ClownBall", "FootBall", "SongBall", "NanguaBall"]
for t, name in enumerate(BALL_NAMES, start=1):
    PROPS.append((t + 99, "owns the %s skin" % name, name, 4, "ball_skin_%d" % t, 1 if t == 1 else 0))
PROPS += [
    (1000, "level fragments of the old road", "Fragment", 1, "fragment", 0),
    (1013, "collection fragments", "Collect Fragment", 1, "collect_fragment", 0),
    (1014, "role fragments", "Role Fragment", 1, "role_fragment", 0),
    (1015, "level fragments", "Level Fragment", 1, "level_fragment", 0),
    (2001, "song A remix", "Song A Remix", 2, "song_a_remix", 0),
    (2002, "song B", "Song B", 2, "song_b", 0),
    (2003, "song B remix", "Song B Remix", 2, "song_b_remix", 0),
    (2004, "song C", "Song C", 2, "song_c", 0),
]

# Trial worlds (the only worlds of the "tickets" kind), the product of each and the prop that product grants:
# the goods id of its diamond unlock, whose arrival in the inventory (CC_PROP_REFRESH) unlocks the world.
# World 49 is the free-experience and accumulated-purchase world, world 50 the video-or-diamonds world.
TRIAL_WORLDS = [(46, 301, 15), (47, 302, 2001), (48, 303, 2002)]


def prop_tables():
    write("Prop_prop", ["id", "note", "name", "type", "key", "back_up_key", "default_num"],
          [[i, note, name, typ, "prop_" + stem, "prop_" + stem + "_seeded", num]
           for i, note, name, typ, stem, num in PROPS])

    rows = []
    trial_prop = {world: prop for world, _, prop in TRIAL_WORLDS}
    trial_prop.update({49: 2003, 50: 2004})
    for world in WORLD_ROWS:
        if world["unlock"] == "-":
            continue  # no row: the world is always open
        n = world["world"]
        kind = UNLOCK_KINDS[world["unlock"]]
        rows.append([n, "Unlock of world %d" % n, "level_lock_state_%d" % n, str(n), 3 if kind == 4 else 0, 0, kind,
                     80, n - 1, trial_prop.get(n, -1)])
    write("Prop_unlock", ["id", "note", "name", "level", "key", "last_time", "unlock_type", "unlock_process",
                          "unlock_level", "unlock_prop"], rows)

    tokens = [(int(w["token"].split(":")[0]), "World %d" % w["world"], int(w["token"].split(":")[1]))
              for w in WORLD_ROWS if w["token"] != "-"]
    tokens.append((7, "Every world of the set", 400))
    tokens += [(2001, "World 47 and song A remix", 150), (2002, "World 48 and song B", 150),
               (2003, "Song B remix", 180), (2004, "World 50 and song C", 180)]
    write("Prop_tokensproduct", ["id", "note", "count"], [[i, note, c] for i, note, c in sorted(tokens)])

    products = [
        (101, "Small diamond pack", "Diamonds 100", 12, 100, -1, "tilerunner.diamonds.100", "0.99"),
        (102, "Medium diamond pack", "Diamonds 550", 12, 550, -1, "tilerunner.diamonds.550", "4.99"),
        (103, "Large diamond pack", "Diamonds 1200", 12, 1200, -1, "tilerunner.diamonds.1200", "9.99"),
        (104, "Huge diamond pack", "Diamonds 2500", 12, 2500, -1, "tilerunner.diamonds.2500", "19.99"),
        (105, "Giant diamond pack", "Diamonds 6500", 12, 6500, -1, "tilerunner.diamonds.6500", "49.99"),
        (201, "Starter gift", "Starter Gift", -1, 1, 1, "tilerunner.gift.starter", "1.99"),
        (202, "Medium gift", "Medium Gift", -1, 1, 2, "tilerunner.gift.medium", "4.99"),
        (203, "Great gift", "Great Gift", -1, 1, 3, "tilerunner.gift.great", "9.99"),
        (204, "Shield pack", "Shields 5", 3, 5, -1, "tilerunner.shields.5", "1.99"),
        (205, "Heart pack", "Hearts 5", 5, 5, -1, "tilerunner.hearts.5", "1.99"),
        (206, "Unlimited revives for 24 hours", "Unlimited Revive 24h", 9, 1, -1, "tilerunner.revive.24h", "2.99"),
        (207, "Revive privilege for 14 days", "Revive Privilege", 11, 1, -1, "tilerunner.revive.14d", "6.99"),
        (208, "Remove ads gift", "No Ads Gift", -1, 1, 4, "tilerunner.gift.noads", "3.99"),
    ]
    for world, product, prop in TRIAL_WORLDS:
        products.append((product, "Unlock of world %d" % world, "World %d" % world, prop, 1, -1,
                         "tilerunner.world.%d" % world, "1.99"))
    write("Prop_product", ["id", "note", "name", "prop_id", "count", "gift_id", "product_id_android",
                           "product_id_ios", "sence", "default_price", "china_price"],
          [[i, note, name, prop, count, gift, android, android.replace("tilerunner.", "tilerunner.ios."), 0,
            "$" + price, "¥" + str(round(float(price) * 7, 2))]
           for i, note, name, prop, count, gift, android, price in products])

    gifts = [
        (1, "Starter gift", [(12, 200, 1), (3, 3, 1), (5, 2, 1), (-1, 0, 0), (-1, 0, 0)]),
        (2, "Medium gift", [(12, 500, 1), (3, 6, 1), (5, 8, 1), (4, 3, 1), (-1, 0, 0)]),
        (3, "Great gift", [(12, 1200, 1), (3, 12, 1), (5, 15, 1), (4, 6, 1), (9, 1, 3)]),
        (4, "Remove ads gift", [(12, 300, 1), (3, 5, 1), (-1, 0, 0), (5, 5, 1), (-1, 0, 0)]),
    ]
    rows = []
    for i, name, slots in gifts:
        row = [i, name, name]
        for prop, count, typ in slots:
            row += [prop, count, typ]
        rows.append(row + [0])
    write("Prop_gift", ["id", "note", "name"] + [c % k for k in range(1, 6) for c in ("prop_%d", "count_%d", "type_%d")]
          + ["extend"], rows)

    write("Prop_cnproduct", ["id", "note", "prop_id", "count", "gift_id", "product_id_android", "default_price",
                             "scene"],
          [[i, note, prop, count, gift, android, "¥" + str(round(float(price) * 7, 2)), 0]
           for i, note, _, prop, count, gift, android, price in products[:5]])


def ball_tables():
    # (rotation speed, ability chance in per cent, effect length in seconds, trial runs, worlds it is put on in)
    # A skin with an ability has a chance above 0, and a shielded skin's effect length (the window in which
    # further hits are absorbed after the shield breaks) carries the ball past the hazard it absorbed.
    design = [
        (1.0, 0, 0.0, 0, "-1"), (1.0, 30, 5.0, 3, "3"), (1.2, 25, 0.0, 3, "7"), (0.9, 30, 1.5, 3, "14"),
        (1.0, 20, 0.0, 3, "19"), (1.1, 35, 4.0, 3, "22"), (0.8, 25, 6.0, 3, "26"), (1.0, 30, 0.7, 3, "29,33"),
        (0.7, 25, 5.0, 3, "36"), (1.0, 20, 1.5, 3, "39"), (1.3, 30, 0.0, 3, "41"), (1.0, 30, 1.5, 3, "44"),
        (1.0, 40, 3.0, 3, "-1"),
    ]
    # The shield ball counts its own trials under this key, so the factory's trial test reads the same one.
    trial_keys = {2: "KEY_SHEILD_BALL_TEST_THREE"}
    rows = []
    for t, (name, (speed, chance, duration, trials, worlds)) in enumerate(zip(BALL_NAMES, design), start=1):
        assert " " not in worlds
        rows.append([t, name, "Prefabs/Balls/" + name, 20000 + t, speed, str(chance), duration,
                     trial_keys.get(t, "ball_trial_runs_%d" % t), 3 if t in (12, 13) else 1, trials, t + 99, t,
                     worlds])
    write("Balls_ballsTable", ["id", "note", "path", "languageid", "rotationspeed", "probability", "duration",
                               "testkey", "test_type", "testnum", "prop_id", "sortid", "level_num"], rows)

    rows = []
    for t, name in enumerate(BALL_NAMES, start=1):
        rows.append([t, name, t, 20000 + t, 20100 + t, "role_" + name.lower(), t, 0 if t == 1 else 10 + 5 * t])
    write("Balls_ballMessage", ["id", "note", "balltype", "languageid", "sublanguageid", "iconname", "sortid",
                                "unlocknum"], rows)

    # The climbing tower: six floors, each a world with two reward rows, the half-way reward first and the
    # finish reward second (role fragments, level fragments, health, shields, hearts, a new role).
    floors = [(3, [(1, 1, 0, 1, 0, 0), (2, 1, 1, 0, 1, 0)]),
              (7, [(1, 1, 1, 0, 0, 0), (3, 1, 0, 1, 1, 0)]),
              (12, [(2, 1, 0, 1, 0, 0), (3, 2, 1, 0, 1, 0)]),
              (19, [(2, 2, 1, 0, 1, 0), (4, 2, 1, 1, 0, 1)]),
              (26, [(3, 2, 0, 1, 1, 0), (5, 3, 1, 1, 1, 0)]),
              (33, [(4, 3, 1, 1, 1, 0), (8, 4, 2, 1, 2, 1)])]
    assert len(floors) == 6 and all(len(rewards) == 2 for _, rewards in floors)
    rows = []
    for floor, (world, rewards) in enumerate(floors, start=1):
        for half, (role, level, health, shield, heart, new_role) in zip(("half way", "finish"), rewards):
            rows.append([len(rows) + 1, "Floor %d, %s" % (floor, half), world, role, level, health, shield, heart,
                         new_role])
    write("Activity_reward", ["id", "note", "level", "role_frag", "level_frag", "health", "shield", "heart",
                              "new_role"], rows)

    write("CountryList_country", ["id", "note", "code"],
          [[i, name, code] for i, (code, name) in enumerate(texts.COUNTRIES, start=1)])

    write("Error_errorTable", ["id", "notes", "titleId", "contentId", "yesId", "count"], [
        [1000, "Not enough free storage: {0} MB more are needed", 901, 902, 903, 1],
        [1001, "Storage permission missing: {0}", 904, 905, 906, 2],
    ])


def languages():
    """The twelve languages from the game's one list of them: (enumerator, column, code, table name) per row."""
    path = os.path.join(os.path.dirname(__file__), "..", "..", "src", "data", "language_list.h")
    row = re.compile(r'^\s*L\(X, (\w+), (\w+), "([^"]*)", "([^"]*)", "([^"]*)", "([^"]*)"\)')
    found = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = row.match(line)
            if m:
                name, column, code, _picker, table_name, _localisation = m.groups()
                found.append((name, column, code, table_name))
    assert len(found) == 12, path
    return found


def language_tables():
    langs = languages()
    header = ["id", "notes"] + [column for _, column, _, _ in langs]
    rows = []
    for text_id, note, *translations in texts.all_rows():
        assert len(translations) == len(langs), text_id
        rows.append([text_id, note] + list(translations))
    rows.sort(key=lambda r: r[0])
    write("Language_languagetable", header, rows)
    # The Chinese table ships beside it with the same columns; the game reads its texts from the main table.
    write("LanguageCn_languagetable", header,
          [r[:2] + [r[4]] * len(langs) for r in rows if r[0] < 10000])

    write("Language_logogramtable", ["id", "notes", "typeid", "logogram", "languageName", "logopath"],
          [[t + 1, code, t, code, table_name, "Textures/Language/logo_" + code]
           for t, (_, _, code, table_name) in enumerate(langs)])


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    level_tables()
    prop_tables()
    ball_tables()
    language_tables()
