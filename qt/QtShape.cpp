// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtShape.h"

#include "Control.h"
#include "QtGeometry.h"

#include <QPainter>

namespace bremora {

QtShape::QtShape(Control& control, QtToolkit& toolkit, QWidget* parent)
    : QWidget(parent), QtControlView(control, toolkit) {
    setObjectName(QString::fromStdString(control.displayName()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    applyGeometry();
    applyVisible();
}

void QtShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const ControlSpec& layoutRow = control().layoutRow();
    if (layoutRow.shapeFilled)
        painter.fillRect(rect(), qtColour(control().BackColor));
    if (layoutRow.borderShown)
        outline(painter, rect(), qtColour(layoutRow.borderColor));
}

} // namespace bremora
