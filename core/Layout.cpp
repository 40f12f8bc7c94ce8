// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layout.h"

namespace bremora {

namespace {

// Fills only the fields every kind shares; everything else keeps LayoutRow's defaults (visible,
// enabled, WindowText, the default font) for the chained setters to change.
LayoutRow row(ControlKind kind, std::string name, std::string caption, double left, double top, double width,
              double height) {
    LayoutRow layoutRow;
    layoutRow.kind = kind;
    layoutRow.name = std::move(name);
    layoutRow.caption = std::move(caption);
    layoutRow.left = left;
    layoutRow.top = top;
    layoutRow.width = width;
    layoutRow.height = height;
    return layoutRow;
}

} // namespace

LayoutRow button(std::string name, std::string caption, double left, double top, double width,
                 double height) {
    LayoutRow layoutRow =
        row(ControlKind::CommandButton, std::move(name), std::move(caption), left, top, width, height);
    // A button's text defaults to ButtonText rather than the row default WindowText.
    layoutRow.foreColor = ButtonText;
    return layoutRow;
}

LayoutRow label(std::string name, std::string caption, double left, double top, double width, double height) {
    return row(ControlKind::Label, std::move(name), std::move(caption), left, top, width, height);
}

LayoutRow image(std::string name, double left, double top, double width, double height) {
    // An image takes no caption, so the row's caption stays empty.
    return row(ControlKind::Image, std::move(name), {}, left, top, width, height);
}

LayoutRow frame(std::string name, std::string caption, double left, double top, double width, double height) {
    return row(ControlKind::Frame, std::move(name), std::move(caption), left, top, width, height);
}

LayoutRow shape(std::string name, double left, double top, double width, double height) {
    return row(ControlKind::Shape, std::move(name), {}, left, top, width, height);
}

LayoutRow timer(std::string name, int interval) {
    // A timer is never placed, so its box is all zeros.
    LayoutRow layoutRow = row(ControlKind::Timer, std::move(name), {}, 0, 0, 0, 0);
    // It starts disabled, and on load the toolkit schedules only an enabled timer, so a handler
    // must turn it on. The interval is in the clock's milliseconds, and 0 never ticks.
    layoutRow.enabled = false;
    layoutRow.interval = interval;
    return layoutRow;
}

} // namespace bremora
