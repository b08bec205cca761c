#!/usr/bin/env python3
"""Lets the bot play many levels in one headless game and samples its memory as it goes.

Every EVERY levels (counted from the trace's level results) it reads the resident set size and
its anonymous part (the heap and other private memory; file pages come and go with the page
cache). The first WARM_UP_SAMPLES samples are the warm-up, while every level template and asset
is loaded once. After it each series must stay within noise, judged two ways so that neither a
late jump nor a slow steady climb hides:
  - the median of the last three samples at most NOISE_MIB above the median of the first three;
  - the least-squares line through all the settled samples rises by at most NOISE_MIB over them.
NOISE_MIB is what one level's assets, loaded or freed, and the allocator's arenas move the
figures by from one sample to the next.

    soak_memory.py --game DUVEVIDI [--levels 1000] [--every 50] [--seed S] [--csv FILE]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

WARM_UP_SAMPLES = 2
NOISE_MIB = 2.0
RESULT = b'"kind":"result"'
SERIES = (("RSS", "VmRSS:"), ("anonymous", "RssAnon:"))


def memory_mib(pid):
    """{series name: MiB} read from /proc/PID/status."""
    fields = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            name, _, value = line.partition(":")
            fields[name + ":"] = value
    return {series: int(fields[field].split()[0]) / 1024.0 for series, field in SERIES}


def median(values):
    ordered = sorted(values)
    return ordered[len(ordered) // 2]


def fitted_rise(points):
    """How far the least-squares line through (level, MiB) points rises from the first to the last level."""
    n = len(points)
    mean_x = sum(x for x, _ in points) / n
    mean_y = sum(y for _, y in points) / n
    spread = sum((x - mean_x) ** 2 for x, _ in points)
    slope = sum((x - mean_x) * (y - mean_y) for x, y in points) / spread
    return slope * (points[-1][0] - points[0][0]), slope


def sample(game, trace, every, levels):
    """(level, {series: MiB}) pairs; the level count is read from the trace while the game runs."""
    samples, ended, next_at, partial = [], 0, every, b""
    with open(trace, "rb") as f:
        while game.poll() is None:
            lines = (partial + f.read()).split(b"\n")
            partial = lines.pop()  # a line still being written
            ended += sum(RESULT in line for line in lines)
            if ended >= next_at:
                samples.append((ended, memory_mib(game.pid)))
                figures = "  ".join(f"{name} {mib:7.1f} MiB" for name, mib in samples[-1][1].items())
                print(f"  {ended:5d} levels  {figures}", flush=True)
                next_at += every
            if ended >= levels:
                break
            time.sleep(0.1)
    return samples


def verdict(samples):
    """(passed, one line a series) on the samples after the warm-up."""
    settled = samples[WARM_UP_SAMPLES:]
    if len(settled) < 6:
        return False, ["too few samples after the warm-up to judge"]
    passed, lines = True, []
    for series, _ in SERIES:
        points = [(level, mib[series]) for level, mib in settled]
        early, late = median([m for _, m in points[:3]]), median([m for _, m in points[-3:]])
        rise, slope = fitted_rise(points)
        ok = late - early <= NOISE_MIB and rise <= NOISE_MIB
        passed = passed and ok
        lines.append(f"{series}: last three {late - early:+.1f} MiB against the first three, fitted line "
                     f"{rise:+.1f} MiB ({slope * 1024:+.2f} KiB a level) over levels {points[0][0]}-{points[-1][0]} "
                     f"(noise allowed: {NOISE_MIB:.1f} MiB) {'ok' if ok else 'GROWS'}")
    return passed, lines


def write_csv(path, samples):
    with open(path, "w") as f:
        f.write("levels," + ",".join(f"{series}_mib" for series, _ in SERIES) + "\n")
        for level, mib in samples:
            f.write(f"{level}," + ",".join(f"{mib[series]:.1f}" for series, _ in SERIES) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--levels", type=int, default=1000)
    parser.add_argument("--every", type=int, default=50)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--csv", help="also write the samples here")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="duvevidi-soak-") as folder:
        trace = os.path.join(folder, "trace")
        open(trace, "w").close()
        command = [args.game, "--headless", "--autoplay", "--levels", str(args.levels), "--seed", str(args.seed),
                   "--data-dir", os.path.join(folder, "save"), "--trace", trace]
        print(f"soak: {args.levels} levels; memory every {args.every} levels:", flush=True)
        started = time.monotonic()
        with open(os.path.join(folder, "log"), "w+") as log:
            game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=log)
            samples = sample(game, trace, args.every, args.levels)
            code = game.wait()
            log.seek(0)
            last_lines = log.readlines()[-20:]
        minutes = (time.monotonic() - started) / 60

    if args.csv:
        write_csv(args.csv, samples)
    print(f"soak: {samples[-1][0] if samples else 0} levels in {minutes:.1f} min")
    passed, lines = verdict(samples)
    for line in lines:
        print("  " + line)
    if code != 0:
        passed, summary = False, f"the game exited with {code}; its last words:\n" + "".join(last_lines)
    else:
        summary = "memory stays within noise" if passed else "memory grows beyond noise (see above)"
    print(("PASS: " if passed else "FAIL: ") + summary)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
