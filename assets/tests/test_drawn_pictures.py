# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The committed pictures are what the drawings make, byte for byte.

A changed drawing, writer or manifest entry fails here until the pictures
are redrawn and committed with it: the files compiled into the program are
always the ones the script makes.
"""

import os
import subprocess
import sys

import pytest

ASSETS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ASSETS_DIR)

from drawing.catalogue import Catalogue  # noqa: E402
from drawing.manifest import PICTURES_DIR, at_density, files_drawn, listed_pictures  # noqa: E402

SCRIPT = os.path.join(ASSETS_DIR, "draw_pictures.py")
FILES = files_drawn(listed_pictures())


def run_script(*args):
    return subprocess.run([sys.executable, "-B", SCRIPT, *args],
                          capture_output=True, text=True)


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()


def same_bytes(folder, name):
    return read(folder, name) == read(PICTURES_DIR, name)


@pytest.fixture(scope="session")
def redrawn(tmp_path_factory):
    """A folder holding every picture, drawn by the script as a user runs it."""
    out = tmp_path_factory.mktemp("pictures")
    done = run_script("--out", str(out))
    assert done.returncode == 0, done.stderr
    return str(out)


@pytest.mark.parametrize("name", FILES)
def test_committed_picture_is_redrawn_byte_for_byte(redrawn, name):
    assert same_bytes(redrawn, name), (
        "%s differs from its drawing: redraw it with "
        "/usr/bin/python3 assets/draw_pictures.py and commit it" % name)


def test_script_writes_only_the_listed_files(redrawn):
    assert sorted(os.listdir(redrawn)) == sorted(FILES)


def test_committed_folder_holds_the_listed_files_and_its_readme():
    assert sorted(os.listdir(PICTURES_DIR)) == sorted(FILES + ["README.md"])


# Named files are redrawn alone, whatever the manifest's order: a desktop
# icon needs no .ico drawn first.
@pytest.mark.parametrize("name, written", [
    ("icon-64.png", ["icon-64.png"]),
    ("icon.png", ["icon.png"]),
    ("form2_quadrillage.gif", ["form2_quadrillage.gif", "form2_quadrillage@2x.gif",
                               "form2_quadrillage@3x.gif"]),
])
def test_a_named_picture_is_redrawn_alone(tmp_path, name, written):
    done = run_script("--out", str(tmp_path), name)
    assert done.returncode == 0, done.stderr
    assert sorted(os.listdir(tmp_path)) == sorted(written)
    assert all(same_bytes(tmp_path, f) for f in written)


def test_an_unknown_name_is_refused(tmp_path):
    done = run_script("--out", str(tmp_path), "form3_inconnu.gif")
    assert done.returncode != 0
    assert "form3_inconnu.gif" in done.stderr
    assert os.listdir(tmp_path) == []


def test_drawings_in_any_density_order_are_the_same(tmp_path):
    """Each drawing takes its density as an argument: drawing the densest
    first, in one catalogue, changes none of the files."""
    catalogue = Catalogue()
    for name in ("form2_seringue.gif", "form1_seringue3.gif"):
        for density in (3, 1, 2):
            catalogue.write(name, at_density(str(tmp_path / name), density), density)
            assert same_bytes(tmp_path, at_density(name, density))
