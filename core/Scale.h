// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bremora {

// How large the windows are drawn on a screen of any size: one common scale for
// every window, chosen so that the largest window fits, then magnified by the
// pupil in steps. Sizes are in the screen's own pixels (CSS pixels in a page).

struct ScreenSize {
    double width = 0;
    double height = 0;
};

// Where the screen keeps the strip of its zoom buttons: beside the windows
// (right) on a screen wider than the window, under them on a taller one.
enum class StripSide { Right, Bottom };

constexpr double FitStep = 0.25;

struct Fit {
    double scale = 1.0;
    StripSide strip = StripSide::Right;
};

// The largest scale at which `window` (its size at scale 1, frame included)
// fits in `screen` with `margin` free on every side, beside a strip
// `stripThickness` wide kept free for the zoom buttons on whichever side
// leaves the window larger. From scale 1 up, whole quarters: the drawings
// made for 1 and 2 screen pixels a picture pixel resample evenly at quarter
// ratios, and unevenly in between. Below 1 a line is one screen pixel at any
// scale, so a small screen (a phone) gets the exact fit, down to hundredths,
// and the largest text that fits. A screen too small for anything gives a
// tiny positive scale rather than zero, so that a later resize still works.
Fit fitWindow(ScreenSize window, ScreenSize screen, double margin, double stripThickness);

// Magnification in whole percent of the fitted size, moved by whole steps
// between a least and the most; Reset goes back to the fitted size. The
// desktop lets a pupil reduce below it; the page, whose fit already takes the
// whole viewport, does not. A pinch moves one step each time the fingers'
// spread grows by the step's ratio, and one back each time it shrinks by it.
enum class Magnify { In, Out, Reset };
// The page's script gets these four through web/Dom.h: its builder
// (web/page_constants.py) reads each as written, so each stays a plain whole
// number; an expression stops the page's build.
constexpr int MagnifyStepPercent = 25;
constexpr int MagnifyFitPercent = 100;
constexpr int MagnifyLeastPercent = 50;
constexpr int MagnifyMostPercent = 300;
int magnified(int percent, Magnify key, int leastPercent, int mostPercent);
// The desktop's step, where the largest window must fit the screen: In goes
// no further than `screenMostPercent` (largestFittingPercent), yet never takes
// down a magnification already past it, since the screen may have shrunk
// since the pupil chose it; Out and Reset are as anywhere.
int magnifiedOnScreen(int percent, Magnify key, int screenMostPercent);

// The scale a magnification draws at over a fitted scale: from one screen
// pixel a picture pixel up, whole quarters of a screen pixel, nearest to the
// exact product, so that the pictures' lines stay of one width at every step;
// each step at least a quarter above the one before, so that no step is lost.
// Below one screen pixel a line is one pixel at any scale: there the exact
// product stands.
double magnifiedScale(double fitted, int percent);

// The width of a drawn line (a border, a bevel) at a scale: whole pixels, never
// less than one, so that every line of a window has the same width.
int lineWidthAt(double scale);

// The largest magnification, a step of `MagnifyStepPercent` from `leastPercent`
// up to `mostPercent`, at which a window whose client area is `client` at
// 100 % (pixels before rounding: twips / 15), with a frame that adds `frame` whatever the
// magnification, fits in `area`; `leastPercent` where none fits.
int largestFittingPercent(ScreenSize client, ScreenSize frame, ScreenSize area, int leastPercent,
                          int mostPercent);

} // namespace bremora
