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

// captionLines does the wrapping on UTF-8 text, and each part it asks about is turned back into a
// QString to get Qt's advance.
std::vector<CaptionLine> wrap(const QString& text, const QFont& font, qreal width) {
    const QFontMetricsF metrics(font);
    // The lambda holds metrics by reference, so it is valid only while captionLines runs.
    const TextMeasure measure = [&metrics](std::string_view part) {
        return metrics.horizontalAdvance(QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())));
    };
    return captionLines(text.toStdString(), width, measure);
}

} // namespace

std::vector<PlacedLine> placeCaption(const QRect& box, const QString& text, const QFont& font,
                                     Qt::Alignment horizontal, bool centreVertically) {
    // Empty text gives no lines, so drawCaption draws nothing and inkInside accepts it.
    if (text.isEmpty())
        return {};
    const QFontMetricsF metrics(font);
    const std::vector<CaptionLine> lines = wrap(text, font, box.width());
    const qreal lineHeight = metrics.height();
    qreal y = box.top();
    if (centreVertically)
        y += (box.height() - lineHeight * static_cast<qreal>(lines.size())) / 2.0;
    std::vector<PlacedLine> placed;
    for (const CaptionLine& line : lines) {
        qreal x = box.left();
        // line.width includes any trailing blanks, so a 60-wide line in a 100-wide box gets x +=
        // 20 and its visible letters sit left of centre.
        if (horizontal & Qt::AlignHCenter)
            x += (box.width() - line.width) / 2.0;
        else if (horizontal & Qt::AlignRight)
            x += box.width() - line.width;
        placed.push_back(
            {QString::fromStdString(line.text), QPointF(std::round(x), std::round(y) + metrics.ascent())});
        y += lineHeight;
    }
    return placed;
}

bool inkInside(const std::vector<PlacedLine>& lines, const QFont& font, const QRect& shown) {
    const QFontMetricsF metrics(font);
    const QRectF allowed = QRectF(shown).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const PlacedLine& line : lines) {
        QString inked = line.text;
        // Blanks leave no ink, so they are dropped for the ink test even though placement counted
        // their width.
        while (inked.endsWith(QLatin1Char(' ')))
            inked.chop(1);
        if (!allowed.contains(metrics.tightBoundingRect(inked).translated(line.baseline)))
            return false;
    }
    return true;
}

QFont fittedFont(const QRect& box, const QRect& shown, const QString& text, const QFont& font,
                 Qt::Alignment horizontal, bool centreVertically) {
    // A font sized in points has no positive pixel size and is returned untouched.
    if (font.pixelSize() <= 0)
        return font;
    QFont tried = font;
    const int size = fittingFontSize(font.pixelSize(), [&](int pixels) {
        tried.setPixelSize(pixels);
        // Each probe places the caption afresh, because wrapping changes with the size.
        return inkInside(placeCaption(box, text, tried, horizontal, centreVertically), tried, shown);
    });
    // The result is copied from `font`, not `tried`, which still holds whichever size was probed
    // last.
    QFont fitted = font;
    fitted.setPixelSize(size);
    return fitted;
}

void drawCaption(QPainter& painter, const QRect& box, const QRect& shown, const QString& text,
                 const QFont& font, Qt::Alignment horizontal, bool centreVertically) {
    const QFont fitted = fittedFont(box, shown, text, font, horizontal, centreVertically);
    painter.setFont(fitted);
    // The caption is placed again with the fitted font and the same arguments, so the drawn lines
    // match the ones that passed the test.
    for (const PlacedLine& line : placeCaption(box, text, fitted, horizontal, centreVertically))
        painter.drawText(line.baseline, line.text);
}

QSize captionSize(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    // Rounding up keeps a fractional width or height from cutting off the caption's last pixel.
    return QSize(static_cast<int>(std::ceil(metrics.horizontalAdvance(text))),
                 static_cast<int>(std::ceil(metrics.height())));
}

} // namespace bremora
