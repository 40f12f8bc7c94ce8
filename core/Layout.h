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

// "MS Sans Serif" at its point size; the Qt backend maps it to the bundled font.
struct Font {
    double points = 8.25;
    bool bold = false;
    bool italic = false;
};

// One row of a window's layout table: a control with the properties it has each
// time its window is loaded. Rows are chained setters so that a table reads like
// the layout it copies:
//   button("cmdGO", "Commencer", 6435, 6480, 3285, 1020).tab(2).back(0x0080FF80).font(18, bold)
struct ControlSpec {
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
    std::string picture;      // catalogue file name, or empty
    bool transparent = false; // label BackStyle 0
    bool shapeFilled = false; // shape BackStyle 1
    Alignment alignment = Alignment::Left;
    bool autoSize = false;
    bool graphical = false; // button Style 1: face painted in BackColor
    int tabIndex = -1;
    int interval = 0;
    Colour borderColor = 0x00000000;
    bool borderShown = true; // shape BorderStyle: 0 hides the outline
    // Layout only: where each blank-separated word of the caption is centred, in
    // twips from the label's left edge, for a caption that must line up with a
    // picture whatever the font's widths. Empty: the caption is drawn as text.
    std::vector<double> wordCentres;

    ControlSpec& at(std::int16_t i) {
        index = i;
        return *this;
    }
    ControlSpec& in(std::string frame) {
        container = std::move(frame);
        return *this;
    }
    ControlSpec& tab(int i) {
        tabIndex = i;
        return *this;
    }
    ControlSpec& hidden() {
        visible = false;
        return *this;
    }
    ControlSpec& back(Colour c) {
        backColor = c;
        return *this;
    }
    ControlSpec& fore(Colour c) {
        foreColor = c;
        return *this;
    }
    ControlSpec& font(double points, bool bold = false, bool italic = false) {
        font_ = {points, bold, italic};
        return *this;
    }
    ControlSpec& clear() {
        transparent = true;
        return *this;
    }
    ControlSpec& centred() {
        alignment = Alignment::Center;
        return *this;
    }
    ControlSpec& sized() {
        autoSize = true;
        return *this;
    }
    ControlSpec& graphic() {
        graphical = true;
        return *this;
    }
    ControlSpec& filled() {
        shapeFilled = true;
        return *this;
    }
    ControlSpec& border(Colour c) {
        borderColor = c;
        return *this;
    }
    ControlSpec& noBorder() {
        borderShown = false;
        return *this;
    }
    ControlSpec& picturing(std::string file) {
        picture = std::move(file);
        return *this;
    }
    ControlSpec& wordsCentredAt(std::vector<double> centres) {
        wordCentres = std::move(centres);
        return *this;
    }

    // The font actually used: the row's own, or the default 8.25 pt.
    const Font& fontUsed() const { return font_; }

  private:
    Font font_;
};

constexpr bool bold = true;
constexpr bool italic = true;

ControlSpec button(std::string name, std::string caption, double left, double top, double width,
                   double height);
ControlSpec label(std::string name, std::string caption, double left, double top, double width,
                  double height);
ControlSpec image(std::string name, double left, double top, double width, double height);
ControlSpec frame(std::string name, std::string caption, double left, double top, double width,
                  double height);
ControlSpec shape(std::string name, double left, double top, double width, double height);
ControlSpec timer(std::string name, int interval);

enum class BorderStyle { None = 0, FixedDialog = 3 };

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
    std::vector<ControlSpec> controls;
};

} // namespace bremora
