# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which drawing writes each file the manifest lists, and on what colour."""

from .grid import draw_grid
from .icon import DESKTOP_SIZES, icon_pictures
from .lab_syringe import draw_lab_syringe
from .markers import MARKER_BLUE, MARKER_RED, draw_marker
from .mice import draw_mouse_alive, draw_mouse_dead
from .photograph import Photographs
from .tube import draw_tube
from .writers import as_in_ico, write_gif, write_ico, write_jpeg, write_png

# Colours of the windows the pictures are shown on: a GIF's soft edges are
# blended against it.
PALE_YELLOW = (255, 255, 192)   # document 2 window
LIGHT_GREY = (224, 224, 224)    # document 1 frames
WHITE = (255, 255, 255)         # result frame of document 1

# Liquid colour of each Index of document 1 (4 reuses the pictures of 0).
LIQUIDS = {
    0: (0xC6, 0xC6, 0xC6),  # light grey
    1: (0x00, 0xBD, 0xBD),  # turquoise
    2: (0xBD, 0x73, 0x00),  # ochre orange-brown
    3: (0x21, 0x39, 0x9C),  # dark blue
    5: (0x8C, 0x9C, 0x21),  # olive green
    6: (0xAD, 0x10, 0x10),  # dark red
    7: (0x84, 0x21, 0x9C),  # purple
}


class Catalogue:
    """Each picture file with the function that writes it at a density.

    A drawing several files share (the icon at every size, the syringe
    without its liquid, the densest micrograph) is made once, when the first
    of them is written.
    """

    def __init__(self):
        self._icons = None
        self._photographs = Photographs()
        self._syringes = {}
        self.writers = self._make_writers()

    def files(self):
        return set(self.writers)

    def write(self, name, path, density):
        self.writers[name](path, density)

    def _icon(self, size):
        if self._icons is None:
            self._icons = icon_pictures()
        return self._icons[size]

    def _lab_syringe(self, path, colour, density):
        if density not in self._syringes:
            self._syringes[density] = draw_lab_syringe(density)
        drawn, liquid = self._syringes[density]
        write_gif(path, drawn, LIGHT_GREY, exact_colours=[(liquid, colour)])

    def _make_writers(self):
        writers = {
            "icon.ico": lambda path, density: write_ico(path, self._icon(32)),
            # The desktop's 32-pixel icon is the .ico's own picture.
            "icon.png": lambda path, density: write_png(path, as_in_ico(self._icon(32))),
            "photograph.jpg": lambda path, density: write_jpeg(
                path, self._photographs.at(density)),
            "form2_seringue.gif": lambda path, density: write_gif(
                path, draw_marker("1", MARKER_BLUE, density), PALE_YELLOW),
            "form2_seringue2.gif": lambda path, density: write_gif(
                path, draw_marker("2", MARKER_RED, density), PALE_YELLOW),
            "form2_quadrillage.gif": lambda path, density: write_gif(
                path, draw_grid(density), PALE_YELLOW),
            "form1_imgdepart.gif": lambda path, density: write_gif(
                path, draw_mouse_alive(density), WHITE),
            "form1_imgdead.gif": lambda path, density: write_gif(
                path, draw_mouse_dead(density), WHITE),
        }
        for size in DESKTOP_SIZES:
            if size != 32:
                writers["icon-%d.png" % size] = (
                    lambda path, density, size=size: write_png(path, self._icon(size)))
        for index, colour in sorted(LIQUIDS.items()):
            writers["form1_seringue%d.gif" % index] = (
                lambda path, density, colour=colour: self._lab_syringe(
                    path, colour, density))
            writers["form1_tube%d.gif" % index] = (
                lambda path, density, colour=colour: write_gif(
                    path, draw_tube(colour, density), LIGHT_GREY))
        return writers
