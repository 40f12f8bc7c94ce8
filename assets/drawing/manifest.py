# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the manifest, assets/pictures.json, asks to be drawn."""

import json
import os
from collections import namedtuple

ASSETS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MANIFEST = os.path.join(ASSETS_DIR, "pictures.json")
PICTURES_DIR = os.path.join(ASSETS_DIR, "pictures")

# One file of the manifest: its name, its size in picture pixels, and the
# densities (screen pixels per picture pixel) it is drawn at.
ListedPicture = namedtuple("ListedPicture", "file size densities")


def listed_pictures(manifest_path=MANIFEST):
    """The program's pictures, then the desktop icons, in the manifest's order."""
    with open(manifest_path, encoding="utf-8") as f:
        manifest = json.load(f)
    listed = [ListedPicture(p["file"], (p["width"], p["height"]),
                            p.get("densities", [1]))
              for p in manifest["pictures"]]
    listed += [ListedPicture(p["file"], (p["size"], p["size"]), [1])
               for p in manifest["desktopIcons"]]
    return listed


def at_density(path, density):
    """The file of a picture drawn at a density: "grid.gif", "grid@2x.gif"."""
    if density == 1:
        return path
    stem, ext = os.path.splitext(path)
    return "%s@%dx%s" % (stem, density, ext)


def files_drawn(listed):
    """Every file name the listed pictures give, each density its own file."""
    return [at_density(p.file, d) for p in listed for d in p.densities]
