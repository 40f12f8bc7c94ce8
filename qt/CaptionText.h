// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace bremora {

// One line of a caption where it is drawn: its text and its baseline's start.
struct PlacedLine {
    QString text;
    QPointF baseline;
};

// Where each line of a caption goes in its box, as drawCaption draws it.
std::vector<PlacedLine> placeCaption(const QRect& box, const QString& text, const QFont& font,
                                     Qt::Alignment horizontal, bool centreVertically);

// The font a caption is drawn in: `font`, or a smaller pixel size at which
// the letters of every line, laid in `box`, stay inside `shown`.
QFont fittedFont(const QRect& box, const QRect& shown, const QString& text, const QFont& font,
                 Qt::Alignment horizontal, bool centreVertically);

// Whether the letters of these lines, in this font, stay inside `shown`; less
// than half a pixel past its edge is antialiasing, not a cut letter.
bool inkInside(const std::vector<PlacedLine>& lines, const QFont& font, const QRect& shown);

// Draws a caption as the layouts expect it: wrapped at blanks onto further lines
// when wider than its box, each line placed by the alignment. The blanks that
// end a caption count on its last line, since the layouts use them to shift a
// button's text.
// The letters keep inside `shown`, in a smaller font if they must.
void drawCaption(QPainter& painter, const QRect& box, const QRect& shown, const QString& text,
                 const QFont& font, Qt::Alignment horizontal, bool centreVertically);

// The size of a caption on one line, for labels that size themselves to their text.
QSize captionSize(const QString& text, const QFont& font);

} // namespace bremora
