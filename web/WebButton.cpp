// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebButton.h"

#include "CaptionPlacement.h"
#include "Control.h"
#include "ControlColours.h"
#include "Css.h"
#include "FocusMark.h"
#include "WebToolkit.h"

#include <cmath>
#include <string>

namespace bremora {

void WebButton::place() {
    WebView::place();
    layCaption();
}

void WebButton::layCaption() {
    const std::string font = cssFont(control().layoutRow().fontUsed(), scale());
    const PixelBox box = laidOutBox();
    // The caption's box is counted in screen pixels, where the bevel's
    // lines are whole, as on the desktop.
    const double browserZoom = toolkit().browserZoom();
    const int line = toolkit().screenLineWidth();
    const PixelBox onScreen =
        buttonCaptionBox(static_cast<int>(std::lround(box.width * browserZoom)),
                         static_cast<int>(std::lround(box.height * browserZoom)), line, false);
    // The page places the lines from inside the button's border, one line wide.
    const PixelBox face{
        static_cast<int>(std::lround((onScreen.x - line) / browserZoom)),
        static_cast<int>(std::lround((onScreen.y - line) / browserZoom)),
        static_cast<int>(std::lround(onScreen.width / browserZoom)),
        static_cast<int>(std::lround(onScreen.height / browserZoom)),
    };
    const int lineHeight = dom::lineHeight(font);
    dom::setLines(id(),
                  placeCaptionLines(control().Caption.get(), face, Alignment::Center, lineHeight, true,
                                    dom::measureIn(font)),
                  lineHeight);
}

void WebButton::colour() {
    const Colour face = buttonFaceOf(control());
    // The page draws the ordinary mark by itself, and the forced-colours one,
    // which only the browser can tell, in the system's highlight.
    const FocusMark mark = focusMarkFor(ContrastPreference::High, 1, lightSchemeRgb(face));
    dom::setColours(id(), cssColour(face), cssColour(control().layoutRow().foreColor), cssLighter(face), "",
                    cssRgb(mark.colour));
}

} // namespace bremora
