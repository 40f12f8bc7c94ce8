// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace bremora {

// Draws a caption as the layouts expect it: wrapped at blanks onto further lines
// when wider than its box, each line placed by the alignment. The blanks that
// end a caption count on its last line, since the layouts use them to shift a
// button's text.
void drawCaption(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                 Qt::Alignment horizontal, bool centreVertically);

// The size of a caption on one line, for labels that size themselves to their text.
QSize captionSize(const QString& text, const QFont& font);

} // namespace bremora
