// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtControlView.h"

#include "Control.h"
#include "QtFonts.h"
#include "QtFormWindow.h"
#include "QtUnits.h"

#include <QWidget>

namespace bremora {

// Applies the change to the widget first, then only flags the window's spoken text as stale; the
// screen reader's names are refreshed later, when the window's updateSpoken runs.
void QtControlView::changed(PropertyId id) {
    apply(id);
    window_.markSpokenStale();
}

// repaint() paints at once, unlike update(), so the change shows while the handler is still
// running; a view without a widget does nothing.
void QtControlView::refresh() {
    if (QWidget* w = widget())
        w->repaint();
}

void QtControlView::apply(PropertyId id) {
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
    // Any other property only schedules a repaint, which Qt may merge with others.
    default:
        if (QWidget* w = widget())
            w->update();
        break;
    }
}

void QtControlView::rescale() {
    QWidget* w = widget();
    if (!w)
        return;
    // The font is rebuilt at the new magnification before the box is measured again, so a caption
    // is measured in the new size.
    w->setFont(qtFont(control_.layoutRow().fontUsed(), magnification()));
    // Through apply, so that a label sized to its caption measures it again.
    apply(PropertyId::Left);
    w->update();
}

void QtControlView::prepareWidget(QWidget& widget, Clicks clicks) {
    widget.setObjectName(QString::fromStdString(control_.displayName()));
    widget.setFont(qtFont(control_.layoutRow().fontUsed(), magnification()));
    if (clicks == Clicks::FallThrough)
        widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    applyGeometry();
    applyVisible();
}

void QtControlView::applyGeometry() {
    if (QWidget* w = widget())
        w->setGeometry(pixelRect(control_.Left.get(), control_.Top.get(), control_.Width.get(),
                                 control_.Height.get(), magnification()));
}

void QtControlView::applyVisible() {
    if (QWidget* w = widget())
        w->setVisible(control_.Visible);
}

QtToolkit& QtControlView::toolkit() const {
    return window_.toolkit();
}

// Asked of the window, which asks the toolkit, so every view uses the same value.
double QtControlView::magnification() const {
    return window_.magnification();
}

} // namespace bremora
