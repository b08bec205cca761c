#!/usr/bin/env python3
"""Kills the headless game at random moments while its bot plays and saves, then checks the save.

Each round starts the game on the same data folder, lets it run for a random time and kills it
with SIGKILL. After every kill the save is opened the way the game opens it (save_check) and must
hold only records in their exact stored form, nothing kept aside as damaged, and a coin balance
and a level that the round's trace showed being written: the last traced value or the one before
it, since a trace line is written just before its commit. The next round starts the game again on
that save. The kill window is twice the time to the first level advance, and the run fails when
no killed round had advanced a level, since then the level writes were never tested.

    crash_rounds.py --game DUVEVIDI --check SAVE_CHECK [--rounds N] [--jobs J] [--seed S]
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

COINS_KEY = "PlayerData"
LEVEL_KEY = "GetLevel"
# Warnings about the save itself; other warnings of the game are not this test's business.
SAVE_WARNINGS = ("settings:", "saved data")
CALIBRATION_SAVES = 20
CALIBRATION_LIMIT_S = 120.0


class Trace:
    """What a round's trace says about the save: the coin balances and levels written, in order."""

    def __init__(self, path):
        self.coins = []
        self.levels = []
        self.problems = []
        try:
            with open(path, "rb") as f:
                lines = f.read().split(b"\n")
        except FileNotFoundError:
            lines = []  # killed before the trace was opened
        for number, raw in enumerate(lines, 1):
            if not raw:
                continue
            try:
                line = json.loads(raw)
            except ValueError:
                if number == len(lines):
                    continue  # the line being written when the game was killed
                self.problems.append(f"trace line {number} is not JSON: {raw[:80]!r}")
                continue
            self._read(line)

    def _read(self, line):
        if line.get("kind") == "store" and line.get("key") == COINS_KEY:
            self.coins.append(json.loads(line["value"])["coins"])
        elif line.get("kind") == "store" and line.get("key") == LEVEL_KEY:
            self.levels.append(line["value"])
        elif line.get("kind") == "warning" and line.get("text", "").startswith(SAVE_WARNINGS):
            self.problems.append("the game warned: " + line["text"])


def game_command(args, data_dir, trace, seed):
    return [args.game, "--headless", "--autoplay", "--levels", "100000", "--seed", str(seed),
            "--data-dir", data_dir, "--trace", trace]


def check_save(args, data_dir):
    done = subprocess.run([args.check, data_dir], capture_output=True, text=True)
    try:
        report = json.loads(done.stdout)
    except ValueError:
        return None, [f"save_check gave no report (exit {done.returncode}): {done.stderr.strip()}"]
    return report, report["problems"]


def count_saves(trace, key):
    try:
        with open(trace, "rb") as f:
            return f.read().count(b'"kind":"store","key":"' + key.encode())
    except FileNotFoundError:
        return 0


def calibrate(args, folder, jobs):
    """Seconds from start until the bot has saved the balance a few times and advanced a level.

    Timed with as many games side by side as the rounds will run, the slowest counting, so the
    window fits the machine's load."""
    def reached(trace):
        return count_saves(trace, COINS_KEY) >= CALIBRATION_SAVES and count_saves(trace, LEVEL_KEY) >= 1

    games, elapsed = [], {}
    for i in range(jobs):
        data_dir, trace = os.path.join(folder, f"calibration-{i}"), os.path.join(folder, f"calibration-{i}.trace")
        games.append((trace, subprocess.Popen(game_command(args, data_dir, trace, args.seed),
                                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)))
    start = time.monotonic()
    while len(elapsed) < len(games) and time.monotonic() - start < CALIBRATION_LIMIT_S:
        for trace, game in games:
            if trace not in elapsed and (reached(trace) or game.poll() is not None):
                elapsed[trace] = time.monotonic() - start
        time.sleep(0.05)
    for trace, game in games:
        game.kill()
        game.wait()
    if any(count_saves(trace, COINS_KEY) == 0 for trace, _ in games):
        sys.exit(f"crash test: a game saved no coin balance within {CALIBRATION_LIMIT_S:.0f} s; is the bot playing?")
    return max(elapsed.values(), default=time.monotonic() - start)


class Worker:
    """A sequence of rounds on one data folder."""

    def __init__(self, args, folder, index, rounds, max_delay):
        self.args, self.rounds, self.max_delay = args, rounds, max_delay
        self.random = random.Random(args.seed * 1000 + index)
        self.data_dir = os.path.join(folder, f"save-{index}")
        self.trace = os.path.join(folder, f"round-{index}.trace")
        self.log = os.path.join(folder, f"round-{index}.log")
        self.coins = self.level = None  # what the save held before the round
        self.killed = self.ended = self.saves = self.advanced = 0
        self.problems = []

    def run(self):
        for number in range(1, self.rounds + 1):
            problems = self.play_round()
            if problems:
                self.problems = [f"round {number}: {p}" for p in problems]
                return self
        return self

    def play_round(self):
        seed = self.random.randrange(1, 1 << 31)
        if os.path.exists(self.trace):
            os.remove(self.trace)
        with open(self.log, "w") as log:
            game = subprocess.Popen(game_command(self.args, self.data_dir, self.trace, seed),
                                    stdout=log, stderr=log)
            try:
                code = game.wait(timeout=self.random.uniform(0.0, self.max_delay))
                self.ended += 1
            except subprocess.TimeoutExpired:
                game.send_signal(signal.SIGKILL)
                code = game.wait()
                self.killed += 1
        problems = [] if code in (0, -signal.SIGKILL) else [f"the game exited with {code} (see {self.log})"]

        trace = Trace(self.trace)
        report, found = check_save(self.args, self.data_dir)
        problems += trace.problems + found
        coins, level = report.get("coins"), report.get("level")
        written = [self.coins] + trace.coins
        if coins not in written[-2:]:
            problems.append(f"the save holds {coins} coins; the trace wrote ... {written[-3:]}")
        levels = [self.level] + trace.levels
        if level not in levels[-2:]:
            problems.append(f"the save holds level {level}; the trace wrote ... {levels[-3:]}")
        if code == -signal.SIGKILL and trace.levels:
            self.advanced += 1
        self.saves += len(trace.coins)
        self.coins, self.level = coins, level
        return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True, help="the duvevidi program")
    parser.add_argument("--check", required=True, help="the save_check program")
    parser.add_argument("--rounds", type=int, default=1000)
    parser.add_argument("--jobs", type=int, default=1, help="rounds run side by side, each on its own save")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="keep the saves and traces in this folder")
    args = parser.parse_args()

    folder = args.keep or tempfile.mkdtemp(prefix="duvevidi-crash-")
    os.makedirs(folder, exist_ok=True)
    started = time.monotonic()
    # Twice the calibrated span: side-by-side rounds run slower, and kills should land well
    # into play and past level advances, not only around start-up.
    jobs = max(1, min(args.jobs, args.rounds))
    max_delay = 2 * calibrate(args, folder, jobs)
    shares = [args.rounds // jobs + (1 if i < args.rounds % jobs else 0) for i in range(jobs)]
    workers = [Worker(args, folder, i, n, max_delay) for i, n in enumerate(shares)]
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        list(pool.map(Worker.run, workers))

    problems = [p for w in workers for p in w.problems]
    killed, ended = sum(w.killed for w in workers), sum(w.ended for w in workers)
    advanced = sum(w.advanced for w in workers)
    if not problems and killed >= 10 and advanced == 0:
        problems.append("no killed round had advanced a level: the kills never met a level write")
    print(f"crash test: {killed + ended} rounds ({killed} killed, {ended} ended by themselves), "
          f"{sum(w.saves for w in workers)} coin balances traced, {advanced} kills after a level advance, "
          f"kills within {max_delay:.1f} s of start, {time.monotonic() - started:.0f} s")
    for p in problems:
        print("  " + p)
    if problems:
        print(f"FAIL (saves and traces kept in {folder})")
        return 1
    if not args.keep:
        shutil.rmtree(folder, ignore_errors=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
