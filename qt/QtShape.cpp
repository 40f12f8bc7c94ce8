// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtShape.h"

#include "Control.h"
#include "QtPaint.h"

#include <QPainter>

namespace bremora {

QtShape::QtShape(Control& control, QtFormWindow& window, QWidget* parent)
    : QWidget(parent), QtControlView(control, window) {
    prepareWidget(*this, Clicks::FallThrough);
}

void QtShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const LayoutRow& layoutRow = control().layoutRow();
    // The fill is painted first so that the outline drawn after it stays on top; both cover the
    // widget's whole rect().
    if (layoutRow.shapeFilled)
        painter.fillRect(rect(), qtColour(control().BackColor));
    // The outline takes its colour from the layout row, while the fill takes its colour from the
    // control's BackColor.
    if (layoutRow.borderShown)
        outline(painter, rect(), qtColour(layoutRow.borderColor), magnification());
}

} // namespace bremora
