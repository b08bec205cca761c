#!/usr/bin/env python3
"""Lets the bot play many levels in one headless game and samples its memory as it goes.

The resident set size is read every EVERY levels (counted from the trace's level results). The
first samples are the warm-up (every level template and asset loaded once); after it the
resident size must stay within noise: the median of the last three samples at most TOLERANCE
above the median of the first three after the warm-up.

    soak_memory.py --game DUVEVIDI [--levels 1000] [--every 50] [--seed S]
"""
import argparse
import os
import subprocess
import sys
import tempfile
import time

WARM_UP_SAMPLES = 2
NOISE_MIB = 4.0
NOISE_SHARE = 0.03
RESULT = b'"kind":"result"'


def resident_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return 0.0


def median(values):
    ordered = sorted(values)
    return ordered[len(ordered) // 2]


def sample(game, trace, every, levels):
    """(level, MiB) pairs; the level count is read from the trace while the game runs."""
    samples, ended, next_at, partial = [], 0, every, b""
    with open(trace, "rb") as f:
        while game.poll() is None:
            lines = (partial + f.read()).split(b"\n")
            partial = lines.pop()  # a line still being written
            ended += sum(RESULT in line for line in lines)
            if ended >= next_at:
                samples.append((ended, resident_mib(game.pid)))
                print(f"  {ended:5d} levels  {samples[-1][1]:7.1f} MiB", flush=True)
                next_at += every
            if ended >= levels:
                break
            time.sleep(0.1)
    return samples


def verdict(samples):
    settled = samples[WARM_UP_SAMPLES:]
    if len(settled) < 6:
        return False, "too few samples after the warm-up to judge"
    early, late = median([m for _, m in settled[:3]]), median([m for _, m in settled[-3:]])
    tolerance = max(NOISE_MIB, NOISE_SHARE * early)
    growth = late - early
    return growth <= tolerance, f"growth {growth:+.1f} MiB after the warm-up (noise allowed: {tolerance:.1f} MiB)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--levels", type=int, default=1000)
    parser.add_argument("--every", type=int, default=50)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="duvevidi-soak-") as folder:
        trace = os.path.join(folder, "trace")
        open(trace, "w").close()
        command = [args.game, "--headless", "--autoplay", "--levels", str(args.levels), "--seed", str(args.seed),
                   "--data-dir", os.path.join(folder, "save"), "--trace", trace]
        print(f"soak: {args.levels} levels; resident memory every {args.every} levels:", flush=True)
        started = time.monotonic()
        with open(os.path.join(folder, "log"), "w+") as log:
            game = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=log)
            samples = sample(game, trace, args.every, args.levels)
            code = game.wait()
            log.seek(0)
            last_lines = log.readlines()[-20:]
        minutes = (time.monotonic() - started) / 60

    print(f"soak: {samples[-1][0] if samples else 0} levels in {minutes:.1f} min")
    passed, reason = verdict(samples)
    if code != 0:
        passed, reason = False, f"the game exited with {code}; its last words:\n" + "".join(last_lines)
    print(("PASS: " if passed else "FAIL: ") + reason)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
