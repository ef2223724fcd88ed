#!/usr/bin/env python3
"""Writes the catalogue of the 75 colour themes, src/render/look/color_set_catalogue.cpp.

Two tables drive it. THEMES gives each theme its own look: a family, the hue of its sky and the hue of its
accents, and whether it is a night theme. ARGUMENTS gives, for each of the constructor's 31 arguments, the
values of themes 1 and 29, the value most themes share with the number of themes sharing it, the number
of distinct values the catalogue holds, and whether the "shared group" (18, 29 to 53 and 55 to 75) takes
theme 29's value. Every other theme takes the value its own look suggests, drawn to the nearest of a few
representative values so each argument keeps its count of distinct values. Themes 5 and 21, 6 and 11, 13
and 14, 19 and 20 are identical; 4 and 54 differ only in the ball's diffuse and specular-ambient colours.

Run it from the repository root: python3 tools/themes/make_themes.py
"""

import colorsys
import os
import sys

# number, family, sky hue, accent hue (degrees), night
THEMES = [
    (1, "coral dusk", 185, 20, False), (2, "amber dunes", 35, 200, False), (3, "rose garden", 340, 120, False),
    (4, "mint lagoon", 160, 330, False), (5, "golden field", 50, 260, False), (6, "violet bay", 270, 45, False),
    (7, "teal reef", 175, 10, False), (8, "ember forge", 10, 190, True), (9, "lava core", 0, 170, True),
    (10, "jade temple", 140, 300, False), (11, "violet bay", 270, 45, False), (12, "sand ruins", 40, 220, False),
    (13, "azure sky", 205, 30, False), (14, "azure sky", 205, 30, False), (15, "crimson moon", 355, 180, True),
    (16, "orchid haze", 300, 100, False), (17, "storm plain", 220, 50, True), (18, "neon alley", 290, 160, True),
    (19, "lime rush", 90, 280, False), (20, "lime rush", 90, 280, False), (21, "golden field", 50, 260, False),
    (22, "frost peak", 195, 15, False), (23, "glacier", 185, 350, False), (24, "copper canyon", 25, 210, False),
    (25, "blossom", 330, 150, False), (26, "peach cove", 20, 190, False), (27, "moss vale", 110, 310, False),
    (28, "cobalt deep", 230, 40, True), (29, "city lights", 215, 25, True), (30, "ultraviolet", 265, 80, True),
    (31, "magenta grid", 310, 130, True), (32, "aqua pulse", 180, 0, True), (33, "amber signal", 40, 220, True),
    (34, "ruby wire", 350, 170, True), (35, "sodium street", 30, 210, True), (36, "cyan drive", 190, 10, True),
    (37, "indigo run", 245, 65, True), (38, "acid green", 100, 280, True), (39, "hot pink", 325, 145, True),
    (40, "ice circuit", 200, 20, True), (41, "plum night", 285, 105, True), (42, "orange glow", 25, 205, True),
    (43, "sea glass", 165, 345, True), (44, "scarlet haze", 5, 185, True), (45, "gold rush", 48, 228, True),
    (46, "blue hour", 225, 45, True), (47, "lilac wave", 275, 95, True), (48, "emerald arc", 150, 330, True),
    (49, "sunburst", 15, 195, True), (50, "deep ocean", 210, 30, True), (51, "mulberry", 320, 140, True),
    (52, "toxic", 80, 260, True), (53, "teal storm", 170, 350, True), (54, "mint lagoon", 160, 15, False),
    (55, "laser red", 0, 180, True), (56, "laser blue", 220, 40, True), (57, "laser green", 120, 300, True),
    (58, "retro tan", 35, 215, True), (59, "retro sea", 185, 5, True), (60, "pine dark", 135, 315, True),
    (61, "rust", 18, 198, True), (62, "orchid dark", 295, 115, True), (63, "saffron", 45, 225, True),
    (64, "steel", 210, 30, True), (65, "cerise", 335, 155, True), (66, "lagoon dark", 175, 355, True),
    (67, "midnight", 240, 60, True), (68, "magma", 8, 188, True), (69, "aurora", 155, 290, True),
    (70, "dusk rose", 345, 165, True), (71, "electric", 195, 15, True), (72, "ochre", 38, 218, True),
    (73, "grape", 280, 100, True), (74, "abyss", 230, 50, True), (75, "final light", 260, 20, True),
]

# The themes that open a world: their fog and ball set the world's look at a glance, so these lead when
# the values are spread.
STARTING = {1, 2, 3, 4, 5, 6, 8, 10, 14, 15, 18, 22, 24, 25, 27, 29, 30, 32, 35, 36, 37, 38, 39, 40, 41, 42, 43,
            44, 45, 46, 47, 49, 50, 51, 52, 54, 55, 57, 58, 59, 60, 61, 62, 63, 64, 67, 69, 71, 72, 73, 74, 75}
LOOK_ARGUMENTS = {"ForegroundFog", "BallDiff"}

SHARED_GROUP = {18} | set(range(29, 54)) | set(range(55, 76))
IDENTICAL_PAIRS = [(5, 21), (6, 11), (13, 14), (19, 20)]
NEAR_PAIR = (4, 54)
NEAR_PAIR_DIFFERENT = {"BallDiff", "BallSpecAmbi"}

# name, kind, theme 1, theme 29, most themes' value, its count, distinct values, shared group takes theme
# 29's, exceptions within the shared group, the look's natural value (sat, val, "sky"/"accent", hue shift)
# or the allowed numbers
ARGUMENTS = [
    ("Primary", "c", (249, 183, 79), (105, 181, 255), (105, 181, 255), 49, 8, True, {}, (0.65, 1.0, "accent", 0)),
    ("Secondary", "c", (250, 129, 48), (255, 124, 230), (255, 124, 230), 49, 7, True, {}, (0.6, 1.0, "accent", 40)),
    ("GuiLight", "c", (248, 183, 79), (50, 50, 50), (50, 50, 50), 55, 8, True, {}, (0.5, 0.25, "sky", 0)),
    ("GuiLightAlt", "c", (248, 183, 79), (94, 178, 201), (198, 246, 250), 11, 36, False, {}, (0.25, 0.98, "sky", 0)),
    ("GuiMid", "c", (117, 207, 220), (255, 255, 255), (255, 255, 255), 49, 11, True, {}, (0.1, 1.0, "sky", 0)),
    ("GuiMidAlt", "c", (117, 207, 220), (134, 156, 181), (102, 140, 153), 11, 40, False, {}, (0.35, 0.65, "sky", 0)),
    ("GuiDark", "c", (0, 124, 128), (111, 135, 163), (102, 140, 153), 11, 40, False, {}, (0.4, 0.6, "sky", 10)),
    ("GuiButtonText", "c", (206, 173, 79), (117, 163, 215), (117, 163, 215), 48, 16, True, {35: (54, 73, 53)},
     (0.5, 0.85, "sky", 0)),
    ("GuiReveal", "c", (202, 253, 255), (255, 255, 255), (255, 255, 255), 57, 2, True, {}, (0.2, 1.0, "sky", 0)),
    ("GuiOverlay", "c", (0, 0, 0), (72, 84, 94), (72, 84, 94), 35, 13, False, {}, (0.3, 0.35, "sky", 0)),
    ("guiOverlayAlpha", "f", 0.25, 0.25, 0.25, 54, 8, False, {}, (0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.54, 0.65)),
    ("EnergyHigh", "c", (255, 255, 255), (255, 255, 255), (255, 255, 255), 71, 3, True, {}, (0.15, 1.0, "accent", 0)),
    ("Energy", "c", (90, 255, 255), (255, 156, 255), (255, 156, 255), 49, 7, True, {}, (0.55, 1.0, "accent", 0)),
    ("EnergyLow", "c", (55, 200, 255), (85, 50, 198), (85, 50, 198), 49, 7, True, {}, (0.75, 0.8, "accent", 20)),
    ("PickupDiff", "c", (255, 47, 4), (255, 98, 9), (123, 18, 190), 10, 27, False, {}, (0.9, 0.9, "accent", 0)),
    ("PickupRefl", "c", (255, 47, 4), (255, 83, 19), (255, 230, 100), 14, 21, False, {}, (0.7, 1.0, "accent", 30)),
    ("pickupParticles0", "c", (255, 255, 255), (255, 255, 255), (255, 255, 255), 75, 1, True, {}, (0.0, 1.0, "sky", 0)),
    ("pickupParticles1", "c", (255, 128, 0), (255, 128, 0), (255, 128, 0), 63, 4, True, {}, (1.0, 1.0, "accent", 30)),
    ("pickupParticles2", "c", (255, 0, 128), (255, 0, 128), (255, 0, 128), 64, 3, True, {}, (1.0, 1.0, "accent", -30)),
    ("pickupParticles3", "c", (255, 64, 64), (255, 64, 64), (255, 64, 64), 74, 2, True, {}, (0.75, 1.0, "accent", 0)),
    ("pickupParticles4", "c", (255, 0, 0), (255, 0, 0), (255, 0, 0), 74, 2, True, {}, (1.0, 1.0, "accent", 0)),
    ("BallDiff", "c", (139, 30, 0), (238, 108, 0), (229, 165, 99), 6, 45, False, {}, (0.85, 0.85, "accent", 0)),
    ("BallSpec", "c", (255, 255, 255), (229, 229, 229), (255, 250, 165), 20, 23, False, {}, (0.3, 1.0, "accent", 0)),
    ("BallSpecAmbi", "c", (107, 65, 65), (98, 63, 45), (53, 10, 0), 12, 31, False, {}, (0.8, 0.35, "accent", 0)),
    ("BackgroundFog", "c", (18, 217, 224), (255, 255, 255), (36, 51, 65), 34, 25, False, {}, (0.55, 0.3, "sky", 0)),
    ("ForegroundFog", "c", (231, 124, 114), (58, 80, 108), (0, 0, 0), 6, 55, False, {}, (0.6, 0.45, "sky", 15)),
    ("EnemySpec", "c", (255, 255, 255), (200, 245, 255), (200, 245, 255), 47, 6, True, {}, (0.2, 1.0, "sky", 0)),
    ("enemySpecular", "f", 0.3, 1.0, 1.0, 67, 3, True, {}, (0.3, 1.0, 1.5)),
    ("enemyGloss", "f", 0.1, 2.0, 2.0, 60, 6, True, {}, (0.1, 0.25, 0.5, 1.0, 1.5, 2.0)),
    ("fogStart", "i", 5, 5, 5, 52, 4, True, {}, (5, 10, 15, 20)),
    ("fogEnd", "i", 25, 45, 45, 47, 4, True, {74: 40, 75: 40}, (25, 30, 40, 45)),
]

# Day themes are light; night themes darken their fogs and overlays.
NIGHT_DARKEN = {"BackgroundFog": 0.55, "ForegroundFog": 0.5, "GuiOverlay": 0.7}


def hsv_bytes(hue, sat, val):
    r, g, b = colorsys.hsv_to_rgb((hue % 360) / 360.0, max(0.0, min(1.0, sat)), max(0.0, min(1.0, val)))
    return (round(r * 255), round(g * 255), round(b * 255))


def natural(arg, theme):
    name, kind, *_, look = arg
    number, _family, sky, accent, night = theme
    if kind != "c":
        # A float or distance: pick from the allowed numbers by the theme's hues, denser fog at night.
        index = (sky // 30 + accent // 45 + (2 if night else 0)) % len(look)
        return look[index]
    sat, val, which, shift = look
    hue = (sky if which == "sky" else accent) + shift
    if night:
        val *= NIGHT_DARKEN.get(name, 1.0)
    return hsv_bytes(hue, sat, val)


def distance(a, b):
    if isinstance(a, tuple):
        return sum((x - y) ** 2 for x, y in zip(a, b))
    return abs(a - b)


def units_for(name):
    """Groups of themes that must share every value of this argument."""
    parent = {n: n for n in range(1, 76)}

    def find(n):
        while parent[n] != n:
            n = parent[n]
        return n

    pairs = list(IDENTICAL_PAIRS)
    if name not in NEAR_PAIR_DIFFERENT:
        pairs.append(NEAR_PAIR)
    for a, b in pairs:
        parent[find(b)] = find(a)
    groups = {}
    for n in range(1, 76):
        groups.setdefault(find(n), []).append(n)
    return sorted(groups.values())


def assign(arg, done):
    name, kind, v1, v29, common, count, distinct, shared, exceptions, _look = arg
    themes = {t[0]: t for t in THEMES}
    values = {}
    fixed_units, free_units = [], []
    for unit in units_for(name):
        value = None
        if 1 in unit:
            value = v1
        elif 29 in unit:
            value = v29
        elif shared and unit[0] in SHARED_GROUP:
            value = exceptions.get(unit[0], v29)
        (fixed_units if value is not None else free_units).append((unit, value))
    for unit, value in fixed_units:
        for n in unit:
            values[n] = value
    fixed_common = sum(1 for v in values.values() if v == common)
    need = count - fixed_common
    used = set(values.values()) | {common}
    new_needed = distinct - len(used)
    if need < 0 or new_needed < 0:
        sys.exit(f"{name}: the fixed themes already break the counts")

    def natural_of(unit):
        return natural(arg, themes[unit[0]])

    def lead(unit):
        return name in LOOK_ARGUMENTS and any(n in STARTING for n in unit)

    def common_order(unit):
        return (lead(unit), distance(natural_of(unit), common))

    singles = sorted([u for u, _ in free_units if len(u) == 1], key=common_order)
    pairs = sorted([u for u, _ in free_units if len(u) == 2], key=common_order)
    choice = None
    pair_counts = range(min(len(pairs), need // 2), -1, -1)
    if name in LOOK_ARGUMENTS:
        pair_counts = reversed(pair_counts)  # singles first, so the paired world openers keep their own look
    for p in pair_counts:
        s = need - 2 * p
        if s <= len(singles) and (len(pairs) - p) + (len(singles) - s) >= new_needed:
            choice = (p, s)
            break
    if choice is None:
        sys.exit(f"{name}: no way to give {need} more themes the shared value")
    p, s = choice
    to_common = pairs[:p] + singles[:s]
    rest = pairs[p:] + singles[s:]
    for unit in to_common:
        for n in unit:
            values[n] = common

    # Representatives: the rest's natural values, spread apart, never an existing value.
    candidates = []
    if name in NEAR_PAIR_DIFFERENT:
        rest.sort(key=lambda u: 0 if u[0] in NEAR_PAIR else 1)
    reps = []
    rep_units = []
    for unit in rest:
        nat = natural_of(unit)
        if nat not in used:
            candidates.append((unit, nat))
    if name in NEAR_PAIR_DIFFERENT:
        # The near pair must differ here: both of them lead.
        for unit, nat in candidates[:2]:
            if nat not in reps:
                reps.append(nat)
                rep_units.append(unit)
    while len(reps) < new_needed:
        best = None
        for unit, nat in candidates:
            if unit in rep_units or nat in reps:
                continue
            d = (lead(unit), min([distance(nat, r) for r in reps + [common] + list(used)]))
            if best is None or d > best[0]:
                best = (d, unit, nat)
        if best is None and kind != "c":
            # Few numbers are allowed: give a theme that is left one of those not yet used.
            spare = [v for v in _look if v not in used and v not in reps]
            free = [u for u in rest if u not in rep_units]
            if spare and free:
                best = ((False, 0), free[0], spare[0])
        if best is None:
            sys.exit(f"{name}: too few distinct natural values for {new_needed} more")
        reps.append(best[2])
        rep_units.append(best[1])
    reps = reps[:new_needed]
    rep_units = rep_units[:new_needed]
    counts = {}
    for v in values.values():
        counts[v] = counts.get(v, 0) + 1
    for unit, rep in zip(rep_units, reps):
        for n in unit:
            values[n] = rep
        counts[rep] = counts.get(rep, 0) + len(unit)
    pool = reps + [v for v in used if v != common]

    def looks_taken(unit, v):
        # The fog goes last of the two look arguments: no opener may take another opener's fog and ball.
        if name != "ForegroundFog" or not any(n in STARTING for n in unit):
            return False
        ball = done["BallDiff"]
        return any(values.get(m) == v and ball[m] == ball[unit[0]] for m in STARTING if m not in unit)
    for unit in rest:
        if unit in rep_units:
            continue
        nat = natural_of(unit)
        options = sorted(pool, key=lambda v: distance(nat, v))
        for v in options:
            if counts.get(v, 0) + len(unit) < count and not looks_taken(unit, v):
                break
        else:
            sys.exit(f"{name}: every value is full")
        for n in unit:
            values[n] = v
        counts[v] = counts.get(v, 0) + len(unit)
    if name in NEAR_PAIR_DIFFERENT and values[NEAR_PAIR[0]] == values[NEAR_PAIR[1]]:
        sys.exit(f"{name}: themes 4 and 54 came out equal")
    return values


def c_number(kind, value):
    if kind == "c":
        return ", ".join(str(x) for x in value)
    if kind == "f":
        text = repr(float(value))
        return text + "f"
    return str(value)


def wrap_comment(text, width=118):
    words, out, line = text[3:].split(" "), [], "//"
    for word in words:
        if len(line) + 1 + len(word) > width:
            out.append(line)
            line = "//"
        line += " " + word
    return out + [line]


def main():
    assert [t[0] for t in THEMES] == list(range(1, 76)), "THEMES must list numbers 1 to 75 in order"
    columns = {}
    for arg in ARGUMENTS:
        columns[arg[0]] = assign(arg, columns)
    looks = [(columns["ForegroundFog"][n], columns["BallDiff"][n]) for n in sorted(STARTING)]
    if len(set(looks)) != len(looks):
        sys.exit("two themes that open a world share their fog and ball colours")
    # The output is plain constant data, one record per theme, turned into themes by one loop: a single
    # function with 75 constructor calls of 87 arguments each took minutes to compile with the sanitizers.
    colours = [arg for arg in ARGUMENTS if arg[1] == "c"]
    numbers = [arg for arg in ARGUMENTS if arg[1] != "c"]
    lines = [
        "// Written by tools/themes/make_themes.py from its theme and argument tables; edit those and run it again.",
        '#include <cstdint>',
        "",
        '#include "render/look/color_set.h"',
        "",
        "namespace color_sets {",
        "namespace {",
        "",
        "// One theme as written: the R, G, B bytes of its colours, then its numbers, in the order of the",
        "// table below.",
        "struct ThemeRecord {",
        f"  std::uint8_t rgb[{3 * len(colours)}];",
    ]
    for arg in numbers:
        lines.append(f"  {'float' if arg[1] == 'f' else 'int'} {arg[0]};")
    lines += ["};", "", "// Colours: " + ", ".join(arg[0] for arg in colours) + "."]
    lines[-1:] = wrap_comment(lines[-1])
    lines += ["constexpr ThemeRecord kThemes[Count] = {"]
    for number, family, *_ in THEMES:
        rgb = ", ".join(c_number("c", columns[arg[0]][number]) for arg in colours)
        rest = ", ".join(c_number(arg[1], columns[arg[0]][number]) for arg in numbers)
        lines.append(f"    // {number}: {family}")
        lines.append(f"    {{{{{rgb}}}, {rest}}},")
    lines += ["};", "", "ColorSetPtr Build(const ThemeRecord& t) {", "  const std::uint8_t* c = t.rgb;"]
    call = []
    index = 0
    for arg in ARGUMENTS:
        if arg[1] == "c":
            call += [f"c[{index + k}]" for k in range(3)]
            index += 3
        else:
            call.append(f"t.{arg[0]}")
    wrapped, line = [], "  return std::make_shared<const ColorSet>("
    for i, piece in enumerate(call):
        piece += ", " if i + 1 < len(call) else ");"
        if len(line) + len(piece.rstrip()) > 118:
            wrapped.append(line.rstrip())
            line = "                                         "
        line += piece
    wrapped.append(line.rstrip())
    lines += wrapped
    lines += [
        "}",
        "",
        "}  // namespace",
        "",
        "const std::array<ColorSetPtr, Count>& Catalogue() {",
        "  static const std::array<ColorSetPtr, Count> catalogue = [] {",
        "    std::array<ColorSetPtr, Count> built;",
        "    for (int i = 0; i < Count; ++i) built[i] = Build(kThemes[i]);",
        "    return built;",
        "  }();",
        "  return catalogue;",
        "}",
        "",
        "}  // namespace color_sets",
        "",
    ]
    out = os.path.join(os.path.dirname(__file__), "..", "..", "src", "render", "look", "color_set_catalogue.cpp")
    with open(out, "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
