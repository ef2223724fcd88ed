#!/usr/bin/env python3
"""Writes one music score per world, content/Music/Music<n>.mid (Standard MIDI File, format 1).

The content tool renders each score to Base/Music/Music<n>.ogg of the package at build time; no audio is committed.
(The scores sit outside content/Base so that tests which copy the tables along with Base do not render music.)

Two things drive a score:
- the world's pace, read from the game's own world catalogue (src/track/level_designer.cpp: goal length, starting
  and top velocity as fractions of the global velocity range, where along the world the top is reached, and the beat
  length in rows). The music's beat follows the ball: at a row where the ball rolls v rows a second, a world of beat
  length B hears 60 * v / B beats a minute, times the whole number (1 to 4) that brings the starting tempo nearest
  to 125. While the ball speeds up, the tempo rises beat by beat with it; after the top speed it holds.
- MUSIC, the table below: one row per world with its key, mode, chord progression, the four instruments (General MIDI
  programs) and the drum groove.

A score lasts whole eight-bar phrases, at least four bars longer than the world takes to play at its speeds, and its
last phrase leads back into the first, so the track loops without a seam. Notes come from a generator seeded with the
world's number: the same table always writes the same files.

Run it from the repository root: python3 tools/music/make_scores.py
"""

import math
import os
import random
import re
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CATALOGUE = os.path.join(ROOT, "src", "track", "level_designer.cpp")
OUT = os.path.join(ROOT, "content", "Music")

TICKS = 480  # per beat (a quarter note)
BAR = 4 * TICKS
PHRASE_BARS = 8

KEYS = {"C": 0, "C#": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "Ab": 8, "A": 9, "Bb": 10, "B": 11}
MODES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
}
GROOVES = ("four", "rock", "half", "break", "shuffle", "march")

# world, key, mode, progression (scale degrees, one chord a bar, repeated over the phrase),
# lead, arpeggio, pad, bass (General MIDI program numbers, 0-based), groove
MUSIC = """
1   C   major       1564  73  11  89  33  rock
2   G   major       1451  80  8   88  38  four
3   F   lydian      1245  71  108 94  33  rock
4   D   dorian      1747  81  4   90  38  break
5   A   minor       1673  56  11  48  34  rock
6   Eb  major       1634  68  13  89  33  shuffle
7   E   minor       1764  75  108 99  39  half
8   C   phrygian    1217  81  90  95  38  break
9   D   minor       1654  30  4   50  34  rock
10  Bb  mixolydian  1747  61  24  48  33  march
11  F#  minor       1674  80  98  94  38  four
12  G   dorian      1474  104 107 89  33  half
13  A   major       1456  73  8   88  33  rock
14  C   minor       1676  81  11  95  39  four
15  B   minor       1564  29  4   50  34  rock
16  F   major       1625  71  13  89  33  shuffle
17  D   phrygian    1217  81  90  99  38  break
18  E   dorian      1474  80  98  94  39  four
19  A   mixolydian  1747  25  24  48  33  rock
20  Eb  minor       1654  56  11  48  34  march
21  G   lydian      1252  73  108 94  33  half
22  C   dorian      1474  82  4   90  38  four
23  F#  major       1564  68  8   89  33  rock
24  Bb  minor       1676  81  98  95  39  break
25  D   major       1451  114 13  88  33  shuffle
26  A   dorian      1747  75  107 99  33  half
27  E   minor       1764  30  4   50  34  rock
28  C   mixolydian  1747  61  24  48  33  four
29  G   minor       1654  80  90  94  38  break
30  B   lydian      1252  73  11  89  33  rock
31  F   minor       1673  71  108 48  34  half
32  D   mixolydian  1474  81  4   90  38  four
33  Ab  major       1564  56  8   88  33  march
34  E   phrygian    1217  80  98  95  39  break
35  A   major       1634  73  13  89  33  shuffle
36  C   major       1451  11  108 88  33  half
37  F#  dorian      1474  81  90  99  38  four
38  Bb  major       1456  68  24  89  33  rock
39  D   minor       1676  80  11  94  39  break
40  G   mixolydian  1747  29  4   50  34  rock
41  Eb  lydian      1252  75  107 99  33  half
42  B   minor       1654  81  98  95  38  four
43  C   dorian      1474  104 108 89  33  shuffle
44  A   minor       1764  30  90  50  34  break
45  F   major       1564  73  8   88  33  rock
46  E   dorian      1747  82  4   90  38  four
47  Ab  minor       1673  61  11  48  34  march
48  D   major       1451  71  13  89  33  half
49  G   phrygian    1217  80  98  95  39  break
50  C#  minor       1654  81  90  94  38  four
51  Bb  dorian      1474  56  24  48  33  rock
52  F#  mixolydian  1747  25  4   90  33  shuffle
53  C   major       1645  73  108 89  33  rock
"""


def world_pace():
    """The 53 worlds' pace rows read from the game's catalogue, so the music can never disagree with it."""
    text = open(CATALOGUE, encoding="utf-8").read()
    vmin, vmax = (float(x) for x in re.search(r"globalVelocityRange\{([\d.]+)f, ([\d.]+)f\}", text).groups())
    rows = re.findall(r"\{(\d+), ([\d.]+)f, ([\d.]+)f, ([\d.]+)f, ([\d.]+)f\},\s*// world (\d+)", text)
    assert [int(r[5]) for r in rows] == list(range(1, 54)), "one catalogue row per world, in order"
    pace = {}
    for goal, start, top, where, beat, world in rows:
        pace[int(world)] = dict(goal=int(goal), start=vmin + (vmax - vmin) * float(start),
                                top=vmin + (vmax - vmin) * float(top), where=float(where), beat=float(beat))
    return pace


def music_rows():
    rows = {}
    for line in MUSIC.strip().splitlines():
        world, key, mode, prog, lead, arp, pad, bass, groove = line.split()
        assert key in KEYS and mode in MODES and groove in GROOVES, line
        assert all(c in "1234567" for c in prog) and len(prog) == 4, line
        rows[int(world)] = dict(key=KEYS[key], mode=MODES[mode], prog=[int(c) - 1 for c in prog], lead=int(lead),
                                arp=int(arp), pad=int(pad), bass=int(bass), groove=groove)
    assert sorted(rows) == list(range(1, 54)), "one music row per world"
    return rows


def seconds_to_row(p, row):
    """Time the ball takes from row 0 to `row`: its speed rises linearly in rows up to the top-speed row."""
    ramp_rows = p["goal"] * p["where"]
    if p["top"] == p["start"] or ramp_rows <= 0:
        return row / p["start"] if p["top"] == p["start"] else row / p["top"]
    k = (p["top"] - p["start"]) / ramp_rows
    if row <= ramp_rows:
        return math.log((p["start"] + k * row) / p["start"]) / k
    return math.log(p["top"] / p["start"]) / k + (row - ramp_rows) / p["top"]


def tempo_map(p):
    """Beat lengths in seconds from the first beat on, and the tempo multiple."""
    base = 60.0 * p["start"] / p["beat"]
    multiple = min(range(1, 5), key=lambda m: abs(base * m - 125.0))
    rows_per_beat = p["beat"] / multiple
    play_time = seconds_to_row(p, p["goal"])
    beats = []
    t = 0.0
    while True:
        row = len(beats) * rows_per_beat
        if row < p["goal"]:
            length = seconds_to_row(p, row + rows_per_beat) - seconds_to_row(p, row)
        else:
            length = rows_per_beat / p["top"]
        beats.append(length)
        t += length
        bars = len(beats) / 4
        if t >= play_time + 4 * 4 * beats[-1] and bars % PHRASE_BARS == 0:
            break
    return beats, multiple, play_time


# ---- composition ----

def chord(row, degree):
    """The triad on a scale degree, as semitones above the key's root."""
    scale = row["mode"]
    return [scale[(degree + i) % 7] + 12 * ((degree + i) // 7) for i in (0, 2, 4)]


def phrase_plan(phrases):
    """Which parts play in each phrase: a light opening, then full phrases with a quieter one between."""
    plan = []
    for i in range(phrases):
        if i == 0:
            plan.append({"pad", "bass", "hats"})
        elif i % 4 == 3:
            plan.append({"pad", "lead", "arp", "hats"})
        elif i % 4 == 1:
            plan.append({"pad", "bass", "drums", "arp"})
        else:
            plan.append({"pad", "bass", "drums", "arp", "lead"})
    # The last phrase thins out towards the opening's texture so the loop back is smooth.
    plan[-1] = {"pad", "bass", "hats", "arp"} if phrases > 1 else plan[-1]
    return plan


def motif(rng, row):
    """A two-bar melody: (start tick, length in ticks, scale step) with steps counted from the key's root."""
    rhythms = [
        [2, 1, 1, 2, 2, 2, 1, 1, 4],
        [1, 1, 2, 1, 1, 2, 3, 1, 4],
        [3, 1, 2, 2, 3, 1, 4],
        [2, 2, 1, 1, 2, 4, 2, 2],
        [1, 1, 1, 1, 2, 2, 2, 2, 4],
    ]
    eighths = rng.choice(rhythms)
    notes = []
    tick = 0
    step = rng.choice([0, 2, 4, 7])
    for length in eighths:
        notes.append((tick, length * TICKS // 2, step))
        tick += length * TICKS // 2
        step += rng.choice([-2, -1, -1, 1, 1, 2, 0, 3])
        step = max(-2, min(11, step))
    return notes


def scale_note(row, base, step):
    scale = row["mode"]
    return base + row["key"] + scale[step % 7] + 12 * (step // 7)


def compose(world, row, beats):
    rng = random.Random(world * 7919)
    bars = len(beats) // 4
    phrases = bars // PHRASE_BARS
    plan = phrase_plan(phrases)
    tracks = {name: [] for name in ("lead", "arp", "pad", "bass", "drums")}
    motifs = [motif(rng, row), motif(rng, row)]
    swing = row["groove"] == "shuffle"

    def at(bar, beat_ticks):
        return bar * BAR + beat_ticks

    for ph in range(phrases):
        parts = plan[ph]
        for b in range(PHRASE_BARS):
            bar = ph * PHRASE_BARS + b
            degree = row["prog"][b % 4]
            tones = chord(row, degree)
            root = 36 + row["key"] + tones[0]
            if "pad" in parts:
                for t in tones:
                    tracks["pad"].append((at(bar, 0), BAR - 20, 60 + row["key"] + t - 12, 46))
            if "bass" in parts:
                pattern = [0, 2, 2.5, 3] if row["groove"] in ("break", "four") else [0, 1.5, 2, 3]
                for i, beat in enumerate(pattern):
                    note = root + (7 if i == 2 and row["groove"] != "half" else 0)
                    tracks["bass"].append((at(bar, int(beat * TICKS)), TICKS // 2 + 60, note, 88))
            if "arp" in parts:
                order = [0, 1, 2, 1] if ph % 2 == 0 else [0, 2, 1, 2]
                for i in range(8):
                    t = tones[order[i % 4]] + (12 if i >= 4 else 0)
                    start = i * TICKS // 2 + (TICKS // 6 if swing and i % 2 else 0)
                    tracks["arp"].append((at(bar, start), TICKS // 3, 72 + row["key"] + t - 12, 52))
            if "lead" in parts and b % 2 == 0:
                m = motifs[(b // 4) % 2]
                shift = 0 if b % 4 == 0 else rng.choice([0, 2, -1])
                for (tick, length, step) in m:
                    if b == PHRASE_BARS - 2 and tick >= 6 * TICKS // 2 * 2:
                        step = 7  # phrase endings come home to the root
                    tracks["lead"].append((at(bar, tick), length - 30, scale_note(row, 72, step + shift), 84))
            drums(tracks["drums"], row["groove"], bar, parts, last_of_phrase=(b == PHRASE_BARS - 1), swing=swing)
    return tracks


KICK, SNARE, HAT, OPEN_HAT, CRASH, TOM_LOW, TOM_MID, TOM_HIGH, CLAP = 36, 38, 42, 46, 49, 45, 47, 50, 39


def drums(out, groove, bar, parts, last_of_phrase, swing):
    base = bar * BAR
    def hit(beat, note, vel):
        out.append((base + int(beat * TICKS), TICKS // 4, note, vel))
    if "hats" in parts or "drums" in parts:
        for i in range(8):
            beat = i * 0.5 + (1 / 6 if swing and i % 2 else 0)
            hit(beat, OPEN_HAT if (i == 7 and groove == "four") else HAT, 70 if i % 2 == 0 else 52)
    if "drums" not in parts:
        return
    kicks, snares = {
        "four": ([0, 1, 2, 3], [1, 3]),
        "rock": ([0, 2, 2.5], [1, 3]),
        "half": ([0, 2.5], [2]),
        "break": ([0, 0.75, 2.5], [1, 3, 3.75]),
        "shuffle": ([0, 2, 2 + 2 / 3], [1, 3]),
        "march": ([0, 2], [1, 3, 3.5]),
    }[groove]
    if last_of_phrase:
        kicks = [0, 2]
        snares = [1]
        for i, beat in enumerate([2.5, 3, 3.25, 3.5, 3.75]):
            hit(beat, [TOM_HIGH, TOM_HIGH, TOM_MID, TOM_MID, TOM_LOW][i], 90)
    for k in kicks:
        hit(k, KICK, 100)
    for s in snares:
        hit(s, CLAP if groove == "four" else SNARE, 92)
    if bar % PHRASE_BARS == 0:
        hit(0, CRASH, 80)


# ---- Standard MIDI File writing ----

def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def track_chunk(events, end_tick):
    """events: (tick, order, bytes); the end-of-track lands exactly on end_tick, the loop point."""
    events = sorted(events, key=lambda e: (e[0], e[1]))
    data = bytearray()
    now = 0
    for tick, _, payload in events:
        data += varlen(tick - now) + payload
        now = tick
    data += varlen(end_tick - now) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def conductor(beats, world):
    events = [(0, 0, b"\xff\x03" + varlen(len(f"World {world}")) + f"World {world}".encode())]
    events.append((0, 1, b"\xff\x58\x04\x04\x02\x18\x08"))  # 4/4
    last = None
    for i, seconds in enumerate(beats):
        us = max(1, min(0xFFFFFF, round(seconds * 1e6)))
        if us != last:
            events.append((i * TICKS, 2, b"\xff\x51\x03" + us.to_bytes(3, "big")))
            last = us
    return events


def instrument_track(channel, program, notes, volume, pan, end_tick):
    events = [(0, 0, bytes([0xC0 | channel, program])),
              (0, 1, bytes([0xB0 | channel, 7, volume])),
              (0, 2, bytes([0xB0 | channel, 10, pan])),
              (0, 3, bytes([0xB0 | channel, 91, 40]))]  # a little reverb
    for start, length, note, velocity in notes:
        note = max(0, min(127, note))
        end = min(start + max(10, length), end_tick)
        if start >= end_tick:
            continue
        events.append((start, 5, bytes([0x90 | channel, note, velocity])))
        events.append((end, 4, bytes([0x80 | channel, note, 0])))  # offs before ons at the same tick
    return track_chunk(events, end_tick)


def score(world, row, pace):
    beats, multiple, play_time = tempo_map(pace)
    end_tick = len(beats) * TICKS
    parts = compose(world, row, beats)
    tracks = [track_chunk(conductor(beats, world), end_tick),
              instrument_track(0, row["lead"], parts["lead"], 96, 72, end_tick),
              instrument_track(1, row["arp"], parts["arp"], 80, 44, end_tick),
              instrument_track(2, row["pad"], parts["pad"], 78, 64, end_tick),
              instrument_track(3, row["bass"], parts["bass"], 100, 64, end_tick),
              instrument_track(9, 0, parts["drums"], 92, 64, end_tick)]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS)
    return header + b"".join(tracks), sum(beats), play_time, multiple


def main():
    pace = world_pace()
    rows = music_rows()
    os.makedirs(OUT, exist_ok=True)
    for world in range(1, 54):
        data, length, play_time, multiple = score(world, rows[world], pace[world])
        assert length > play_time, world
        with open(os.path.join(OUT, f"Music{world}.mid"), "wb") as f:
            f.write(data)
        start_bpm = 60.0 * pace[world]["start"] / pace[world]["beat"] * multiple
        top_bpm = 60.0 * pace[world]["top"] / pace[world]["beat"] * multiple
        print(f"Music{world}: {length:6.1f} s for a {play_time:6.1f} s world, {start_bpm:5.1f} to {top_bpm:5.1f} bpm")
    return 0


if __name__ == "__main__":
    sys.exit(main())
