// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebLabel.h"

#include "CaptionPlacement.h"
#include "Control.h"
#include "Css.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace bremora {

namespace {

// A caption's blank-separated words, without the empty ones between blanks,
// each on a line of its own as wide as it is in `font`.
std::vector<CaptionLine> wordsOf(const std::string& caption, const std::string& font) {
    std::vector<CaptionLine> words;
    std::size_t start = 0;
    while (start < caption.size()) {
        const std::size_t blank = caption.find(' ', start);
        const std::size_t end = blank == std::string::npos ? caption.size() : blank;
        if (end > start) {
            CaptionLine word;
            word.text = caption.substr(start, end - start);
            word.width = dom::textWidth(font, word.text);
            words.push_back(std::move(word));
        }
        // The scan jumps over the blank, so a run of blanks leaves empty spans, which the check
        // above drops: "a  b" gives "a" (start 0 to 1), an empty span (2 to 2), then "b" (3 to 4).
        start = end + 1;
    }
    return words;
}

} // namespace

void WebLabel::place() {
    const LayoutRow& row = control().layoutRow();
    const std::string font = cssFont(row.fontUsed(), scale());
    const std::string& caption = control().Caption.get();
    PixelBox box = laidOutBox();
    // A label sized to its caption gets a box reshaped by its alignment around the caption's
    // one-line width, rounded up to a whole pixel (40.2 becomes 41), and one line's height.
    if (row.sizedToCaption) {
        const int width = static_cast<int>(std::ceil(dom::textWidth(font, caption)));
        box = autoSizedBox(box, row.alignment, width, dom::lineHeight(font));
    }
    dom::setBox(id(), box.x, box.y, box.width, box.height);
    const int lineHeight = dom::lineHeight(font);
    std::vector<CaptionLine> lines;
    if (row.wordCentres.empty()) {
        // The caption is broken inside the label's own box, hence the origin at 0,0 rather than
        // the box's place on the form.
        lines = placeCaptionLines(caption, {0, 0, box.width, box.height}, row.alignment, lineHeight, false,
                                  dom::measureIn(font));
    } else {
        // Given word centres, each word is drawn whole on its own, with no line breaking.
        std::vector<CaptionLine> words = wordsOf(caption, font);
        std::vector<double> widths;
        for (const CaptionLine& word : words)
            widths.push_back(word.width);
        // Words past the last place are not drawn.
        const std::vector<int> lefts = wordLefts(row.wordCentres, widths, box.width, scale());
        // The loop follows the placed lefts, so only words that were given a place reach the page.
        for (std::size_t i = 0; i < lefts.size(); ++i) {
            words[i].x = lefts[i];
            lines.push_back(std::move(words[i]));
        }
    }
    // The same line height measured for the sizing goes with the lines, so sizing and drawing
    // agree.
    dom::setLines(id(), lines, lineHeight);
}

void WebLabel::colour() {
    const LayoutRow& row = control().layoutRow();
    // A transparent back overrides BackColor; the fore colour is taken from the layout row, not
    // from a control property.
    dom::setColours(id(), row.backTransparent ? "transparent" : cssColour(control().BackColor),
                    cssColour(row.foreColor), "", "");
}

} // namespace bremora
