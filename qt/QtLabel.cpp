// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtLabel.h"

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

void drawWordsAt(QPainter& painter, const QString& caption, const QFont& font,
                 const std::vector<double>& centres, int boxWidth) {
    // Each word centred on its own place, kept inside the label, so that the
    // words line up with a picture however wide this font draws them.
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    for (qsizetype i = 0; i < words.size() && static_cast<std::size_t>(i) < centres.size(); ++i) {
        const qreal width = metrics.horizontalAdvance(words[i]);
        qreal x = centres[static_cast<std::size_t>(i)] / TwipsPerPixel - width / 2.0;
        x = std::clamp(x, 0.0, std::max(0.0, boxWidth - width));
        painter.drawText(QPointF(std::round(x), metrics.ascent()), words[i]);
    }
}

} // namespace

QtLabel::QtLabel(Control& control, QtFormWindow& window, QWidget* parent)
    : QWidget(parent), QtControlView(control, window) {
    // Clicks fall through to whatever lies under a label.
    open(*this, Clicks::FallThrough);
    place();
}

void QtLabel::place() {
    applyGeometry();
    if (!control().layoutRow().sizedToCaption)
        return;
    const QSize text = captionSize(QString::fromStdString(control().Caption.get()), font());
    QRect box = geometry();
    // Right- and centre-aligned labels keep their right edge or centre when they grow.
    switch (control().layoutRow().alignment) {
    case Alignment::Right:
        box.setLeft(box.right() + 1 - text.width());
        break;
    case Alignment::Center:
        box.moveLeft(box.center().x() - text.width() / 2);
        box.setWidth(text.width());
        break;
    case Alignment::Left:
        box.setWidth(text.width());
        break;
    }
    box.setHeight(text.height());
    setGeometry(box);
}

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
    if (!control().layoutRow().backTransparent)
        painter.fillRect(rect(), qtColour(control().BackColor));
    painter.setPen(qtColour(control().layoutRow().foreColor));
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (control().layoutRow().alignment == Alignment::Center)
        horizontal = Qt::AlignHCenter;
    else if (control().layoutRow().alignment == Alignment::Right)
        horizontal = Qt::AlignRight;
    const QString caption = QString::fromStdString(control().Caption.get());
    if (!control().layoutRow().wordCentres.empty()) {
        drawWordsAt(painter, caption, font(), control().layoutRow().wordCentres, width());
        return;
    }
    drawCaption(painter, rect(), caption, font(), horizontal, false);
}

} // namespace bremora
