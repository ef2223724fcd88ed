#!/usr/bin/env bash
# The window beside the peer: our game's run of world 1 and of world 47 (the heaviest) against the desktop
# ball-rolling game neverball playing back a replay of a level of its first set, in one sitting under Xvfb's
# software GL at 720 x 1280 (Mesa llvmpipe, vsync off), interleaved, three rounds. For each: frames a second
# (ours without the 60 Hz cap), processor time per frame of the whole process, and resident memory, with the
# ratios ours / peer; the targets are at least four times the peer's frame rate, at most 0.15 of its processor
# time per frame, and at most 180 MB resident during a run.
#
# The peer is run as a black box: its window, its keys and its clock only. Its frames are counted by
# swap_counter.c (preloaded, it counts SDL's buffer swaps); its processor time and memory are read from /proc.
# Ours reports the same three from bench/window/window_run_gl_bench.
#
# Installs nothing: without neverball, Xvfb, xdotool, a C compiler or cmake it says so in one line and stops.
# Usage: bench/window/peer_compare.sh [BUILD_DIR]   (default build/release); a folder without the Release
# benchmark is configured (Release) and the benchmark built into it first, so one command runs it from a fresh
# folder. PEER_ROUNDS=N sets the rounds (3); PEER_BEFORE=FILE runs that earlier build of the benchmark too in
# each round, beside this one, for a before and after in one sitting (a benchmark of another checkout's build
# folder, which reads that checkout's package). Each round's line ends with the machine's load average.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

if [ "${1:-}" != "--inside" ]; then
  build=${1:-$root/build/release}
  peer=$(command -v neverball || echo /usr/games/neverball)
  ours=$build/bench/window/window_run_gl_bench
  skip() { echo "peer_compare: skipped: $1"; exit 0; }
  [ -x "$peer" ] || skip "the peer (neverball) is not installed"
  command -v xvfb-run >/dev/null && command -v Xvfb >/dev/null || skip "Xvfb (xvfb-run) is not installed"
  command -v xdotool >/dev/null || skip "xdotool is not installed (it presses the peer's keys)"
  command -v cc >/dev/null || skip "no C compiler for the frame counter"
  command -v python3 >/dev/null || skip "no python3 to read the benchmark's figures"
  if [ ! -x "$ours" ]; then
    command -v cmake >/dev/null || skip "cmake is not installed to build $ours"
    echo "peer_compare: building the Release benchmark in $build"
    { [ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null; } &&
      cmake --build "$build" -j 4 --target window_run_gl_bench >/dev/null ||
      { echo "peer_compare: the benchmark does not build (cmake --build $build --target window_run_gl_bench)"; exit 1; }
  fi
  if [ -n "${PEER_BEFORE:-}" ] && [ ! -x "$PEER_BEFORE" ]; then skip "PEER_BEFORE=$PEER_BEFORE is no benchmark to run"; fi
  exec xvfb-run -a -s "-screen 0 720x1280x24" "$0" --inside "$peer" "$ours" "${PEER_BEFORE:-}"
fi

peer=$2
ours=$3
before=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -shared -fPIC -O2 -o "$work/swap_counter.so" "$here/swap_counter.c" -ldl || { echo "peer_compare: the frame counter does not build"; exit 1; }

# The peer's own folder: a window of our size, vsync off, no full screen (its options screen would set the same).
export HOME_PEER=$work/home
mkdir -p "$HOME_PEER/.neverball"
printf 'fullscreen 0\nwidth 720\nheight 1280\nvsync 0\n' > "$HOME_PEER/.neverball/neverballrc"
tick=$(getconf CLK_TCK)
measure_seconds=10

peer_window() { xdotool search --sync --class neverball 2>/dev/null | tail -1; }

# One replay of the first set's opening level, played by held arrow keys, then quit from the pause menu.
record_replay() {
  HOME=$HOME_PEER "$peer" --level map-easy/easy.sol >/dev/null 2>&1 &
  local pid=$!
  sleep 5
  xdotool windowfocus "$(peer_window)"
  xdotool mousemove 360 640 click 1
  sleep 2
  xdotool keydown Up; sleep 3; xdotool keyup Up
  xdotool keydown Left; sleep 9; xdotool keyup Left
  xdotool keydown Down; sleep 4; xdotool keyup Down
  xdotool key Escape; sleep 1
  xdotool mousemove 508 720 click 1   # the pause menu's Quit
  sleep 2
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  [ -s "$HOME_PEER/.neverball/Replays/Last.nbr" ]
}

# The peer playing its replay back: frames, processor ticks and resident memory over measure_seconds.
# Prints "fps cpu_ms_per_frame rss_mb_mean rss_mb_peak".
run_peer() {
  local counter=$work/frames
  rm -f "$counter"
  HOME=$HOME_PEER LD_PRELOAD=$work/swap_counter.so SWAP_COUNT_FILE=$counter "$peer" >/dev/null 2>&1 &
  local pid=$!
  sleep 5
  xdotool windowfocus "$(peer_window)"
  xdotool mousemove 360 640 click 1   # the main menu's Replay
  sleep 2
  xdotool mousemove 60 420 click 1    # the replay in the list
  xdotool mousemove 719 1279
  sleep 2
  local f0 t0 f1 t1 rss sum=0 peak=0 n=0 start end
  f0=$(tr -d ' ' < "$counter" 2>/dev/null || echo 0)
  t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  start=$(date +%s.%N)
  end=$(python3 -c "print($start + $measure_seconds)")
  while python3 -c "import sys,time; sys.exit(0 if time.time() < $end else 1)"; do
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    sum=$((sum + rss)); n=$((n + 1)); [ "$rss" -gt "$peak" ] && peak=$rss
    sleep 0.25
  done
  f1=$(tr -d ' ' < "$counter")
  t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  local took
  took=$(python3 -c "import time; print(time.time() - $start)")
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  python3 -c "
frames = $f1 - $f0
print(f'{frames / $took:.1f} {1000.0 * ($t1 - $t0) / $tick / max(frames, 1):.1f} {$sum / max($n, 1) / 1024:.0f} {$peak / 1024:.0f}')"
}

# Our run of a world by the benchmark `bench` (ours unless given): the same four figures from its counters.
run_ours() {
  local world=$1 bench=${2:-$ours} json=$work/ours.json
  rm -f "$json"
  "$bench" --benchmark_filter="/World$world/" --benchmark_format=json --benchmark_out="$json" >/dev/null 2>"$work/ours.err" || true
  python3 - "$json" "$work/ours.err" <<'PY'
import json, sys
def last_words():
    lines = [l.strip() for l in open(sys.argv[2], errors="replace") if l.strip()]
    return f" [{lines[-1][-160:]}]" if lines else ""
try:
    run = json.load(open(sys.argv[1]))["benchmarks"][0]
except Exception:
    print("- - - - no figures" + last_words()); sys.exit()
if run.get("error_occurred"):
    print("- - - -", run.get("error_message", "") + last_words()); sys.exit()
# A run that stopped before the finish (its time ran out, the ball was lost) is no figure of the world.
if not run.get("finished"):
    print(f'- - - - the run stopped at {run.get("progress_percent", 0):.0f} % after {run["frames"]:.0f} frames'); sys.exit()
extra = ""
if "game_thread_cpu_ms_per_frame" in run:
    extra = (f', game thread {run["game_thread_cpu_ms_per_frame"]:.2f} cpu-ms/frame, '
             f'{run.get("renderers_visited", 0):.0f} renderers looked at a frame')
print(f'{run["fps"]:.1f} {run["process_cpu_ms_per_frame"]:.1f} {run["rss_mb_mean"]:.0f} {run["rss_mb_peak"]:.0f} '
      f'(frames {run["frames"]:.0f}, home page after {run.get("home_seconds", 0):.1f} s{extra})')
PY
}

record_replay || { echo "peer_compare: the peer's replay was not recorded"; exit 1; }
echo "round  who              fps   cpu-ms/frame  rss-MB mean  rss-MB peak"
results=$work/results
: > "$results"
load() { cut -d' ' -f1-3 /proc/loadavg; }
for round in $(seq 1 "${PEER_ROUNDS:-3}"); do
  p=$(run_peer); echo "$round      neverball        $p  [load $(load)]"; echo "$round peer $p" >> "$results"
  o=$(run_ours 1); echo "$round      ours, world 1    $o  [load $(load)]"; echo "$round w1 $o" >> "$results"
  o=$(run_ours 47); echo "$round      ours, world 47   $o  [load $(load)]"; echo "$round w47 $o" >> "$results"
  if [ -n "$before" ]; then
    o=$(run_ours 1 "$before"); echo "$round      before, world 1  $o  [load $(load)]"; echo "$round b1 $o" >> "$results"
    o=$(run_ours 47 "$before"); echo "$round      before, world 47 $o  [load $(load)]"; echo "$round b47 $o" >> "$results"
  fi
done
python3 - "$results" <<'PY'
import sys, statistics
rows = {}
for line in open(sys.argv[1]):
    parts = line.split()
    if len(parts) < 6 or parts[2] == "-":
        continue
    rows.setdefault(parts[1], []).append([float(x) for x in parts[2:6]])
if "peer" not in rows:
    print("no peer figures"); sys.exit()
med = lambda who, i: statistics.median(r[i] for r in rows[who])
print("medians of the rounds, ours / peer (targets: fps >= 4x, cpu-ms/frame <= 0.15x, rss peak <= 180 MB):")
for who, name in (("w1", "world 1"), ("w47", "world 47"), ("b1", "before, world 1"), ("b47", "before, world 47")):
    if who not in rows:
        if who.startswith("b"):
            continue
        print(f"  {name}: no figures"); continue
    fps, cpu, rss = med(who, 0) / med("peer", 0), med(who, 1) / med("peer", 1), med(who, 3)
    ok = lambda good: "meets" if good else "MISSES"
    print(f"  {name}: fps {fps:.2f}x ({ok(fps >= 4)}), cpu per frame {cpu:.2f}x ({ok(cpu <= 0.15)}), "
          f"rss peak {rss:.0f} MB ({ok(rss <= 180)})")
PY
