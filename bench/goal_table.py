#!/usr/bin/env python3
"""Prints the goal table of `make bench`: the figures players feel, each against its goal.

Reads the JSON results the benchmark programs wrote into BUILD/bench/results (medians of their
repetitions) and times the game's cold start itself: `bridgetrades --headless --speed 1000` to
its first drawn frame, five times, taking the median wall time and the largest peak memory.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def medians(results_dir):
    """{benchmark run name: median row} over every results file."""
    rows = {}
    for file in sorted(Path(results_dir).glob("*.json")):
        for row in json.loads(file.read_text())["benchmarks"]:
            if row.get("aggregate_name", "median") == "median" and not row.get("error_occurred"):
                rows[row["run_name"]] = row
    return rows


def ns(seconds):
    """A per-item counter (Google Benchmark reports inverted rates in seconds) in nanoseconds."""
    return seconds * 1e9


def ms(row):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[row["time_unit"]]
    return row["real_time"] * scale


def cold_start(build):
    """Median wall seconds and largest peak resident megabytes to the first drawn frame."""
    binary = Path(build) / "app" / "bridgetrades"
    walls, peaks = [], []
    with tempfile.TemporaryDirectory() as folder:
        script = Path(folder) / "first_frame.txt"
        script.write_text("frames 1\nquit\n")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        for _ in range(5):
            begin = time.perf_counter()
            child = subprocess.Popen([str(binary), "--headless", "--speed", "1000", "--data-dir", folder + "/data",
                                      "--script", str(script)], env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
            _, status, usage = os.wait4(child.pid, 0)
            walls.append(time.perf_counter() - begin)
            peaks.append(usage.ru_maxrss / 1024)
            if status != 0:
                raise SystemExit(f"{binary} exited with status {status} on its first frame")
    return statistics.median(walls) * 1000, max(peaks)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    rows = medians(Path(build) / "bench" / "results")
    table = []

    def add(what, figure, goal, met, over=None):
        """`over`: the figure as a multiple of its target, shown when the goal is missed."""
        verdict = "" if met is None else "met" if met else f"missed, {over:.2f}x the target" if over else "missed"
        table.append((what, figure, goal, verdict))

    def row(name):
        if name not in rows:
            raise SystemExit(f"no result for {name}: run every benchmark first")
        return rows[name]

    for size, goal in (("1280/720", 3.0), ("1920/1080", 6.0)):
        frame = row(f"BM_GameFrame/{size}")
        figure = ms(frame)
        add(f"Scenes/Game frame {size.replace('/', 'x')}, update + draw", f"{figure:.2f} ms", f"<= {goal:g} ms", figure <= goal, figure / goal)
    menu = ms(row("BM_StartMenuFrame"))
    add("start-menu frame 1280x720", f"{menu:.2f} ms", "<= 3 ms", menu <= 3.0, menu / 3.0)
    run = ms(row("BM_AutoplayRun"))
    add("one autoplay run, skill 0.9", f"{run:.1f} ms", "<= 25 ms", run <= 25.0, run / 25.0)

    whole = ns(row("StepWithTweens/10000")["ns_per_tween"])
    plain = ns(row("PlainArray/10000")["ns_per_tween"])
    add("tween frame per tween, 10k mixed", f"{whole:.1f} ns", "<= 10 ns", whole <= 10.0, whole / 10.0)
    add("plain array, same easing (the limit)", f"{plain:.1f} ns", "-", None)
    add("tween frame / plain array", f"{whole / plain:.2f}x", "-", None)
    allocs = row("StepWithTweens/10000")["allocs_per_frame"]
    add("tween frame allocations", f"{allocs:g}", "0", allocs == 0)

    for what, name, counter in (("tweens", "StepWithTweens", "ns_per_tween"),
                                ("components", "BM_Frame_UpdateComponents", "ns_per_item")):
        small, large = ns(row(f"{name}/10000")[counter]), ns(row(f"{name}/100000")[counter])
        add(f"per-item cost 10k -> 100k, {what}", f"{small:.3g} -> {large:.3g} ns ({large / small:.2f}x)", "<= 1.3x",
            large / small <= 1.3, large / small / 1.3)
    # Waiting routines are not walked by a frame, so a share per routine means nothing: the figure
    # is the whole frame's time, which should not grow with the number waiting.
    small, large = (ms(row(f"BM_Frame_WaitingRoutines/{n}")) * 1e6 for n in (10000, 100000))
    add("frame time 10k -> 100k, waiting routines", f"{small:.3g} -> {large:.3g} ns ({large / small:.2f}x)", "<= 1.3x",
        large / small <= 1.3, large / small / 1.3)

    for what, name in (("drawn", "BM_GameFrame/1280/720"), ("not drawn", "BM_GameFrameUndrawn/1280/720")):
        allocs = row(name)["allocs_per_frame"]
        ending = row(name).get("allocs_per_ending_frame", 0)
        # The frame a minigame ends in is a frame of the game too: the goal holds only if it allocates nothing either.
        # A short run may not reach one, and then says so.
        ended = row(name).get("ending_frames", 0) > 0
        note = f"{ending:.0f} in the frame a minigame ends" if ended else "no minigame ended while measured"
        add(f"allocations per game frame, {what}", f"{allocs:.2f} ({note})", "0", allocs == 0 and ending == 0)

    wall, peak = cold_start(build)
    add("cold start to first drawn frame", f"{wall:.0f} ms", "<= 60 ms", wall <= 60, wall / 60)
    add("cold start peak memory", f"{peak:.0f} MB", "<= 48 MB", peak <= 48, peak / 48)

    print_table(("goal", "figure", "target", ""), table)
    if any(r[3].startswith("missed") for r in table):
        print("\nWhy the missed goals are missed: README.md, section Benchmarks.")

    others = []

    def other(what, name, figure):
        if name in rows:
            others.append((what, figure(rows[name])))

    other("frame, 1,000 routines waiting seconds, about 69 resuming", "BM_Frame_1000CyclingRoutines",
          lambda r: f"{r['real_time']:.1f} us, {r['allocs/frame']:.2f} allocations")
    other("instantiating a 200-object template", "BM_Instantiate_200ObjectTemplate",
          lambda r: f"{r['real_time']:.0f} us, {r['allocs/instantiate']:,.0f} allocations")
    other("sample scene frame 1280x720, drawn", "BM_SampleFrame", lambda r: f"{ms(r):.2f} ms")
    other("the same with 200 more UI elements", "BM_SampleFrameWith200Widgets", lambda r: f"{ms(r):.2f} ms")
    for arg, what in (("1", "login, profile, registration, badge event"), ("0", "profile, registration, badge event")):
        other(f"sign-in chain through the request queue: {what}", f"SignInChainThroughTheQueue/{arg}/min_time:2.000/real_time",
              lambda r: f"{ms(r):.1f} ms")
        other(f"the same with plain libcurl", f"SignInChainWithPlainCurl/{arg}/min_time:2.000/real_time",
              lambda r: f"{ms(r):.1f} ms")
    for runs in (200, 2000):
        other(f"balancing report of {runs:,} runs", f"MakeReport/{runs}", lambda r: f"{ms(r):.1f} ms")
    print_table(("other benchmark", "figure"), others)
    print_scaling_table(rows)


def print_scaling_table(rows):
    """The backend's mixed load on 1, 2, 4 and 8 processes over PostgreSQL, and 1 over SQLite."""
    phases = []
    for engine, name, processes in (("PostgreSQL", "MixedLoadOnPostgres", 1), ("PostgreSQL", "MixedLoadOnPostgres", 2),
                                    ("PostgreSQL", "MixedLoadOnPostgres", 4), ("PostgreSQL", "MixedLoadOnPostgres", 8),
                                    ("SQLite", "MixedLoadOnSqlite", 1)):
        found = [r for key, r in rows.items() if key.startswith(f"{name}/processes:{processes}/")]
        if found:
            phases.append((engine, processes, found[0]))
    if not phases:
        return
    base = next((r["logins_per_s"] for engine, n, r in phases if engine == "PostgreSQL" and n == 1), None)
    table = []
    for engine, processes, r in phases:
        scaling = f"{r['logins_per_s'] / base:.2f}x of {processes}x" if base and engine == "PostgreSQL" else "-"
        table.append((engine, str(processes), f"{r['calls_per_s']:.0f}", f"{r['logins_per_s']:.1f}", scaling,
                      f"{r['p50_ms']:.1f} ms", f"{r['p99_ms']:.0f} ms", f"{r['errors']:.0f} of {r['calls']:.0f}"))
    print_table(("backend database", "processes", "calls/s", "logins/s", "logins vs 1 process", "p50", "p99", "errors"), table)


def print_table(header, table):
    widths = [max(len(r[i]) for r in list(table) + [header]) for i in range(len(header))]
    print()
    print("| " + " | ".join(h.ljust(w) for h, w in zip(header, widths)) + " |")
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in table:
        print("| " + " | ".join(c.ljust(w) for c, w in zip(r, widths)) + " |")


if __name__ == "__main__":
    main()
