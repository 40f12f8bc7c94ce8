// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtButton.h"

#include "CaptionText.h"
#include "Control.h"
#include "ControlColours.h"
#include "QtPaint.h"
#include "QtToolkit.h"

#include <QKeyEvent>
#include <QPainter>

namespace bremora {

QtButton::QtButton(Control& control, QtFormWindow& window, QWidget* parent)
    : QAbstractButton(parent), QtControlView(control, window) {
    prepareWidget(*this, Clicks::Taken);
    setFocusPolicy(Qt::StrongFocus);
    setText(QString::fromStdString(control.Caption.get()));
    connect(this, &QAbstractButton::clicked, this, [this] { this->toolkit().deliverClick(this->control()); });
}

void QtButton::apply(PropertyId id) {
    if (id == PropertyId::Caption)
        setText(QString::fromStdString(control().Caption.get()));
    QtControlView::apply(id);
}

void QtButton::keyPressEvent(QKeyEvent* event) {
    // Enter clicks the focused button, like Space.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void QtButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect r = rect();
    const bool sunken = isDown();
    const Colour face = buttonFaceOf(control());
    painter.fillRect(r, qtColour(face));

    // Classic two-line bevel: light above and left, shadow below and right.
    const QColor light = Qt::white;
    const QColor midLight = qtColour(face).lighter(115);
    const QColor shadow(128, 128, 128);
    const QColor dark = Qt::black;
    const int x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
    // Each line fills whole screen pixels, the same number for every line,
    // however the screen is scaled.
    const WholePixelBox box(painter, r, zoom());
    auto line = [&](int ax, int ay, int bx, int by, const QColor& c) {
        box.fill(painter, ax, ay, bx, by, c);
    };
    if (sunken) {
        line(x0, y0, x1, y0, dark);
        line(x0, y0, x0, y1, dark);
        line(x0 + 1, y0 + 1, x1 - 1, y0 + 1, shadow);
        line(x0 + 1, y0 + 1, x0 + 1, y1 - 1, shadow);
        line(x0, y1, x1, y1, light);
        line(x1, y0, x1, y1, light);
    } else {
        line(x0, y0, x1 - 1, y0, light);
        line(x0, y0, x0, y1 - 1, light);
        line(x0 + 1, y0 + 1, x1 - 2, y0 + 1, midLight);
        line(x0 + 1, y0 + 1, x0 + 1, y1 - 2, midLight);
        line(x0, y1, x1, y1, dark);
        line(x1, y0, x1, y1, dark);
        line(x0 + 1, y1 - 1, x1 - 1, y1 - 1, shadow);
        line(x1 - 1, y0 + 1, x1 - 1, y1 - 1, shadow);
    }

    // The caption keeps clear of the bevel, and moves with the face when pressed.
    const int inset = qRound(3 * zoom());
    QRect textBox = r.adjusted(inset, inset, -inset, -inset);
    if (sunken)
        textBox.translate(qRound(zoom()), qRound(zoom()));
    painter.setPen(qtColour(control().layoutRow().foreColor));
    drawCaption(painter, textBox, text(), font(), Qt::AlignHCenter, true);

    if (hasFocus() && toolkit().highContrast()) {
        // Two solid lines, whole screen pixels, in black or white, whichever
        // stands out from this face.
        const QColor drawn = qtColour(face);
        const Rgb mark = focusMarkOn({drawn.red(), drawn.green(), drawn.blue()});
        const QColor colour(mark.red, mark.green, mark.blue);
        box.outline(painter, 3, colour);
        box.outline(painter, 4, colour);
    } else if (hasFocus()) {
        QPen pen(Qt::black);
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const int inset = qRound(3 * zoom());
        painter.drawRect(r.adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

} // namespace bremora
