// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtLabel.h"

#include "CaptionPlacement.h"
#include "CaptionText.h"
#include "Control.h"
#include "QtPaint.h"
#include "QtUnits.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bremora {

namespace {

// Words are split at single blanks with empty parts skipped, so a run of blanks does not make an
// empty word. Each word is measured with fractional metrics and then placed by wordLefts from the
// layout's word centres. Only as many words are drawn as wordLefts returns lefts for.
void drawWordsAt(QPainter& painter, const QString& caption, const QFont& font,
                 const std::vector<double>& centres, int boxWidth, double magnification) {
    // Each word on its own place, so that the words line up with a picture
    // however wide this font draws them.
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QFontMetricsF metrics(font);
    std::vector<double> widths;
    for (const QString& word : words)
        widths.push_back(metrics.horizontalAdvance(word));
    // One left edge per word, from the word centres and widths, the label's width and the
    // magnification.
    const std::vector<int> lefts = wordLefts(centres, widths, boxWidth, magnification);
    painter.setFont(font);
    for (std::size_t i = 0; i < lefts.size(); ++i)
        painter.drawText(QPointF(lefts[i], metrics.ascent()), words[static_cast<qsizetype>(i)]);
}

} // namespace

// Placing the label in the constructor gives an AutoSize label its text-fitted box before it is
// first shown.
QtLabel::QtLabel(Control& control, QtFormWindow& window, QWidget* parent)
    : QWidget(parent), QtControlView(control, window) {
    // Clicks fall through to whatever lies under a label.
    prepareWidget(*this, Clicks::FallThrough);
    place();
}

// The laid-out geometry is applied first. Only a label sized to its caption is then given a new
// box from autoSizedBox, which uses that geometry, the Alignment and the caption's measured size.
void QtLabel::place() {
    applyGeometry();
    if (!control().layoutRow().sizedToCaption)
        return;
    // The caption is measured in the widget's current font, so a change of font needs another
    // place() to keep the box right.
    const QSize text = captionSize(QString::fromStdString(control().Caption.get()), font());
    const QRect laidOut = geometry();
    const PixelBox box = autoSizedBox({laidOut.x(), laidOut.y(), laidOut.width(), laidOut.height()},
                                      control().layoutRow().alignment, text.width(), text.height());
    setGeometry(box.x, box.y, box.width, box.height);
}

// A change of caption or of any of the four position and size properties places the label again
// and repaints it. Every other property is handled by the base view.
void QtLabel::apply(PropertyId id) {
    switch (id) {
    case PropertyId::Caption:
    case PropertyId::Left:
    case PropertyId::Top:
    case PropertyId::Width:
    case PropertyId::Height:
        // An AutoSize label's box depends on its text as well as its position.
        place();
        update();
        break;
    default:
        QtControlView::apply(id);
        break;
    }
}

void QtLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A transparent label paints no background, so its container shows between the letters.
    if (!control().layoutRow().backTransparent)
        painter.fillRect(rect(), qtColour(control().BackColor));
    painter.setPen(qtColour(control().layoutRow().foreColor));
    // Any alignment other than Center or Right, Left included, draws from the left.
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (control().layoutRow().alignment == Alignment::Center)
        horizontal = Qt::AlignHCenter;
    else if (control().layoutRow().alignment == Alignment::Right)
        horizontal = Qt::AlignRight;
    const QString caption = QString::fromStdString(control().Caption.get());
    // A layout row that gives word centres takes over from the alignment and wrapping: each word
    // goes to its own place, and drawCaption is not reached.
    if (!control().layoutRow().wordCentres.empty()) {
        drawWordsAt(painter, caption, font(), control().layoutRow().wordCentres, width(), magnification());
        return;
    }
    drawCaption(painter, rect(), rect(), caption, font(), horizontal, false);
}

} // namespace bremora
