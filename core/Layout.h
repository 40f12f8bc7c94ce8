// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bremora {

enum class ControlKind { CommandButton, Label, Image, Frame, Shape, Timer };

enum class Alignment { Left = 0, Right = 1, Center = 2 };

// The point size of the window system's default dialog font, "MS Sans Serif"
// 8.25 pt: the font of every control that has none of its own.
constexpr double DefaultFontPoints = 8.25;

// "MS Sans Serif" at its point size; each toolkit draws it in the bundled
// font (Liberation Sans).
struct Font {
    double points = DefaultFontPoints;
    bool bold = false;
    bool italic = false;
};

// One row of a window's layout table: a control with the properties it has each
// time its window is loaded. Rows are chained setters so that a table reads like
// the layout it copies:
//   button("cmdGO", "Commencer", 6435, 6480, 3285, 1020).tab(2).back(0x0080FF80).font(18, bold)
//
// Names: a control keeps the name its window gave it ("cmdGO", "Shape1",
// "quadrillage"), because the handlers and the tests find it by that name and
// a teacher who knows the lesson recognises it; the handlers' API keeps the
// window's property names in PascalCase (Left, Caption, Visible). Everything
// the project adds around them is in the usual C++ convention: types in
// PascalCase, functions and variables in camelCase.
struct LayoutRow {
    ControlKind kind = ControlKind::Label;
    std::string name;
    std::optional<std::int16_t> index; // set for an element of a control array
    std::string container;             // the frame's name; empty for the window itself
    std::string caption;
    double left = 0, top = 0, width = 0, height = 0; // twips
    bool visible = true;
    bool enabled = true;
    std::optional<Colour> backColor; // unset: the kind's default
    Colour foreColor = WindowText;
    std::string picture; // catalogue file name, or empty
    // A label whose BackStyle is transparent (0): what lies behind shows
    // through around its text; otherwise (1, opaque) its BackColor fills its box.
    bool backTransparent = false;
    // A shape whose BackStyle is opaque (1): its BackColor fills it inside its
    // outline; otherwise (0, transparent) only the outline is drawn.
    bool shapeFilled = false;
    Alignment alignment = Alignment::Left;
    bool sizedToCaption = false; // label AutoSize: the box follows the caption's size
    // A button with a painted face: its face in its BackColor (its Style
    // property set to 1 in the window's design); a standard button (Style 0)
    // has the system's button face.
    bool hasPaintedFace = false;
    int tabIndex = -1;
    int interval = 0;
    Colour borderColor = Black;
    // A shape's outline: drawn unless its BorderStyle is 0 (none).
    bool borderShown = true;
    // Layout only: where each blank-separated word of the caption is centred, in
    // twips from the label's left edge, for a caption that must line up with a
    // picture whatever the font's widths. Empty: the caption is drawn as text.
    std::vector<double> wordCentres;

    LayoutRow& at(std::int16_t i) {
        index = i;
        return *this;
    }
    LayoutRow& in(std::string frame) {
        container = std::move(frame);
        return *this;
    }
    LayoutRow& tab(int i) {
        tabIndex = i;
        return *this;
    }
    LayoutRow& hidden() {
        visible = false;
        return *this;
    }
    LayoutRow& back(Colour c) {
        backColor = c;
        return *this;
    }
    LayoutRow& fore(Colour c) {
        foreColor = c;
        return *this;
    }
    LayoutRow& font(double points, bool bold = false, bool italic = false) {
        font_ = {points, bold, italic};
        return *this;
    }
    LayoutRow& transparent() {
        backTransparent = true;
        return *this;
    }
    LayoutRow& centred() {
        alignment = Alignment::Center;
        return *this;
    }
    LayoutRow& autoSize() {
        sizedToCaption = true;
        return *this;
    }
    LayoutRow& paintedFace() {
        hasPaintedFace = true;
        return *this;
    }
    LayoutRow& filled() {
        shapeFilled = true;
        return *this;
    }
    LayoutRow& border(Colour c) {
        borderColor = c;
        return *this;
    }
    LayoutRow& noBorder() {
        borderShown = false;
        return *this;
    }
    LayoutRow& picturing(std::string file) {
        picture = std::move(file);
        return *this;
    }
    LayoutRow& wordsCentredAt(std::vector<double> centres) {
        wordCentres = std::move(centres);
        return *this;
    }

    // The font actually used: the row's own, or the default (DefaultFontPoints).
    const Font& fontUsed() const { return font_; }

  private:
    Font font_;
};

constexpr bool bold = true;
constexpr bool italic = true;

LayoutRow button(std::string name, std::string caption, double left, double top, double width, double height);
LayoutRow label(std::string name, std::string caption, double left, double top, double width, double height);
LayoutRow image(std::string name, double left, double top, double width, double height);
LayoutRow frame(std::string name, std::string caption, double left, double top, double width, double height);
LayoutRow shape(std::string name, double left, double top, double width, double height);
LayoutRow timer(std::string name, int interval);

// A window's frame, under the window system's codes for it.
enum class BorderStyle {
    // No title bar, border or close box: the window cannot be moved or closed
    // by the user (the menu window, which has its own "X").
    None = 0,
    // A title bar with the caption and a close box, no minimise or maximise
    // box, not resizable (the documents).
    FixedDialog = 3,
};

// A window's own properties and its control table. Within one container the rows
// run from front to back; the toolkit puts buttons and frames above the rest.
struct FormLayout {
    std::string name;
    std::string caption;
    BorderStyle border = BorderStyle::FixedDialog;
    // The program's main window: closing it ends the program, and it has no
    // way out by Esc. The one shown first.
    bool mainWindow = false;
    double clientWidth = 0; // twips
    double clientHeight = 0;
    Colour backColor = ButtonFace;
    std::string icon = "icon.ico";
    std::vector<LayoutRow> controls;
};

} // namespace bremora
