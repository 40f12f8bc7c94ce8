// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebShape.h"

#include "Control.h"
#include "Css.h"

namespace bremora {

void WebShape::colour() {
    const LayoutRow& row = control().layoutRow();
    // An unfilled shape gets a transparent back, and an unshown border gets an empty colour; the
    // two middle colours stay empty.
    dom::setColours(id(), row.shapeFilled ? cssColour(control().BackColor) : "transparent", "", "",
                    row.borderShown ? cssColour(row.borderColor) : "");
}

} // namespace bremora
