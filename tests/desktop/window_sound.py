#!/usr/bin/env python3
"""The window's sound as a player hears it: the game opened under a virtual display with SDL's
file-writing audio driver (it writes in real time), the bot starting a level in the window and
playing it for some frames.
With the switches on, the written samples carry sound (music, hits, clicks); with the sound and
music switches off in the save, they are silent."""
import argparse
import array
import json
import os
import sqlite3
import subprocess
import sys
import tempfile


def played(game, folder, name):
    """Plays in the window and returns the written float samples."""
    audio = os.path.join(folder, name + ".raw")
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=audio, SDL_VIDEODRIVER="x11")
    env.pop("WAYLAND_DISPLAY", None)
    # Under the sanitizers, the X and GL client libraries keep allocations to the end; the game's
    # own leaks are the headless tests' to find.
    if "ASAN_OPTIONS" in env:
        env["ASAN_OPTIONS"] += ":detect_leaks=0"
    run = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", game, "--autoplay", "--frames", "400",
                          "--data-dir", os.path.join(folder, "save")],
                         env=env, capture_output=True, text=True, timeout=400)
    if run.returncode != 0:
        sys.exit(f"{name}: the game did not play in the window (exit {run.returncode})\n"
                 f"{run.stdout}\n{run.stderr}")
    samples = array.array("f")
    with open(audio, "rb") as f:
        samples.frombytes(f.read())
    if len(samples) < 44100 * 2 * 2:
        sys.exit(f"{name}: only {len(samples)} samples were written: the sound device was not fed")
    return samples, run.stderr


def switch_off(folder):
    """A save whose sound and music switches are off, as the settings popup leaves it."""
    os.makedirs(os.path.join(folder, "save"), mode=0o700)
    db = sqlite3.connect(os.path.join(folder, "save", "prefs.sqlite3"))
    db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN ('int','string')), value NOT NULL)")
    db.execute("INSERT INTO prefs VALUES('SettingsKey', 'string', ?)",
               (json.dumps({"vibrationIsOn": True, "soundIsOn": False, "musicIsOn": False}),))
    db.commit()
    db.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    game = parser.parse_args().game
    with tempfile.TemporaryDirectory() as on, tempfile.TemporaryDirectory() as off:
        loud, log = played(game, on, "switches on")
        if "no audio" in log:
            sys.exit("switches on: the game found no sound device:\n" + log)
        peak = max(abs(s) for s in loud)
        heard = sum(1 for s in loud if abs(s) > 1e-3) / len(loud)
        if peak < 0.05 or heard < 0.1:
            sys.exit(f"switches on: too quiet (peak {peak:.4f}, {heard:.0%} of the samples audible)")
        switch_off(off)
        quiet, _ = played(game, off, "switches off")
        loudest = max(abs(s) for s in quiet)
        if loudest != 0.0:
            sys.exit(f"switches off: sound was written (peak {loudest:.4f})")
        print(f"window sound: peak {peak:.2f}, {heard:.0%} audible with the switches on; silent with them off")


if __name__ == "__main__":
    main()
