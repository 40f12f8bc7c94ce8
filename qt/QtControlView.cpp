// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtControlView.h"

#include "Control.h"
#include "QtGeometry.h"

#include <QWidget>

namespace bremora {

void QtControlView::refreshNow() {
    if (QWidget* w = widget())
        w->repaint();
}

void QtControlView::propertyChanged(PropertyId id) {
    switch (id) {
    case PropertyId::Visible:
        applyVisible();
        break;
    case PropertyId::Left:
    case PropertyId::Top:
    case PropertyId::Width:
    case PropertyId::Height:
        applyGeometry();
        break;
    default:
        if (QWidget* w = widget())
            w->update();
        break;
    }
}

void QtControlView::applyGeometry() {
    if (QWidget* w = widget())
        w->setGeometry(
            pixelRect(control_.Left.get(), control_.Top.get(), control_.Width.get(), control_.Height.get()));
}

void QtControlView::applyVisible() {
    if (QWidget* w = widget())
        w->setVisible(control_.Visible);
}

} // namespace bremora
