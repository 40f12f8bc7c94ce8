// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebFrame.h"

#include "Control.h"
#include "Css.h"

namespace bremora {

void WebFrame::apply(PropertyId id) {
    if (id == PropertyId::Caption)
        dom::setCaption(this->id(), control().Caption);
    else
        WebView::apply(id);
}

void WebFrame::colour() {
    dom::setColours(id(), cssColour(control().BackColor), cssColour(control().layoutRow().foreColor), "", "");
}

} // namespace bremora
