"""The assets folder as the web build downloads it: the same files, with each TrueType font cut
down to the characters the game can show (Debian's pyftsubset) and each PNG recompressed
losslessly (Debian's optipng), and without the top folders named after them (what only other
front ends load). A file whose copy is newer than its source is kept as it is.

    python3 pack_assets.py ASSETS_DIR OUTPUT_DIR CHARACTERS_FILE [LEFT_OUT_FOLDER...]
"""

import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Only the tables stb_truetype reads (outlines, metrics, the character map and GPOS kerning)
# are worth their bytes; hinting and the layout tables it never reads are dropped.
SUBSET_OPTIONS = ["--no-hinting", "--layout-features=kern", "--drop-tables+=MATH,GSUB,FFTM"]


def _run(command, what):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"pack_assets: {what} failed ({' '.join(command)}):\n{result.stderr.strip()}")


# Each file is made beside its place and moved there whole, so a failed run leaves no copy that
# looks newer than its source.
def _partial(target):
    return target.with_name(target.name + ".part")


def subset_font(source, target, characters_file):
    part = _partial(target)
    _run(["pyftsubset", str(source), f"--text-file={characters_file}", f"--output-file={part}", *SUBSET_OPTIONS],
         f"cutting the font {source} down")
    os.replace(part, target)


def optimise_png(source, target):
    part = _partial(target)
    shutil.copyfile(source, part)
    # optipng rewrites the file only when it finds a smaller form; the copy stands otherwise.
    _run(["optipng", "-quiet", "-o2", "-strip", "all", str(part)], f"recompressing {source}")
    os.replace(part, target)


def _stale(source, target, newer_than=0.0):
    if not target.exists():
        return True
    made = target.stat().st_mtime
    return made < source.stat().st_mtime or made < newer_than


def pack(assets_dir, output_dir, characters_file, left_out=()):
    assets_dir, output_dir, characters_file = Path(assets_dir), Path(output_dir), Path(characters_file)
    sources = {p.relative_to(assets_dir) for p in assets_dir.rglob("*") if p.is_file()}
    sources = {p for p in sources if p.parts[0] not in left_out}
    # What was removed from the assets leaves the download too.
    if output_dir.exists():
        for old in [p for p in output_dir.rglob("*") if p.is_file()]:
            if old.relative_to(output_dir) not in sources:
                old.unlink()
    characters_changed = characters_file.stat().st_mtime
    jobs = []
    for relative in sorted(sources):
        source, target = assets_dir / relative, output_dir / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        suffix = relative.suffix.lower()
        if suffix == ".ttf":
            if _stale(source, target, characters_changed):
                jobs.append((subset_font, source, target, characters_file))
        elif suffix == ".png":
            if _stale(source, target):
                jobs.append((optimise_png, source, target))
        elif _stale(source, target):
            shutil.copyfile(source, target)
    with ThreadPoolExecutor(max_workers=max(1, min(4, os.cpu_count() or 1))) as pool:
        for done in [pool.submit(job[0], *job[1:]) for job in jobs]:
            done.result()


def main(arguments):
    if len(arguments) < 3:
        raise SystemExit("usage: pack_assets.py ASSETS_DIR OUTPUT_DIR CHARACTERS_FILE [LEFT_OUT_FOLDER...]")
    pack(*arguments[:3], left_out=set(arguments[3:]))


if __name__ == "__main__":
    main(sys.argv[1:])
