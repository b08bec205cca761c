"""The installed app's icons, drawn from the one app icon: icon-192.png and icon-512.png, resampled
with a Lanczos filter and recompressed losslessly.

    python3 app_icons.py SOURCE_PNG OUTPUT_DIR
"""

import subprocess
import sys
from pathlib import Path

from PIL import Image

SIZES = (192, 512)


def make_icons(source, output_dir):
    output_dir = Path(output_dir)
    output_dir.mkdir(parents=True, exist_ok=True)
    with Image.open(source) as image:
        image = image.convert("RGBA")
        for size in SIZES:
            target = output_dir / f"icon-{size}.png"
            image.resize((size, size), Image.LANCZOS).save(target)
            subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", str(target)], check=True)


def main(arguments):
    if len(arguments) != 2:
        raise SystemExit("usage: app_icons.py SOURCE_PNG OUTPUT_DIR")
    make_icons(*arguments)


if __name__ == "__main__":
    main(sys.argv[1:])
