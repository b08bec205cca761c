"""Writes the web build's service worker: its template with the build's name (a hash of every
file of the site) and the list of those files, so any change to any file makes a new worker.

    python3 stamp_build.py SITE_DIR TEMPLATE
"""

import hashlib
import json
import sys
from pathlib import Path

WORKER = "sw.js"


def site_files(site):
    return sorted(p.relative_to(site).as_posix() for p in site.rglob("*") if p.is_file() and p.name != WORKER)


def build_name(site, files):
    digest = hashlib.sha256()
    for name in files:
        content = (site / name).read_bytes()
        digest.update(f"{name}\0{len(content)}\0".encode())
        digest.update(content)
    return digest.hexdigest()[:16]


def stamp(site, template):
    site = Path(site)
    files = site_files(site)
    worker = Path(template).read_text(encoding="utf-8")
    worker = worker.replace("@BUILD@", build_name(site, files)).replace("@FILES@", json.dumps(files))
    (site / WORKER).write_text(worker, encoding="utf-8")


def main(arguments):
    if len(arguments) != 2:
        raise SystemExit("usage: stamp_build.py SITE_DIR TEMPLATE")
    stamp(*arguments)


if __name__ == "__main__":
    main(sys.argv[1:])
