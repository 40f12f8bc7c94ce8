// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CaptionPlacement.h"
#include "MagnifyKeys.h"
#include "Scale.h"

#include <string>
#include <vector>

namespace bremora::dom {

// The calls into the page's script (web/page/, joined by main.js). Windows and controls are named by ids the
// program hands out; positions and sizes are in CSS pixels at the page's scale.
//
// The enums and the constants of `page` below are also the page script's:
// make_page.py copies them into it under the same names, so a value changed
// here changes on both sides.

// Where a key lies, for the magnify keys: the core's places, by value.
using KeyPlace = bremora::KeyPlace;

namespace page {
// What the page draws around a document's client area, at scale 1.
constexpr int TitleBarHeight = 26;
constexpr int WindowBorder = 1;
// Free space kept round the fitted windows, and the strip of the zoom buttons.
constexpr int FitMargin = 8;
constexpr int StripThickness = 48;
// The pupil's magnification, the core's own limits and step.
constexpr int MagnifyStepPercent = bremora::MagnifyStepPercent;
constexpr int MagnifyFitPercent = bremora::MagnifyFitPercent;
constexpr int MagnifyMostPercent = bremora::MagnifyMostPercent;
} // namespace page

std::string numberFormat(); // "<decimal separator>\n<group separator>"

void openWindow(int form, const std::string& name, const std::string& title, bool main, int width, int height,
                const std::string& background, const std::string& icon);
void showWindow(int form, bool modal);
void closeWindow(int form);
// Gives the keyboard to the control the program chose to take it first.
void focusFirst(int form, int control);

// The page's viewport in CSS pixels, and the browser's own zoom (1 at 100 %),
// which enlarges every CSS pixel on the screen.
struct Viewport {
    double width;
    double height;
    double browserZoom;
};
Viewport viewport();
// The scale every window is drawn at, the width of its lines in CSS pixels
// (whole screen pixels at the browser's 100 %), whether the zoom buttons go
// under the windows rather than beside them, and the pupil's magnification.
void setScale(double scale, double lineWidth, bool stripBelow, int magnifyPercent);
// A scale the pupil may reach next: its pictures are drawn ahead, in the
// background, so that the step finds them ready.
void prepareScale(double scale);
void setWindowSize(int form, int width, int height);

enum class Kind { Button = 0, Label = 1, Image = 2, Frame = 3, Shape = 4 };
// What a screen reader is told a control is; Hidden: read with another one.
enum class Role { Button = 0, Text = 1, Picture = 2, Chart = 3, Group = 4, Hidden = 5 };
struct ControlElement {
    int id;
    int form;
    int parent; // 0: the window's client area
    Kind kind;
    std::string name;
    int index; // -1 outside a control array
    int z;
    int tab; // its place in its window's tab cycle, from 0; -1: not in it
    std::string font;
};
void addControl(const ControlElement& element);
void setBox(int id, int x, int y, int width, int height);
// A frame's caption, sitting in the gap of its border where the program put it.
void setFrameCaption(int id, const std::string& text, const FrameCaption& place, int textWidth);
// A button's or a label's caption, in the lines the program broke it into,
// each at its place in the control, `lineHeight` pixels high.
void setLines(int id, const std::vector<CaptionLine>& lines, int lineHeight);
// A new font after a change of scale; a frame's caption is drawn again.
void setFont(int id, const std::string& font);
void setVisible(int id, bool visible);
// `focusMark`: a button's focus mark where the user asked for more contrast.
void setColours(int id, const std::string& back, const std::string& fore, const std::string& midLight,
                const std::string& border, const std::string& focusMark = "");
void setPicture(int id, const std::string& file);
void setSpoken(int id, Role role, const std::string& name, const std::string& description);
void announce(const std::string& text);
// The control is a stop of the keyboard after its window's buttons, read a point at a time.
void setReadingStop(int id);

// Text measured in the page's font, as its captions are drawn: the width of a
// text in CSS pixels, and the whole-pixel height of a line.
double textWidth(const std::string& font, const std::string& text);
int lineHeight(const std::string& font);
// The page's measure of text in `font`, as the caption rules take it; `font`
// must outlive it.
TextMeasure measureIn(const std::string& font);

// Work done ahead, while the pupil reads the menu, so that a window opens
// sooner: a caption measured in its font, a picture decoded.
void prepareCaption(const std::string& font, const std::string& text);
void preparePicture(const std::string& file);

void startTimer(int id, int interval);
void stopTimer(int id);

void end();
void fatal(const std::string& report);

} // namespace bremora::dom
