// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ControlColours.h"

namespace bremora {

// What the user asked of the system's colours. Forced colours (the system
// drawing in its own few colours) only a browser can tell, so the page's
// styles draw that form alone, in the system's highlight.
enum class ContrastPreference {
    Ordinary,
    // More contrast, in the program's own colours.
    High,
};

enum class FocusMarkLine { Dotted, Solid };

// The ring that shows which button has the keyboard, in a button's pixels.
struct FocusMark {
    FocusMarkLine line = FocusMarkLine::Dotted;
    // From the button's outer edge to the ring's outer edge, and the ring's width.
    int inset = 0;
    int width = 0;
    Rgb colour;

    bool operator==(const FocusMark&) const = default;
};

// The focus mark of a button whose face is `face`, where a drawn line is
// `lineWidth` pixels wide. It grows with the scale in whole lines, so that a
// projector or a magnified window shows it as plainly as the rest; the high
// contrast forms are never thinner than two pixels, whatever the scale.
FocusMark focusMarkFor(ContrastPreference contrast, int lineWidth, Rgb face);

} // namespace bremora
