// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"
#include "ControlArray.h"
#include "Form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace bremora::testing {

// What one control of a freshly loaded window has, written as the window's
// layout table gives it. A field left out is what a row that states nothing
// has: visible, enabled, no tab stop, no picture, the default font, left
// aligned, opaque, and the system's colours.
struct ExpectedRow {
    const char* name = "";
    std::optional<std::int16_t> index{}; // set for an element of a control array
    const char* in = "";                 // the frame that holds it; "" for the window
    ControlKind kind = ControlKind::Label;
    const char* caption = "";                        // nullptr: the program's own text, one line
    double left = 0, top = 0, width = 0, height = 0; // twips, from the container
    int tab = -1;                                    // -1: takes no tab index
    bool visible = true;
    bool enabled = true;
    // Unset: none stated. A button then has the button face; for the others
    // (transparent labels, pictures) the colour is never seen.
    std::optional<Colour> back{};
    // Unset: the system's text colour (button text on a button).
    std::optional<Colour> fore{};
    Font font{};
    bool transparent = false; // label BackStyle 0
    bool centred = false;     // Alignment 2
    bool autoSize = false;
    bool paintedFace = false; // button Style 1: its face in its BackColor
    bool filled = false;      // shape BackStyle 1
    bool outlined = true;     // shape BorderStyle other than 0
    int interval = 0;         // timer, milliseconds
    // The picture it holds at load, in pixels; 0 × 0 for none.
    int pictureWidth = 0, pictureHeight = 0;

    std::string testName() const {
        return index ? std::string(name) + "_" + std::to_string(*index) : std::string(name);
    }
    friend void PrintTo(const ExpectedRow& row, std::ostream* out) { *out << row.testName(); }
};

inline Control& controlOf(const Form& form, const ExpectedRow& row) {
    return row.index ? form.array(row.name).Item(*row.index) : form.control(row.name);
}

// Compares every property of the control that the row gives, so that a
// failure names the control and the property.
inline void expectLaidOut(const Form& form, const ExpectedRow& row) {
    const Control& c = controlOf(form, row);
    const LayoutRow& built = c.layoutRow();
    EXPECT_EQ(c.kind(), row.kind);
    EXPECT_EQ(c.container() ? c.container()->name() : std::string(), row.in) << "container";
    if (row.caption) {
        EXPECT_EQ(c.Caption.get(), row.caption);
    } else {
        EXPECT_FALSE(c.Caption.get().empty()) << "Caption";
        EXPECT_EQ(c.Caption.get().find('\n'), std::string::npos) << "Caption";
    }
    EXPECT_EQ(c.Left.get(), row.left) << "Left";
    EXPECT_EQ(c.Top.get(), row.top) << "Top";
    EXPECT_EQ(c.Width.get(), row.width) << "Width";
    EXPECT_EQ(c.Height.get(), row.height) << "Height";
    EXPECT_EQ(built.tabIndex, row.tab) << "TabIndex";
    EXPECT_EQ(c.Visible.get(), row.visible) << "Visible";
    EXPECT_EQ(c.Enabled.get(), row.enabled) << "Enabled";

    if (row.back) {
        EXPECT_EQ(c.BackColor.get(), *row.back) << "BackColor";
    } else if (row.kind == ControlKind::CommandButton) {
        EXPECT_EQ(c.BackColor.get(), ButtonFace) << "BackColor";
    }
    if (row.kind == ControlKind::CommandButton || row.kind == ControlKind::Label ||
        row.kind == ControlKind::Frame) {
        const Colour text = row.kind == ControlKind::CommandButton ? ButtonText : WindowText;
        EXPECT_EQ(built.foreColor, row.fore.value_or(text)) << "ForeColor";
        EXPECT_EQ(built.fontUsed().points, row.font.points) << "font size";
        EXPECT_EQ(built.fontUsed().bold, row.font.bold) << "bold";
        EXPECT_EQ(built.fontUsed().italic, row.font.italic) << "italic";
    }
    if (row.kind == ControlKind::Label) {
        EXPECT_EQ(built.backTransparent, row.transparent) << "BackStyle";
        EXPECT_EQ(built.alignment == Alignment::Center, row.centred) << "Alignment";
        EXPECT_EQ(built.sizedToCaption, row.autoSize) << "AutoSize";
    }
    if (row.kind == ControlKind::CommandButton) {
        EXPECT_EQ(built.hasPaintedFace, row.paintedFace) << "painted face";
    }
    if (row.kind == ControlKind::Shape) {
        EXPECT_EQ(built.shapeFilled, row.filled) << "BackStyle";
        EXPECT_EQ(built.borderShown, row.outlined) << "BorderStyle";
    }
    if (row.kind == ControlKind::Timer) {
        EXPECT_EQ(built.interval, row.interval) << "Interval";
    }

    const PictureRef& picture = c.Picture.get();
    if (row.pictureWidth == 0) {
        EXPECT_EQ(picture, nullptr) << "holds a picture";
    } else if (picture == nullptr) {
        ADD_FAILURE() << "holds no picture";
    } else {
        EXPECT_EQ(picture->width, row.pictureWidth) << "picture width";
        EXPECT_EQ(picture->height, row.pictureHeight) << "picture height";
    }
}

} // namespace bremora::testing
