// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtButton.h"

#include "CaptionPlacement.h"
#include "CaptionText.h"
#include "Control.h"
#include "ControlColours.h"
#include "DrawingRules.h"
#include "FocusMark.h"
#include "QtPaint.h"
#include "QtToolkit.h"
#include "Scale.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTransform>

#include <cmath>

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
    const WholePixelBox box(painter, r, magnification());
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

    // The focus mark before the caption, so that on a small button the mark
    // never hides the text.
    if (hasFocus())
        drawFocusMark(painter, box, face);

    const qreal ratio = devicePixelRatioF();
    const int lineWidth = lineWidthAt(ratio * magnification());
    const PixelBox caption =
        buttonCaptionBox(qRound(r.width() * ratio), qRound(r.height() * ratio), lineWidth, sunken);
    const QRect textBox =
        QRectF(caption.x / ratio, caption.y / ratio, caption.width / ratio, caption.height / ratio)
            .toRect()
            .translated(r.topLeft());
    painter.setPen(qtColour(control().layoutRow().foreColor));
    // The letters may pass the caption's box, never the bevel.
    const int bevel = qRound(drawing::BevelLines * lineWidth / ratio);
    const QRect inside = r.adjusted(bevel, bevel, -bevel, -bevel);
    drawCaption(painter, textBox, inside, text(), font(), Qt::AlignHCenter, true);
}

void QtButton::drawFocusMark(QPainter& painter, const WholePixelBox& box, Colour face) const {
    const QColor drawn = qtColour(face);
    const ContrastPreference contrast =
        toolkit().highContrast() ? ContrastPreference::High : ContrastPreference::Ordinary;
    const FocusMark mark = focusMarkFor(contrast, 1, {drawn.red(), drawn.green(), drawn.blue()});
    const QColor colour(mark.colour.red, mark.colour.green, mark.colour.blue);
    if (mark.line == FocusMarkLine::Solid) {
        // Counted in lines: the box puts each line on whole screen pixels.
        for (int ring = mark.inset; ring < mark.inset + mark.width; ++ring)
            box.outline(painter, ring, colour);
        return;
    }
    // Dots one line long, every other line along the ring from each corner
    // towards the middle, so that every corner is marked alike; laid out in
    // screen pixels, then brought back to the painter's units.
    const QTransform toScreen = painter.deviceTransform();
    const QTransform fromScreen = toScreen.inverted();
    const QRectF screen = toScreen.mapRect(QRectF(rect()));
    const int line = lineWidthAt(devicePixelRatioF() * magnification());
    // The ring's outer edges, and where its last dot along each side starts.
    const qreal left = std::round(screen.left()) + mark.inset * line;
    const qreal top = std::round(screen.top()) + mark.inset * line;
    const qreal last = std::round(screen.right()) - mark.inset * line - line;
    const qreal lastRow = std::round(screen.bottom()) - mark.inset * line - line;
    const int thick = mark.width * line;
    auto dot = [&](qreal x, qreal y) {
        painter.fillRect(fromScreen.mapRect(QRectF(x, y, line, line)), colour);
    };
    for (qreal step = 0; left + step <= last - step; step += 2 * line) {
        for (const qreal x : {left + step, last - step}) {
            for (int across = 0; across < thick; across += line) {
                dot(x, top + across);
                dot(x, lastRow - across);
            }
        }
    }
    for (qreal step = 0; top + step <= lastRow - step; step += 2 * line) {
        for (const qreal y : {top + step, lastRow - step}) {
            for (int across = 0; across < thick; across += line) {
                dot(left + across, y);
                dot(last - across, y);
            }
        }
    }
}

} // namespace bremora
