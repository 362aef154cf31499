#!/usr/bin/env python3
"""The performance figures of the game, each case in a process of its own, as medians with min and max
over repetitions, against their goals. Run through scripts/bench.sh (which builds and gives it a display)."""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.environ.get("VELMORA_BENCH_BUILD", os.path.join(ROOT, "build", "release"))
BENCH = os.path.join(BUILD, "bench")
GAME = os.path.join(BUILD, "app", "velmora")
# Mesa's software GL draws on as many threads as there are CPUs, so its figures swing with whatever else
# runs; four keep runs comparable (set LP_NUM_THREADS to choose).
ENV = dict(os.environ, SDL_AUDIODRIVER="dummy", LP_NUM_THREADS=os.environ.get("LP_NUM_THREADS", "4"))


class Row:
    def __init__(self, figure, case, values, unit, goal=None, within=None):
        self.figure, self.case, self.values, self.unit, self.goal, self.within = figure, case, values, unit, goal, within

    def cells(self):
        if not self.values:
            return [self.figure, self.case, "-", "-", "-", self.goal or "", "failed"]
        med = statistics.median(self.values)
        verdict = "" if self.within is None else ("met" if self.within(med) else "MISSED")
        return [self.figure, self.case, fmt(med, self.unit), fmt(min(self.values), self.unit),
                fmt(max(self.values), self.unit), self.goal or "", verdict]


def fmt(value, unit):
    text = f"{value:,.0f}" if abs(value) >= 1000 else f"{value:.3g}" if abs(value) < 10 else f"{value:.1f}"
    return f"{text} {unit}".strip()


def run_benchmark(binary, case, repetitions, extra=()):
    """One benchmark case in its own process: the per-repetition runs of it, as Google Benchmark reports them."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        cmd = [os.path.join(BENCH, binary), f"--benchmark_filter=^{case}$", f"--benchmark_repetitions={repetitions}",
               f"--benchmark_out={out.name}", "--benchmark_out_format=json", *extra]
        done = subprocess.run(cmd, env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        try:
            report = json.load(open(out.name))
        except (OSError, ValueError):
            report = {"benchmarks": []}
    runs = [b for b in report["benchmarks"] if b.get("run_type") == "iteration" and not b.get("error_occurred")]
    errors = {b.get("error_message") for b in report["benchmarks"] if b.get("error_occurred")}
    if not runs:
        print(f"  {binary} {case}: no run ({', '.join(e for e in errors if e) or done.stderr.strip()[-300:]})",
              file=sys.stderr)
    return runs


def counter(runs, name):
    return [float(r[name]) for r in runs if name in r]


def drive_rows(reps):
    rows = []
    runs = run_benchmark("autoplay_drive", "AutoplayedDrive/iterations:1/manual_time", reps)
    rows.append(Row("drive frame / Box2D step", "autoplayed drive", counter(runs, "frame_over_box2d"), "x", "<= 1.5x",
                    lambda v: v <= 1.5))
    rows.append(Row("headless autoplay frames/s", "autoplayed drive (360x640)", counter(runs, "frames_per_s"), "/s",
                    ">= 10,000/s", lambda v: v >= 10000))
    for world in ("Earth", "Mars", "StoneAge", "Endless"):
        runs = run_benchmark("endless_run", f"EndlessDrive/{world}/iterations:1/manual_time", reps)
        rows.append(Row("drive frame / Box2D step", f"endless run, {world}", counter(runs, "frame_over_box2d"), "x",
                        "<= 1.5x", lambda v: v <= 1.5))
    return rows


def render_rows(reps, gl):
    rows = []
    for scene in ("Level1", "Endless"):
        for device in ("software", "gl") if gl else ("software",):
            goal_ms = 8 if device == "software" else 4
            for size in ("540x1170", "720x1280", "1280x720"):
                runs = run_benchmark("render_frame", f"{scene}/{device}/{size}/iterations:1/manual_time", reps)
                label = runs[0].get("label", "") if runs else ""
                shown = device if not label or label == device else f"{device} ({label})"
                has_goal = size != "540x1170"
                rows.append(Row("real scene draw (median frame)", f"{scene} {shown} {size}",
                                [r["real_time"] for r in runs], "ms", f"<= {goal_ms} ms" if has_goal else None,
                                (lambda v, g=goal_ms: v <= g) if has_goal else None))
    return rows


def start_up_rows(reps):
    first, ready, set_up, window = [], [], [], []
    for _ in range(reps):
        env = dict(ENV, VELMORA_LAUNCHED_AT=str(time.monotonic_ns()))
        done = subprocess.run([os.path.join(BENCH, "start_up")], env=env, capture_output=True, text=True)
        try:
            figures = json.loads(done.stdout.strip().splitlines()[-1])
            first.append(figures["first_frame_ms"])
            ready.append(figures["ready_ms"])
            set_up.append(figures["set_up_ms"])
            window.append(figures["window_ms"])
        except (IndexError, ValueError, KeyError):
            print(f"  start_up: {done.stderr.strip()[-300:]}", file=sys.stderr)
    return [Row("start: game set up, no window yet", "fresh data folder", set_up, "ms"),
            Row("start: window open", "fresh data folder", window, "ms"),
            Row("start to first frame (window)", "fresh data folder", first, "ms", "<= 150 ms", lambda v: v <= 150),
            Row("start-up work done (window)", "fresh data folder", ready, "ms", "<= 300 ms", lambda v: v <= 300)]


def peak_rss_mb(args):
    with tempfile.TemporaryDirectory() as data:
        proc = subprocess.Popen([GAME, "--headless", "--seed", "1", "--data-dir", data, *args], env=ENV,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, _, usage = os.wait4(proc.pid, 0)
        return usage.ru_maxrss / 1024.0


def rss_rows(reps):
    rows = []
    for case, args in (("autoplay, endless (command line)", ["--autoplay"]),
                       ("autoplay, level 1 (command line)", ["--autoplay", "--level", "1"])):
        rows.append(Row("peak RSS headless", case, [peak_rss_mb(args) for _ in range(reps)], "MB", "<= 48 MB",
                        lambda v: v <= 48))
    return rows


def terrain_rows(reps):
    runs = run_benchmark("terrain_block", "BM_BuildBlock/manual_time", reps)
    return [Row("one terrain block", "build a block (median)", counter(runs, "median_us"), "us", "<= 50 us median",
                lambda v: v <= 50)]


def soak_rows():
    rows = []
    for name in ("EndlessSoak", "LevelSoak"):
        runs = run_benchmark("endless_run" if name == "EndlessSoak" else "level_soak",
                             f"{name}/iterations:1/manual_time", 1)
        growth = counter(runs, "rss_growth_MB")
        rows.append(Row("RSS growth over 60 simulated min", name, growth, "MB", "<= 1 MB", lambda v: v <= 1))
        for flaw in ("nans", "below_ground"):
            rows.append(Row(f"soak: {flaw}", name, counter(runs, flaw), "", "0", lambda v: v == 0))
        rows.append(Row("soak: live objects at a start, vs the course's first", name, counter(runs, "objects_growth"), "", "<= 0",
                        lambda v: v <= 0))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--soak", action="store_true", help="also the 60-simulated-minute soaks (minutes)")
    parser.add_argument("--only", choices=["drive", "render", "start", "rss", "terrain", "soak"], action="append")
    args = parser.parse_args()
    gl = bool(os.environ.get("DISPLAY"))
    wanted = set(args.only or ["drive", "render", "start", "rss", "terrain"] + (["soak"] if args.soak else []))
    rows = []
    reps = args.repetitions
    steps = [("drive", lambda: drive_rows(reps)), ("render", lambda: render_rows(reps, gl)),
             ("start", lambda: start_up_rows(reps) if gl else []), ("rss", lambda: rss_rows(reps)),
             ("terrain", lambda: terrain_rows(reps)), ("soak", soak_rows)]
    for name, step in steps:
        if name in wanted:
            print(f"measuring: {name}", file=sys.stderr)
            rows.extend(step())
    header = ["figure", "case", "median", "min", "max", "goal", ""]
    table = [header] + [r.cells() for r in rows]
    widths = [max(len(line[i]) for line in table) for i in range(len(header))]
    print(f"{reps} repetitions each, one process per case; {os.uname().nodename}, {os.cpu_count()} CPUs")
    for line in table:
        print("| " + " | ".join(cell.ljust(w) for cell, w in zip(line, widths)) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
