# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The pictures of the program that the repository carries are what the tree
draws: the README's menu (docs/menu.png), every window at each screen scale
(docs/scale-<percent>-<window>.png) and the guide's menu
(guide/screens/menu.png), each taken again here the way its generator takes
it and compared pixel for pixel. A changed caption, colour or layout fails
here until `bash scripts/regenerate.sh` takes them again. The program draws
with its own bundled font, so the pictures do not depend on the machine's
fonts."""

import importlib.util
import os

import pytest
from PIL import Image

import scale_screenshots
from bremora_e2e import Program

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
DOCS = os.path.join(ROOT, "docs")


def assert_same_picture(shot, committed, program, name):
    """The shot and the committed picture, pixel for pixel; where they differ,
    the shot is kept beside the test's artifacts and the message says where."""
    expected = Image.open(committed).convert("RGB")
    shot = shot.convert("RGB")
    if shot.size == expected.size and shot.tobytes() == expected.tobytes():
        return
    kept = os.path.join(program.artifacts, "drawn-" + os.path.basename(committed))
    shot.save(kept)
    if shot.size != expected.size:
        where = f"it is {expected.size[0]} x {expected.size[1]}, the tree draws {shot.size[0]} x {shot.size[1]}"
    else:
        differing = [i for i, (a, b) in enumerate(zip(shot.getdata(), expected.getdata())) if a != b]
        xs = [i % shot.width for i in differing]
        ys = [i // shot.width for i in differing]
        where = (f"{len(differing)} pixels differ, from ({min(xs)}, {min(ys)}) to ({max(xs)}, {max(ys)})")
    pytest.fail(f"{os.path.relpath(committed, ROOT)} is not what the tree draws ({name}): {where}; the tree's "
                f"picture is {kept}. After a change that shows, run: bash scripts/regenerate.sh", pytrace=False)


@pytest.fixture
def start(request, screen):
    binary = request.config.getoption("--program")
    runs = []

    def starter(scale):
        program = Program(binary, env={"QT_SCALE_FACTOR": str(scale)})
        runs.append(program)
        return program

    yield starter
    for program in runs:
        program.stop()


def test_the_readmes_menu(start):
    program = start(1)
    menu = program.window("Bremora")
    assert_same_picture(program.settled_screenshot("readme-menu", menu), os.path.join(DOCS, "menu.png"), program,
                        "the menu")


@pytest.mark.parametrize("scale", scale_screenshots.SCALES,
                         ids=["%d" % round(s * 100) for s in scale_screenshots.SCALES])
def test_every_window_at_each_screen_scale(start, scale):
    """As tests/e2e/scale_screenshots.py takes them: the menu, document 1
    with its serum bank open, document 2 at the end of a two-injection run."""
    name = f"scale-{round(scale * 100)}"
    program = start(scale)
    menu = program.window("Bremora")
    assert_same_picture(program.settled_screenshot(name + "-menu", menu), os.path.join(DOCS, name + "-menu.png"),
                        program, "the menu")

    scale_screenshots.click(program, menu, scale, scale_screenshots.COMMAND1)
    document = program.window(scale_screenshots.DOCUMENT1)
    scale_screenshots.click(program, document, scale, scale_screenshots.CMDSERUM)
    assert_same_picture(program.settled_screenshot(name + "-document1", document),
                        os.path.join(DOCS, name + "-document1.png"), program, "document 1")
    program.key(document, "Escape")
    program.window_gone(scale_screenshots.DOCUMENT1)

    scale_screenshots.click(program, menu, scale, scale_screenshots.COMMAND2)
    document = program.window(scale_screenshots.DOCUMENT2)
    for button in ("mode", ">>", ">>", "go"):
        scale_screenshots.click(program, document, scale, scale_screenshots.DOC2[button])
    shot = program.screenshot_when(name + "-document2", document, lambda s: scale_screenshots.finished(s, scale), 60)
    assert scale_screenshots.finished(shot, scale), "the run did not finish"
    assert_same_picture(program.settled_screenshot(name + "-document2", document),
                        os.path.join(DOCS, name + "-document2.png"), program, "document 2")


def guide_screenshots():
    """The guide's own screenshot module, which takes its pictures."""
    path = os.path.join(ROOT, "guide", "screenshots.py")
    found = importlib.util.spec_from_file_location("guide_screenshots", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def test_the_guides_menu(start, tmp_path):
    guide = guide_screenshots()
    program = start(guide.SCALE)
    menu = program.window(guide.MENU)
    program.settled_screenshot("guide-menu", menu)
    guide.Shooter(None, str(tmp_path)).keep(program, menu, "menu")
    assert_same_picture(Image.open(tmp_path / "menu.png"), os.path.join(ROOT, "guide", "screens", "menu.png"),
                        program, "the guide's menu")
