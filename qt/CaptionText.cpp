// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <vector>

namespace bremora {

namespace {

struct Line {
    QString text;
    qreal width;
};

std::vector<Line> wrap(const QString& text, const QFont& font, qreal width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const QFontMetricsF metrics(font);
    std::vector<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const QString part = text.mid(line.textStart(), line.textLength());
        lines.push_back({part, line.naturalTextWidth()});
    }
    layout.endLayout();
    if (!lines.empty())
        lines.back().width = metrics.horizontalAdvance(lines.back().text);
    return lines;
}

} // namespace

void drawCaption(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                 Qt::Alignment horizontal, bool centreVertically) {
    if (text.isEmpty())
        return;
    const QFontMetricsF metrics(font);
    const std::vector<Line> lines = wrap(text, font, box.width());
    const qreal lineHeight = metrics.height();
    qreal y = box.top();
    if (centreVertically)
        y += (box.height() - lineHeight * static_cast<qreal>(lines.size())) / 2.0;
    painter.setFont(font);
    for (const Line& line : lines) {
        qreal x = box.left();
        if (horizontal & Qt::AlignHCenter)
            x += (box.width() - line.width) / 2.0;
        else if (horizontal & Qt::AlignRight)
            x += box.width() - line.width;
        painter.drawText(QPointF(std::round(x), std::round(y) + metrics.ascent()), line.text);
        y += lineHeight;
    }
}

QSize captionSize(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))),
                 static_cast<int>(std::ceil(metrics.height())));
}

} // namespace bremora
