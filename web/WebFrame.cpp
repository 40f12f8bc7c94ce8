// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebFrame.h"

#include "CaptionPlacement.h"
#include "Control.h"
#include "Css.h"

#include <cmath>
#include <string>

namespace bremora {

void WebFrame::place() {
    WebView::place();
    layCaption();
}

// The width is rounded up, 41.2 pixels becoming 42, so the gap frameCaptionAt cuts in the border
// is never narrower than the drawn text.
void WebFrame::layCaption() {
    const std::string caption = control().Caption.get();
    const std::string font = cssFont(control().layoutRow().fontUsed(), scale());
    const int textWidth = static_cast<int>(std::ceil(dom::textWidth(font, caption)));
    FrameCaption place = frameCaptionAt(scale(), textWidth, dom::lineHeight(font));
    // Without a caption the border runs along the frame's top.
    if (caption.empty())
        place.borderTop = 0;
    dom::setFrameCaption(id(), caption, place, textWidth);
}

// No mid-light or border colour here: both go empty.
void WebFrame::colour() {
    dom::setColours(id(), cssColour(control().BackColor), cssColour(control().layoutRow().foreColor), "", "");
}

} // namespace bremora
