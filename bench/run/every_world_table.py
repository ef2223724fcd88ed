#!/usr/bin/env python3
"""The run frame's table of every world: plays each world's case of the run benchmark (BM_RunFrame_World/N)
in a process of its own, a few rounds each, and prints per world the median over the rounds of the frame's
mean, 99th percentile and worst (microseconds), against the targets, with what the run came to (end row,
gems, frames, fingerprint of the ball's path, and the crowns, which the run's crown draw places by a clock
seed, so that they may differ from round to round). A world whose run differs between rounds, or from a
saved table of runs (--compare), is named; so is a world whose run stopped early. Where the processor's
counters can be read, the instructions a frame ran (thousands: mean, 99th percentile, most, and the frame
with the most) follow: a measure of the frames with the most work that the machine's load does not move.

  bench/run/every_world_table.py build/release/bench/run/run_bench --rounds 3 [--worlds 1,47] \
      [--save runs.txt | --compare runs.txt]
"""

import argparse
import json
import statistics
import subprocess
import sys
import tempfile

TARGETS = {"mean_us": 35.0, "p99_us": 120.0, "worst_us": 1000.0}
RUN_FIELDS = ("row", "gems", "run_frames", "path")


def play(bench, world):
    """One process, one world: its counters, or the error it stopped with."""
    with tempfile.NamedTemporaryFile(suffix=".json") as figures:
        out = subprocess.run(
            [bench, f"--benchmark_filter=^BM_RunFrame_World/{world}/", f"--benchmark_out={figures.name}",
             "--benchmark_out_format=json"],
            capture_output=True, text=True, check=False)
        try:
            case = json.load(figures)["benchmarks"][0]
        except (ValueError, KeyError, IndexError):
            return None, f"no figures (exit {out.returncode}): {out.stderr.strip()[-200:]}"
    if case.get("error_occurred"):
        return None, case.get("error_message", "error")
    return case, None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("bench", help="the Release run benchmark program")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--worlds", default="1-53", help="e.g. 1-53 or 1,19,47")
    parser.add_argument("--save", help="write what each world's run came to into this file")
    parser.add_argument("--compare", help="check each world's run against this saved file")
    args = parser.parse_args()

    worlds = []
    for part in args.worlds.split(","):
        lo, _, hi = part.partition("-")
        worlds.extend(range(int(lo), int(hi or lo) + 1))
    saved = {}
    if args.compare:
        with open(args.compare, encoding="utf-8") as f:
            for line in f:
                world, _, run = line.strip().partition(" ")
                saved[int(world)] = run

    faults = []
    runs = {}
    print(f"{'world':>5} {'mean_us':>8} {'p99_us':>8} {'worst_us':>9}   run (row gems frames path)  crowns"
          "  kinstr mean/p99/most@frame")
    for world in worlds:
        figures = {key: [] for key in TARGETS}
        seen = set()
        crowns = set()
        work = ""
        for _ in range(args.rounds):
            case, error = play(args.bench, world)
            if error:
                faults.append(f"world {world}: {error}")
                break
            for key in TARGETS:
                figures[key].append(case[key])
            seen.add(" ".join(str(int(case[k])) for k in RUN_FIELDS))
            crowns.add(int(case["crowns"]))
            if "most_kinstr" in case:
                work = (f"  {case['mean_kinstr']:.1f}/{case['p99_kinstr']:.1f}/{case['most_kinstr']:.1f}"
                        f"@{int(case['most_instr_frame'])}")
        if not figures["mean_us"]:
            print(f"{world:>5} {'-':>8} {'-':>8} {'-':>9}   stopped: {faults[-1]}")
            continue
        medians = {key: statistics.median(values) for key, values in figures.items()}
        over = [key for key, target in TARGETS.items() if medians[key] > target]
        run = " / ".join(sorted(seen))
        runs[world] = run
        if len(seen) > 1:
            faults.append(f"world {world}: the run differs between rounds: {run}")
        if world in saved and saved[world] != run:
            faults.append(f"world {world}: the run was {saved[world]}, now {run}")
        marks = "  over: " + ", ".join(over) if over else ""
        crown_text = "-".join(str(c) for c in sorted({min(crowns), max(crowns)}))
        print(f"{world:>5} {medians['mean_us']:8.1f} {medians['p99_us']:8.1f} {medians['worst_us']:9.1f}   {run}  "
              f"{crown_text}{work}{marks}",
              flush=True)

    if args.save:
        with open(args.save, "w", encoding="utf-8") as f:
            for world, run in runs.items():
                f.write(f"{world} {run}\n")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
