// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionPlacement.h"

#include "DrawingRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bremora {

// The box keeps the laid-out top; only its width, height and, for Right or Center, its left edge
// change. Right keeps the right edge: with x 10, width 100 and a caption 40 wide, x becomes 10 +
// 100 - 40 = 70. Left keeps x as it was.
PixelBox autoSizedBox(const PixelBox& laidOut, Alignment alignment, int captionWidth, int captionHeight) {
    PixelBox box = laidOut;
    switch (alignment) {
    case Alignment::Right:
        box.x = laidOut.x + laidOut.width - captionWidth;
        break;
    case Alignment::Center: {
        // The middle pixel of the box, rounded towards its left like the
        // desktop's own rectangles.
        const int middle = (laidOut.x + laidOut.x + laidOut.width - 1) / 2;
        // With x 10, width 100 and a caption 40 wide, middle is (10 + 109) / 2 = 59 and the
        // caption starts at 59 - 20 = 39.
        box.x = middle - captionWidth / 2;
        break;
    }
    case Alignment::Left:
        break;
    }
    box.width = captionWidth;
    box.height = captionHeight;
    return box;
}

std::vector<int> wordLefts(const std::vector<double>& centres, const std::vector<double>& wordWidths,
                           int boxWidth, double scale) {
    std::vector<int> lefts;
    // Words with no centre, or centres with no word, are dropped, so the result is as long as the
    // shorter list.
    const std::size_t count = std::min(centres.size(), wordWidths.size());
    for (std::size_t i = 0; i < count; ++i) {
        const double width = wordWidths[i];
        // The centre goes from twips to pixels at the given scale, then half the word's width is
        // taken off to get its left edge.
        const double left = centres[i] * scale / TwipsPerPixel - width / 2.0;
        // A word wider than the box gets an upper bound of 0, so it is pinned to the box's left
        // edge.
        const double kept = std::clamp(left, 0.0, std::max(0.0, boxWidth - width));
        // Halves round up: a left edge of 12.5 becomes 13.
        lefts.push_back(static_cast<int>(std::floor(kept + 0.5)));
    }
    return lefts;
}

PixelBox buttonCaptionBox(int width, int height, int lineWidth, bool pressed) {
    // Both values grow with the line width, so a thicker bevel pushes the caption further in and
    // shifts it further when pressed.
    const int inset = drawing::ButtonCaptionInsetLines * lineWidth;
    const int shift = pressed ? drawing::PressedShiftLines * lineWidth : 0;
    // Pressing moves the box without shrinking it; a button narrower or lower than twice the inset
    // gets a box of width or height 0, never less.
    return {inset + shift, inset + shift, std::max(0, width - 2 * inset), std::max(0, height - 2 * inset)};
}

FrameCaption frameCaptionAt(double scale, int textWidth, int lineHeight) {
    FrameCaption caption;
    // Integer halving drops the odd pixel: a 15-pixel line puts the border at 7.
    caption.borderTop = lineHeight / 2;
    caption.textLeft = static_cast<int>(std::lround(drawing::FrameCaptionLeft * scale));
    const int room = static_cast<int>(std::lround(drawing::FrameCaptionRoom * scale));
    // The gap starts `room` pixels left of the text and is `room` wider than the text on each
    // side, so the border stops short of the letters.
    caption.gap = {caption.textLeft - room, 0, textWidth + 2 * room, lineHeight};
    return caption;
}

namespace {

// The caption's pieces: leading blanks, then each word with the blanks after it.
std::vector<std::string_view> pieces(std::string_view text) {
    // For example, "  ab  cd" gives "  ", "ab  " and "cd"; an empty text gives no pieces.
    std::vector<std::string_view> found;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        if (text[start] == ' ') {
            end = text.find_first_not_of(' ', start);
        } else {
            end = text.find(' ', start);
            if (end != std::string_view::npos)
                end = text.find_first_not_of(' ', end);
        }
        // Reached when the text ends in blanks or in a word, so the last piece runs to the end.
        if (end == std::string_view::npos)
            end = text.size();
        found.push_back(text.substr(start, end - start));
        start = end;
    }
    return found;
}

std::string_view withoutEndBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    // An empty or all-blank text gives an empty view.
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

} // namespace

std::vector<CaptionLine> captionLines(std::string_view text, double boxWidth, const TextMeasure& measure) {
    std::vector<CaptionLine> lines;
    // Greedy filling: each piece joins the current line if the line plus the piece's word still
    // fits. A piece that does not fit starts a new line even when it is wider than the box alone.
    // The first piece always starts a line, leading blanks included.
    for (std::string_view piece : pieces(text)) {
        if (!lines.empty()) {
            std::string tried = lines.back().text;
            // The fit is judged without the piece's ending blanks, but the whole piece is
            // appended, so a line may end in blanks that pass the box's edge.
            tried += withoutEndBlanks(piece);
            if (measure(tried) <= boxWidth) {
                lines.back().text += piece;
                continue;
            }
        }
        CaptionLine line;
        line.text = piece;
        lines.push_back(std::move(line));
    }
    for (CaptionLine& line : lines)
        line.width = measure(withoutEndBlanks(line.text));
    // The blanks that end the caption shift it only as far as the box
    // allows: past that they would push its first letters out of sight.
    if (!lines.empty()) {
        CaptionLine& last = lines.back();
        last.width = std::min(measure(last.text), std::max(boxWidth, last.width));
    }
    return lines;
}

std::vector<CaptionLine> placeCaptionLines(std::string_view text, const PixelBox& box, Alignment alignment,
                                           int lineHeight, bool centreVertically,
                                           const TextMeasure& measure) {
    std::vector<CaptionLine> lines = captionLines(text, box.width, measure);
    double y = box.y;
    if (centreVertically)
        y += (box.height - static_cast<double>(lineHeight) * static_cast<double>(lines.size())) / 2.0;
    for (CaptionLine& line : lines) {
        double x = box.x;
        if (alignment == Alignment::Center)
            x += (box.width - line.width) / 2.0;
        else if (alignment == Alignment::Right)
            x += box.width - line.width;
        // floor(x + 0.5) rounds halves up, towards positive values: 2.5 gives 3 and -2.5 gives -2.
        line.x = static_cast<int>(std::floor(x + 0.5));
        line.y = static_cast<int>(std::floor(y + 0.5));
        y += lineHeight;
    }
    return lines;
}

int fittingFontSize(int size, const std::function<bool(int)>& fits) {
    // This is three quarters of the size rounded up: a size of 10 gives 8, so 10, 9 and 8 are
    // tried, largest first.
    const int least = (3 * size + 3) / 4;
    // The `tried > 0` test keeps a size of 0 or less from being tried; such a size is returned as
    // it is.
    for (int tried = size; tried >= least && tried > 0; --tried)
        if (fits(tried))
            return tried;
    return size;
}

} // namespace bremora
