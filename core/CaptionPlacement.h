// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Layout.h"
#include "Pixels.h"

#include <vector>

namespace bremora {

// Where captions go. The toolkit measures the text in its own font and passes
// the widths in; the rules themselves are the same on every screen.

// The box of a label sized to its caption (AutoSize), from its laid-out box
// and its caption's measured size in pixels. It takes the caption's size, and
// keeps its left edge, right edge or centre as the alignment says.
PixelBox autoSizedBox(const PixelBox& laidOut, Alignment alignment, int captionWidth, int captionHeight);

// The left edge of each word of a caption whose words are centred at given
// places (LayoutRow::wordCentres, in twips from the label's left edge): each
// word centred on its place at the scale, kept inside the label, in whole
// pixels. Words past the last place are not drawn, so there are as many
// results as there are both words and places.
std::vector<int> wordLefts(const std::vector<double>& centres, const std::vector<double>& wordWidths,
                           int boxWidth, double scale = 1.0);

} // namespace bremora
