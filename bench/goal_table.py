#!/usr/bin/env python3
"""Prints the goal table of `make bench`: the figures players feel, each against its goal.

Reads the JSON results the benchmark programs wrote into BUILD/bench/results (medians of their
repetitions) and times the real command itself:
- the cold start: `bridgetrades` in a window (SDL's dummy video driver unless SDL_VIDEODRIVER says
  otherwise) on a new data folder each time, from the launch to its log line saying the first
  frame is on screen, with the peak memory at that moment; never pinned, as a player starts it;
- whole autoplay runs: `bridgetrades --headless --autoplay` with 1 and with 51 runs, whose
  difference over 50 is the cost of one run of the whole process, backend included; pinned to
  BENCH_CPUS when that is set, like the benchmark programs.
"""
import json
import os
import signal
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


FIRST_FRAME_LINE = "Display: first frame on screen"


def cold_start(build, launches=7):
    """Median wall milliseconds and largest peak resident MiB from launch to the first frame shown."""
    binary = Path(build) / "app" / "bridgetrades"
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.setdefault("SDL_VIDEODRIVER", "dummy")
    walls, peaks = [], []
    for _ in range(launches):
        with tempfile.TemporaryDirectory() as folder:
            begin = time.perf_counter()
            child = subprocess.Popen([str(binary), "--data-dir", folder + "/data", "--log-level", "info"], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            shown = False
            for line in child.stderr:
                if FIRST_FRAME_LINE in line:
                    walls.append(time.perf_counter() - begin)
                    shown = True
                    break
            if shown:
                os.kill(child.pid, signal.SIGSTOP)
                peaks.append(peak_mib(child.pid))
            child.kill()
            child.wait()
            child.stderr.close()
            if not shown:
                raise SystemExit(f"{binary} exited with status {child.returncode} before its first frame was shown")
    return statistics.median(walls) * 1000, max(peaks)


def peak_mib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    raise SystemExit(f"no peak memory in /proc/{pid}/status")


def autoplay_process(build, tries=3, few=1, many=51):
    """Wall and CPU milliseconds one more autoplay run costs the whole process (the slope from
    `few` to `many` runs, medians of `tries` launches each)."""
    binary = Path(build) / "app" / "bridgetrades"
    pin = ["taskset", "-c", os.environ["BENCH_CPUS"]] if os.environ.get("BENCH_CPUS") else []
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")

    def launch(runs):
        begin = time.perf_counter()
        child = subprocess.Popen(pin + [str(binary), "--headless", "--autoplay", "--runs", str(runs), "--skill", "0.9",
                                        "--seed", "7"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        if status != 0:
            raise SystemExit(f"{binary} --autoplay --runs {runs} exited with status {status}")
        return time.perf_counter() - begin, usage.ru_utime + usage.ru_stime

    timings = {few: [], many: []}
    for _ in range(tries):
        for runs in (few, many):
            timings[runs].append(launch(runs))
    wall = {runs: statistics.median(t[0] for t in timings[runs]) for runs in timings}
    cpu = {runs: statistics.median(t[1] for t in timings[runs]) for runs in timings}
    return (wall[many] - wall[few]) / (many - few) * 1000, (cpu[many] - cpu[few]) / (many - few) * 1000, wall[few] * 1000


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

    played = {"1280x720": row("BM_PlaythroughFrames/1280/720/iterations:1/repeats:3"),
              "1920x1080": row("BM_PlaythroughFrames/1920/1080/iterations:1/repeats:3"),
              "not drawn": row("BM_PlaythroughFramesUndrawn/1280/720/iterations:1/repeats:3")}
    for size, goal in (("1280x720", 2.0), ("1920x1080", 4.0)):
        p90 = played[size]["p90_ms"]
        add(f"p90 over every frame of playthroughs, {size}", f"{p90:.2f} ms", f"<= {goal:g} ms", p90 <= goal, p90 / goal)
    for what, frames in played.items():
        worst = frames["worst_outside_load_ms"]
        add(f"worst frame outside a load, {what}", f"{worst:.1f} ms", "<= 8 ms", worst <= 8.0, worst / 8.0)
    for what in ("1280x720", "not drawn"):
        frames = played[what]
        allocs = frames["allocs_per_frame"]
        outside = frames["frames"] - frames["load_frames"]
        add(f"allocations per frame outside a load, {'drawn' if what != 'not drawn' else what}",
            f"{allocs:.2f} ({frames['allocating_frames']:.0f} of {outside:.0f} frames allocate)", "0", allocs == 0)

    run_wall, run_cpu, one_run_launch = autoplay_process(build)
    add("one autoplay run, whole process (wall)", f"{run_wall:.1f} ms", "<= 25 ms", run_wall <= 25.0, run_wall / 25.0)

    wall, peak = cold_start(build)
    add("cold start to the first frame on screen", f"{wall:.0f} ms", "<= 60 ms", wall <= 60, wall / 60)
    add("cold start peak memory", f"{peak:.1f} MiB", "<= 48 MiB", peak <= 48, peak / 48)

    whole = ns(row("StepWithTweens/10000")["ns_per_tween"])
    plain = ns(row("PlainLoopWritingProperties/10000")["ns_per_tween"])
    add("tween frame / plain loop writing the same properties, 10k", f"{whole:.1f} / {plain:.1f} ns ({whole / plain:.2f}x)",
        "<= 1.15x", whole / plain <= 1.15, whole / plain / 1.15)
    allocs = row("StepWithTweens/10000")["allocs_per_frame"]
    add("tween frame allocations", f"{allocs:g}", "0", allocs == 0)

    for what, name, counter, goal in (("tweens", "StepWithTweens", "ns_per_tween", 1.1),
                                      ("components", "BM_Frame_UpdateComponents", "ns_per_item", 1.3)):
        small, large = ns(row(f"{name}/10000")[counter]), ns(row(f"{name}/100000")[counter])
        add(f"per-item cost 10k -> 100k, {what}", f"{small:.3g} -> {large:.3g} ns ({large / small:.2f}x)", f"<= {goal:g}x",
            large / small <= goal, large / small / goal)
    # Waiting routines are not walked by a frame, so a share per routine means nothing: the figure
    # is the whole frame's time, which should not grow with the number waiting.
    small, large = (ms(row(f"BM_Frame_WaitingRoutines/{n}")) * 1e6 for n in (10000, 100000))
    add("frame time 10k -> 100k, waiting routines", f"{small:.3g} -> {large:.3g} ns ({large / small:.2f}x)", "<= 1.3x",
        large / small <= 1.3, large / small / 1.3)

    print_table(("goal", "figure", "target", ""), table)
    if any(r[3].startswith("missed") for r in table):
        print("\nWhy the missed goals are missed: README.md, section Benchmarks.")

    print_playthrough_table(played)

    others = []

    def other(what, name, figure):
        if name in rows:
            others.append((what, figure(rows[name])))

    others.append(("one autoplay run, whole process (CPU, every thread)", f"{run_cpu:.1f} ms"))
    others.append(("`bridgetrades --headless --autoplay --runs 1`, launch to exit", f"{one_run_launch:.0f} ms"))
    other("one autoplay run in the benchmark's process, without the backend", "BM_AutoplayRun", lambda r: f"{ms(r):.1f} ms")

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


def print_playthrough_table(played):
    """Every frame of the seeded playthroughs, by how they were drawn."""
    table = []
    for what, r in played.items():
        outside = r["frames"] - r["load_frames"]
        table.append((what, f"{r['frames']:.0f}", f"{r['p50_ms']:.3f}", f"{r['p90_ms']:.3f}", f"{r['p99_ms']:.3f}",
                      f"{r['worst_ms']:.1f}", f"{r['worst_outside_load_ms']:.1f}",
                      f"{r['allocs_per_frame']:.2f} ({r['allocating_frames']:.0f} of {outside:.0f})",
                      f"{r['load_frames']:.0f}, {r['allocs_per_load_frame']:.0f} each"))
    print_table(("playthrough frames", "frames", "p50 ms", "p90 ms", "p99 ms", "worst ms", "worst outside a load ms",
                 "allocations per frame outside a load (frames allocating)", "load frames, allocations"), table)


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
