// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebViews.h"

#include "CaptionPlacement.h"
#include "Control.h"
#include "ControlColours.h"
#include "FocusMark.h"
#include "Form.h"
#include "Pixels.h"
#include "TabOrder.h"
#include "WebToolkit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace bremora {

namespace {

std::string css(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
    return text;
}

} // namespace

// Font sizes in points at 96 dots per inch, whole pixels at scale 1 like the
// desktop, then scaled with the window (to a hundredth of a pixel).
std::string cssFont(const Font& font, double scale) {
    const long px = std::lround(font.points * 96.0 / 72.0);
    std::string text;
    if (font.italic)
        text += "italic ";
    if (font.bold)
        text += "bold ";
    char size[32];
    std::snprintf(size, sizeof size, "%gpx", std::round(static_cast<double>(px) * scale * 100.0) / 100.0);
    return text + size + " \"Bremora Sans\"";
}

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
        start = end + 1;
    }
    return words;
}

// Text measured in the page's font, as the caption rules ask.
TextMeasure measureIn(const std::string& font) {
    return [&font](std::string_view text) { return dom::textWidth(font, std::string(text)); };
}

// Where the button comes in its window's tab cycle, or -1 outside it: the page
// is given the order, not the rule that makes it.
int tabStopOf(const Control& control) {
    const std::vector<Control*> cycle = tabCycle(control.form());
    const auto at = std::find(cycle.begin(), cycle.end(), &control);
    return at == cycle.end() ? -1 : static_cast<int>(at - cycle.begin());
}

} // namespace

std::string cssColour(Colour colour) {
    // A page cannot read the user's colour scheme: the light one it is.
    return css(lightSchemeRgb(colour));
}

std::string cssLighter(Colour colour) {
    // The desktop draws this edge with Qt's QColor::lighter(115): 15 % more
    // value in HSV, and what passes white takes saturation away instead. The
    // same arithmetic here, so that a button's bevel looks alike on both.
    const Rgb c = lightSchemeRgb(colour);
    const int high = std::max({c.red, c.green, c.blue});
    const int low = std::min({c.red, c.green, c.blue});
    if (high == 0)
        return css({38, 38, 38});
    double value = high * 1.15;
    double saturation = 255.0 * (high - low) / high;
    if (value > 255.0) {
        saturation = std::max(0.0, saturation - (value - 255.0));
        value = 255.0;
    }
    // Scale each channel between the new low and high, keeping the hue.
    const double newLow = value * (1.0 - saturation / 255.0);
    auto channel = [&](int x) {
        if (high == low)
            return static_cast<int>(std::lround(value));
        return static_cast<int>(std::lround(newLow + (x - low) * (value - newLow) / (high - low)));
    };
    return css({channel(c.red), channel(c.green), channel(c.blue)});
}

WebView::WebView(Control& control, WebWindow& window, int id) : control_(control), window_(window), id_(id) {}

void WebView::createElement(int parent, int z) {
    const LayoutRow& row = control_.layoutRow();
    dom::ControlElement element{
        id_,    window_.id(),        parent,
        kind(), control_.name(),     row.index ? *row.index : -1,
        z,      tabStopOf(control_), cssFont(row.fontUsed(), scale()),
    };
    dom::addControl(element);
    colour();
    place();
    apply(PropertyId::Caption);
    apply(PropertyId::Picture);
    dom::setVisible(id_, control_.Visible);
}

double WebView::scale() const {
    return window_.scale();
}

void WebView::rescale() {
    const LayoutRow& row = control_.layoutRow();
    dom::setFont(id_, cssFont(row.fontUsed(), scale()));
    place();
}

void WebView::changed(PropertyId id) {
    apply(id);
    window_.markSpokenStale();
}

void WebView::apply(PropertyId id) {
    switch (id) {
    case PropertyId::Visible:
        dom::setVisible(id_, control_.Visible);
        break;
    case PropertyId::Left:
    case PropertyId::Top:
    case PropertyId::Width:
    case PropertyId::Height:
        place();
        break;
    case PropertyId::BackColor:
        colour();
        break;
    default:
        break;
    }
}

PixelBox WebView::laidOutBox() const {
    return pixelBoxOf(control_.Left.get(), control_.Top.get(), control_.Width.get(), control_.Height.get(),
                      scale());
}

const WebToolkit& WebView::toolkit() const {
    return window_.toolkit();
}

void WebView::place() {
    const PixelBox box = laidOutBox();
    dom::setBox(id_, box.x, box.y, box.width, box.height);
}

void WebButton::apply(PropertyId id) {
    if (id == PropertyId::Caption)
        layCaption();
    else
        WebView::apply(id);
}

void WebButton::place() {
    WebView::place();
    layCaption();
}

void WebButton::layCaption() {
    const std::string font = cssFont(control().layoutRow().fontUsed(), scale());
    const PixelBox box = laidOutBox();
    // The caption's box is counted in screen pixels, where the bevel's
    // lines are whole, as on the desktop.
    const double zoom = toolkit().zoom();
    const int line = toolkit().screenLineWidth();
    const PixelBox onScreen = buttonCaptionBox(static_cast<int>(std::lround(box.width * zoom)),
                                               static_cast<int>(std::lround(box.height * zoom)), line, false);
    // The page places the lines from inside the button's border, one line wide.
    const PixelBox face{
        static_cast<int>(std::lround((onScreen.x - line) / zoom)),
        static_cast<int>(std::lround((onScreen.y - line) / zoom)),
        static_cast<int>(std::lround(onScreen.width / zoom)),
        static_cast<int>(std::lround(onScreen.height / zoom)),
    };
    const int lineHeight = dom::lineHeight(font);
    dom::setLines(id(),
                  placeCaptionLines(control().Caption.get(), face, Alignment::Center, lineHeight, true,
                                    measureIn(font)),
                  lineHeight);
}

void WebButton::colour() {
    const Colour face = buttonFaceOf(control());
    // The page draws the ordinary mark and the forced-colours one by itself.
    const FocusMark mark = focusMarkFor(ContrastPreference::High, 1, lightSchemeRgb(face));
    dom::setColours(id(), cssColour(face), cssColour(control().layoutRow().foreColor), cssLighter(face), "",
                    css(mark.colour));
}

void WebLabel::apply(PropertyId id) {
    if (id == PropertyId::Caption)
        place();
    else
        WebView::apply(id);
}

void WebLabel::place() {
    const LayoutRow& row = control().layoutRow();
    const std::string font = cssFont(row.fontUsed(), scale());
    const std::string& caption = control().Caption.get();
    PixelBox box = laidOutBox();
    if (row.sizedToCaption) {
        const int width = static_cast<int>(std::ceil(dom::textWidth(font, caption)));
        box = autoSizedBox(box, row.alignment, width, dom::lineHeight(font));
    }
    dom::setBox(id(), box.x, box.y, box.width, box.height);
    const int lineHeight = dom::lineHeight(font);
    std::vector<CaptionLine> lines;
    if (row.wordCentres.empty()) {
        lines = placeCaptionLines(caption, {0, 0, box.width, box.height}, row.alignment, lineHeight, false,
                                  measureIn(font));
    } else {
        std::vector<CaptionLine> words = wordsOf(caption, font);
        std::vector<double> widths;
        for (const CaptionLine& word : words)
            widths.push_back(word.width);
        // Words past the last place are not drawn.
        const std::vector<int> lefts = wordLefts(row.wordCentres, widths, box.width, scale());
        for (std::size_t i = 0; i < lefts.size(); ++i) {
            words[i].x = lefts[i];
            lines.push_back(std::move(words[i]));
        }
    }
    dom::setLines(id(), lines, lineHeight);
}

void WebLabel::colour() {
    const LayoutRow& row = control().layoutRow();
    dom::setColours(id(), row.backTransparent ? "transparent" : cssColour(control().BackColor),
                    cssColour(row.foreColor), "", "");
}

void WebImage::apply(PropertyId id) {
    if (id == PropertyId::Picture) {
        const PictureRef& picture = control().Picture.get();
        dom::setPicture(this->id(), picture ? picture->file : std::string());
    } else {
        WebView::apply(id);
    }
}

void WebFrame::apply(PropertyId id) {
    if (id == PropertyId::Caption)
        dom::setCaption(this->id(), control().Caption);
    else
        WebView::apply(id);
}

void WebFrame::colour() {
    dom::setColours(id(), cssColour(control().BackColor), cssColour(control().layoutRow().foreColor), "", "");
}

void WebShape::colour() {
    const LayoutRow& row = control().layoutRow();
    dom::setColours(id(), row.shapeFilled ? cssColour(control().BackColor) : "transparent", "", "",
                    row.borderShown ? cssColour(row.borderColor) : "");
}

WebTimer::WebTimer(Control& control, int id) : control_(control), id_(id) {}

void WebTimer::changed(PropertyId id) {
    if (id == PropertyId::Enabled)
        follow();
}

void WebTimer::follow() {
    const bool enabled = control_.Enabled && control_.layoutRow().interval > 0;
    // Enabling a running clock does not restart it.
    if (enabled && !running_) {
        running_ = true;
        dom::startTimer(id_, control_.layoutRow().interval);
    } else if (!enabled) {
        stop();
    }
}

void WebTimer::stop() {
    if (!running_)
        return;
    running_ = false;
    dom::stopTimer(id_);
}

} // namespace bremora
