# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The lines met along a run of pixels of a screenshot, for the page's and
the program's tests alike (tests/qt/LineCrossings.h is the widgets' twin).

A run is a list of darkness values, 0 the background and 1 the line's
colour. A line's width is the sum of how dark each of its pixels is: a
ruler's reading even where the line covers a pixel only in part."""

from collections import namedtuple

# width: as a ruler reads it; before, after: how many pixels on each side of
# the line's core (its fully dark pixels) it covers only in part.
Crossing = namedtuple("Crossing", "width before after")

# Lighter than this is background: the anti-aliasing's faintest fringe.
FAINT = 0.05
# At least this dark is the line's own colour.
SOLID = 0.95


def crossings(darkness):
    """Every line met along the run, in order."""
    lines, i = [], 0
    while i < len(darkness):
        if darkness[i] < FAINT:
            i += 1
            continue
        end = i
        while end < len(darkness) and darkness[end] >= FAINT:
            end += 1
        core = [k for k in range(i, end) if darkness[k] >= SOLID]
        if not core:  # a line narrower than two pixels may have no full one
            core = [max(range(i, end), key=lambda k: darkness[k])]
        lines.append(Crossing(sum(darkness[i:end]), core[0] - i, end - 1 - core[-1]))
        i = end
    return lines


def line_widths(darkness):
    """The width of each line met along the run."""
    return [line.width for line in crossings(darkness)]
