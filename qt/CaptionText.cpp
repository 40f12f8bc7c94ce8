// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionText.h"

#include "CaptionPlacement.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <string_view>
#include <vector>

namespace bremora {

namespace {

std::vector<CaptionLine> wrap(const QString& text, const QFont& font, qreal width) {
    const QFontMetricsF metrics(font);
    const TextMeasure measure = [&metrics](std::string_view part) {
        return metrics.horizontalAdvance(QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())));
    };
    return captionLines(text.toStdString(), width, measure);
}

} // namespace

void drawCaption(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                 Qt::Alignment horizontal, bool centreVertically) {
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(font);
    const std::vector<CaptionLine> lines = wrap(text, font, box.width());
    const qreal lineHeight = metrics.height();
    qreal y = box.top();
    if (centreVertically)
        y += (box.height() - lineHeight * static_cast<qreal>(lines.size())) / 2.0;
    painter.setFont(font);
    for (const CaptionLine& line : lines) {
        qreal x = box.left();
        if (horizontal & Qt::AlignHCenter)
            x += (box.width() - line.width) / 2.0;
        else if (horizontal & Qt::AlignRight)
            x += box.width() - line.width;
        painter.drawText(QPointF(std::round(x), std::round(y) + metrics.ascent()),
                         QString::fromStdString(line.text));
        y += lineHeight;
    }
}

QSize captionSize(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))),
                 static_cast<int>(std::ceil(metrics.height())));
}

} // namespace bremora
