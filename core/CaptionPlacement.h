// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Layout.h"
#include "Pixels.h"

#include <functional>
#include <string>
#include <string_view>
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

// The box a button's caption is laid in, in the button's own pixels: clear of
// its bevel by the same number of lines on every side, and one line right and
// down while the button is held down.
PixelBox buttonCaptionBox(int width, int height, int lineWidth, bool pressed);

// Where a frame's caption goes, in the frame's pixels, for a caption `textWidth`
// pixels wide on a line `lineHeight` pixels high at `scale`.
struct FrameCaption {
    // Where the border runs: through the middle of the caption's line.
    int borderTop = 0;
    // The caption's left edge.
    int textLeft = 0;
    // The gap in the border the caption sits in.
    PixelBox gap;

    bool operator==(const FrameCaption&) const = default;
};
FrameCaption frameCaptionAt(double scale, int textWidth, int lineHeight);

// One line of a wrapped caption: its text, blanks that end it included, the
// width it is aligned by, and, once placed, its top left corner in whole
// pixels.
struct CaptionLine {
    std::string text;
    double width = 0;
    int x = 0;
    int y = 0;

    bool operator==(const CaptionLine&) const = default;
};

// The width of a text in the font a caption is drawn in, as the toolkit measures it.
using TextMeasure = std::function<double(std::string_view)>;

// A caption broken at blanks into lines no wider than the box; a word wider
// than the box keeps a line of its own. Blanks that end a line count in its
// width only on the last line, and there no further than the box's width:
// the layouts end some captions with blanks to shift their text, never out
// of the box.
std::vector<CaptionLine> captionLines(std::string_view text, double boxWidth, const TextMeasure& measure);

// A caption broken into lines in `box` and placed there: each line aligned
// left, right or centred by its width, one under the other `lineHeight`
// pixels apart, and the lines together centred top to bottom when asked.
// Halves round up, as the desktop's painter and the browser's layout do.
std::vector<CaptionLine> placeCaptionLines(std::string_view text, const PixelBox& box, Alignment alignment,
                                           int lineHeight, bool centreVertically, const TextMeasure& measure);

// The font size a caption is drawn at: the layout's `size` where its letters
// fit what shows them, else the largest smaller size, down to three quarters
// of it, at which they do (font sizes round to whole pixels, and at a small
// zoom a rounded-up size no longer fits a box scaled exactly). `fits` tells
// whether the caption fits at a size; where none fits, `size` itself.
int fittingFontSize(int size, const std::function<bool(int)>& fits);

} // namespace bremora
