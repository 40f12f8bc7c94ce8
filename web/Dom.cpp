// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dom.h"

#include <emscripten.h>

#include <string>
#include <string_view>

// Each call hands its texts over as UTF-8 and goes straight to BremoraPage.

// clang-format off
EM_JS(void, js_numberFormat, (char* buffer, int size), {
    stringToUTF8(BremoraPage.numberFormat(), buffer, size);
});
// Each string is read out of the program's memory with UTF8ToString during the call, so the
// std::string buffers behind the pointers need only live until it returns; the int `main` becomes
// a boolean again by comparing with zero.
EM_JS(void, js_openWindow, (int form, const char* name, const char* title, int main, int w, int h,
                            const char* background, const char* icon), {
    BremoraPage.openWindow(form, UTF8ToString(name), UTF8ToString(title), main !== 0, w, h,
                           UTF8ToString(background), UTF8ToString(icon));
});
// Flags cross as the integers 0 or 1, and the page gets real booleans back through `!== 0`, as
// with every flag below.
EM_JS(void, js_showWindow, (int form, int modal), { BremoraPage.showWindow(form, modal !== 0); });
EM_JS(void, js_closeWindow, (int form), { BremoraPage.closeWindow(form); });
EM_JS(void, js_focusFirst, (int form, int control), { BremoraPage.focusFirst(form, control); });
// One read per field of dom::Viewport; the page is asked afresh each time and nothing is kept on
// this side.
EM_JS(double, js_viewportWidth, (), { return BremoraPage.viewportWidth(); });
EM_JS(double, js_viewportHeight, (), { return BremoraPage.viewportHeight(); });
EM_JS(double, js_browserZoom, (), { return BremoraPage.browserZoom(); });
EM_JS(void, js_prepareScale, (double scale), { BremoraPage.prepareScale(scale); });
EM_JS(void, js_setScale, (double scale, double line, int stripBelow, int percent), {
    BremoraPage.setScale(scale, line, stripBelow !== 0, percent);
});
EM_JS(void, js_setWindowSize, (int form, int w, int h), { BremoraPage.setWindowSize(form, w, h); });
EM_JS(void, js_setFont, (int id, const char* font), { BremoraPage.setFont(id, UTF8ToString(font)); });
// `kind` arrives as the integer value of dom::Kind, Button 0 to Shape 4, the numbering the page
// script shares.
EM_JS(void, js_addControl, (int id, int form, int parent, int kind, const char* name, int index, int z,
                            int tab, const char* font), {
    BremoraPage.addControl(id, form, parent, kind, UTF8ToString(name), index, z, tab, UTF8ToString(font));
});
EM_JS(void, js_setBox, (int id, int x, int y, int w, int h), { BremoraPage.setBox(id, x, y, w, h); });
EM_JS(void, js_setFrameCaption, (int id, const char* text, int borderTop, int gapLeft, int room, int textWidth), {
    BremoraPage.setFrameCaption(id, UTF8ToString(text), borderTop, gapLeft, room, textWidth);
});
// `places` is a byte address in the program's memory; shifting it right by 2 gives its index in
// HEAP32, whose elements are 4 bytes. Each line has two ints, left then top, so 2 * count elements
// are read, and Array.from copies them out before the vector behind them is freed. The texts are
// split again on character 31, the separator setLines joins them with.
EM_JS(void, js_setLines, (int id, const char* texts, const int* places, int count, int lineHeight), {
    const list = UTF8ToString(texts);
    const first = places >> 2;
    BremoraPage.setLines(id, list ? list.split(String.fromCharCode(31)) : [],
                         Array.from(HEAP32.subarray(first, first + 2 * count)), lineHeight);
});
EM_JS(void, js_setVisible, (int id, int visible), { BremoraPage.setVisible(id, visible !== 0); });
EM_JS(void, js_setColours,
      (int id, const char* back, const char* fore, const char* mid, const char* border, const char* mark), {
    BremoraPage.setColours(id, UTF8ToString(back), UTF8ToString(fore), UTF8ToString(mid), UTF8ToString(border),
                           UTF8ToString(mark));
});
EM_JS(void, js_setPicture, (int id, const char* file), { BremoraPage.setPicture(id, UTF8ToString(file)); });
EM_JS(void, js_setSpoken, (int id, int role, const char* name, const char* description), {
    BremoraPage.setSpoken(id, role, UTF8ToString(name), UTF8ToString(description));
});
EM_JS(void, js_announce, (const char* text), { BremoraPage.announce(UTF8ToString(text)); });
EM_JS(void, js_setRunState, (int canPause, int paused, int canStep, int canCopy), {
    BremoraPage.setRunState(canPause !== 0, paused !== 0, canStep !== 0, canCopy !== 0);
});
EM_JS(void, js_copyValues, (const char* text, const char* html, const char* said), {
    BremoraPage.copyValues(UTF8ToString(text), UTF8ToString(html), UTF8ToString(said));
});
EM_JS(void, js_setReadingStop, (int id), { BremoraPage.setReadingStop(id); });
// The width comes back unrounded, in CSS pixels; callers round it as they need.
EM_JS(double, js_textWidth, (const char* font, const char* text), {
    return BremoraPage.textWidth(UTF8ToString(font), UTF8ToString(text));
});
EM_JS(int, js_lineHeight, (const char* font), { return BremoraPage.lineHeight(UTF8ToString(font)); });
EM_JS(void, js_prepareCaption, (const char* font, const char* text), {
    BremoraPage.prepareCaption(UTF8ToString(font), UTF8ToString(text));
});
EM_JS(void, js_preparePicture, (const char* file), { BremoraPage.preparePicture(UTF8ToString(file)); });
EM_JS(void, js_startTimer, (int id, int interval), { BremoraPage.startTimer(id, interval); });
EM_JS(void, js_stopTimer, (int id), { BremoraPage.stopTimer(id); });
EM_JS(void, js_end, (), { BremoraPage.end(); });
EM_JS(void, js_fatal, (const char* report), { BremoraPage.fatal(UTF8ToString(report)); });
// clang-format on

namespace bremora::dom {

// stringToUTF8 writes at most `size` bytes with its terminator, so a reply longer than 63 bytes is
// cut to fit and still ends in a zero.
std::string numberFormat() {
    char buffer[64] = {};
    js_numberFormat(buffer, sizeof buffer);
    return buffer;
}

void openWindow(int form, const std::string& name, const std::string& title, bool main, int width, int height,
                const std::string& background, const std::string& icon) {
    js_openWindow(form, name.c_str(), title.c_str(), main ? 1 : 0, width, height, background.c_str(),
                  icon.c_str());
}

void showWindow(int form, bool modal) {
    js_showWindow(form, modal ? 1 : 0);
}

void closeWindow(int form) {
    js_closeWindow(form);
}

void focusFirst(int form, int control) {
    js_focusFirst(form, control);
}

// A braced list runs its calls left to right, so the page is asked for width, height and browser
// zoom in that order.
Viewport viewport() {
    return {js_viewportWidth(), js_viewportHeight(), js_browserZoom()};
}

void setScale(double scale, double lineWidth, bool stripBelow, int magnifyPercent) {
    js_setScale(scale, lineWidth, stripBelow ? 1 : 0, magnifyPercent);
}

void prepareScale(double scale) {
    js_prepareScale(scale);
}

void setWindowSize(int form, int width, int height) {
    js_setWindowSize(form, width, height);
}

void addControl(const ControlElement& e) {
    js_addControl(e.id, e.form, e.parent, static_cast<int>(e.kind), e.name.c_str(), e.index, e.z, e.tab,
                  e.font.c_str());
}

void setFont(int id, const std::string& font) {
    js_setFont(id, font.c_str());
}

void setBox(int id, int x, int y, int width, int height) {
    js_setBox(id, x, y, width, height);
}

// The page gets the gap's left edge and `room`, the distance from that edge to where the text
// starts: a gap at x 8 with the text at 12 gives room 4.
void setFrameCaption(int id, const std::string& text, const FrameCaption& place, int textWidth) {
    js_setFrameCaption(id, text.c_str(), place.borderTop, place.gap.x, place.textLeft - place.gap.x,
                       textWidth);
}

// One call carries any number of lines as two flat encodings: the texts joined into one string,
// the places as pairs. Lines "ab" at (3, 4) and "cd" at (3, 20) go as "ab\x1fcd" with places 3, 4,
// 3, 20 and count 2.
void setLines(int id, const std::vector<CaptionLine>& lines, int lineHeight) {
    // The texts apart by a character no caption holds; each line's left and top.
    std::string texts;
    std::vector<int> places;
    for (const CaptionLine& line : lines) {
        // `places` gains two entries per line, so it is empty exactly while the first line is
        // added, and the separator goes before every line but the first.
        if (!places.empty())
            texts += '\x1f';
        texts += line.text;
        places.push_back(line.x);
        places.push_back(line.y);
    }
    // The count is that of `lines`, so the page reads exactly the pairs pushed above; the vector
    // lives until the call returns.
    js_setLines(id, texts.c_str(), places.data(), static_cast<int>(lines.size()), lineHeight);
}

void setVisible(int id, bool visible) {
    js_setVisible(id, visible ? 1 : 0);
}

void setColours(int id, const std::string& back, const std::string& fore, const std::string& midLight,
                const std::string& border, const std::string& focusMark) {
    js_setColours(id, back.c_str(), fore.c_str(), midLight.c_str(), border.c_str(), focusMark.c_str());
}

void setPicture(int id, const std::string& file) {
    js_setPicture(id, file.c_str());
}

// The role crosses as its integer value, Button 0 to Hidden 5.
void setSpoken(int id, Role role, const std::string& name, const std::string& description) {
    js_setSpoken(id, static_cast<int>(role), name.c_str(), description.c_str());
}

void announce(const std::string& text) {
    js_announce(text.c_str());
}

void setRunState(bool canPause, bool paused, bool canStep, bool canCopy) {
    js_setRunState(canPause ? 1 : 0, paused ? 1 : 0, canStep ? 1 : 0, canCopy ? 1 : 0);
}

void copyValues(const std::string& text, const std::string& html, const std::string& said) {
    js_copyValues(text.c_str(), html.c_str(), said.c_str());
}

void setReadingStop(int id) {
    js_setReadingStop(id);
}

double textWidth(const std::string& font, const std::string& text) {
    return js_textWidth(font.c_str(), text.c_str());
}

int lineHeight(const std::string& font) {
    return js_lineHeight(font.c_str());
}

// The lambda holds `font` by reference, hence the header's rule that `font` outlive the measure;
// each view is copied into a std::string because the bridge needs a terminated text.
TextMeasure measureIn(const std::string& font) {
    return [&font](std::string_view text) { return textWidth(font, std::string(text)); };
}

void prepareCaption(const std::string& font, const std::string& text) {
    js_prepareCaption(font.c_str(), text.c_str());
}

void preparePicture(const std::string& file) {
    js_preparePicture(file.c_str());
}

void startTimer(int id, int interval) {
    js_startTimer(id, interval);
}

void stopTimer(int id) {
    js_stopTimer(id);
}

// Only tells BremoraPage.end; this side keeps no state of its own about the ending.
void end() {
    js_end();
}

void fatal(const std::string& report) {
    js_fatal(report.c_str());
}

} // namespace bremora::dom
