// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Layout.h"

namespace bremora {

namespace {

ControlSpec row(ControlKind kind, std::string name, std::string caption, double left, double top,
                double width, double height) {
    ControlSpec layoutRow;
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

ControlSpec button(std::string name, std::string caption, double left, double top, double width,
                   double height) {
    ControlSpec layoutRow =
        row(ControlKind::CommandButton, std::move(name), std::move(caption), left, top, width, height);
    layoutRow.foreColor = ButtonText;
    return layoutRow;
}

ControlSpec label(std::string name, std::string caption, double left, double top, double width,
                  double height) {
    return row(ControlKind::Label, std::move(name), std::move(caption), left, top, width, height);
}

ControlSpec image(std::string name, double left, double top, double width, double height) {
    return row(ControlKind::Image, std::move(name), {}, left, top, width, height);
}

ControlSpec frame(std::string name, std::string caption, double left, double top, double width,
                  double height) {
    return row(ControlKind::Frame, std::move(name), std::move(caption), left, top, width, height);
}

ControlSpec shape(std::string name, double left, double top, double width, double height) {
    return row(ControlKind::Shape, std::move(name), {}, left, top, width, height);
}

ControlSpec timer(std::string name, int interval) {
    ControlSpec layoutRow = row(ControlKind::Timer, std::move(name), {}, 0, 0, 0, 0);
    layoutRow.enabled = false;
    layoutRow.interval = interval;
    return layoutRow;
}

} // namespace bremora
