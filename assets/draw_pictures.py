#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw every picture used by Bremora.

Run from the repository root:

    /usr/bin/python3 assets/draw_pictures.py [--out DIR] [FILE ...]

Each picture the manifest (assets/pictures.json) lists is drawn at each of
its densities into assets/pictures/, or into DIR; naming files redraws only
those.  Only Pillow is needed.  The output is deterministic (fixed random
seeds, no timestamps): running the script twice gives byte-identical files.
The drawings themselves are in the package drawing/ beside this script.
"""

import argparse
import os
import sys

from PIL import Image

from drawing.catalogue import Catalogue
from drawing.manifest import PICTURES_DIR, at_density, listed_pictures


def check_catalogue(listed, catalogue):
    """Stops when the manifest and the drawings do not name the same files."""
    names = {p.file for p in listed}
    unknown = sorted(names - catalogue.files())
    unlisted = sorted(catalogue.files() - names)
    if unknown or unlisted:
        raise SystemExit("pictures.json and the drawings differ: no drawing for %s; "
                         "not in the manifest: %s" % (unknown, unlisted))


def draw(out_dir, only=()):
    """Draws the listed pictures (or only those named) into out_dir, and
    checks that each file has the size the manifest gives it."""
    listed = listed_pictures()
    catalogue = Catalogue()
    check_catalogue(listed, catalogue)
    unknown = sorted(set(only) - {p.file for p in listed})
    if unknown:
        raise SystemExit("not in pictures.json: %s" % ", ".join(unknown))
    os.makedirs(out_dir, exist_ok=True)
    for picture in listed:
        if only and picture.file not in only:
            continue
        w, h = picture.size
        for density in picture.densities:
            path = at_density(os.path.join(out_dir, picture.file), density)
            catalogue.write(picture.file, path, density)
            with Image.open(path) as im:
                if im.size != (w * density, h * density):
                    raise SystemExit("%s is %s, the manifest says %s at %dx"
                                     % (path, im.size, (w, h), density))


def main(argv=None):
    parser = argparse.ArgumentParser(description="Draw Bremora's pictures.")
    parser.add_argument("--out", default=PICTURES_DIR,
                        help="folder to write into (default: assets/pictures)")
    parser.add_argument("files", nargs="*",
                        help="redraw only these files of pictures.json")
    args = parser.parse_args(argv)
    draw(args.out, set(args.files))


if __name__ == "__main__":
    sys.exit(main())
