// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace bremora {

// The measures both toolkits draw buttons and frames by, counted in lines: a
// line is the whole-pixel width of a drawn line at the window's scale
// (lineWidthAt), so that everything grows with the scale in whole pixels.
//
// make_page.py copies the constants of this namespace into the page's script
// (as `Drawing`) and into its styles (as custom properties such as
// --focus-mark-inset-lines), so the page has no numbers of its own for them.
// It reads each line as written (web/page_constants.py): every line here is
// `constexpr int Name = <whole number>;`, and anything else stops the page's
// build.
namespace drawing {
// A button's bevel: a light and a dark line on each side.
constexpr int BevelLines = 2;
// The keyboard focus mark's outer edge lies this far inside the button's edge,
// one line of face clear of the bevel.
constexpr int FocusMarkInsetLines = 3;
// The mark's width: the desktop's dotted line, and the solid mark drawn where
// the user asked for high contrast or the system forces its colours.
constexpr int FocusMarkLines = 1;
constexpr int HighContrastFocusMarkLines = 2;
// A button's caption keeps this clear of every edge, and moves this far right
// and down while the button is held down.
constexpr int ButtonCaptionInsetLines = 3;
constexpr int PressedShiftLines = 1;
// A frame's caption starts this many pixels at 100 % from the frame's left
// edge, over a gap in the border that leaves this much room each side of the
// text: scaled with the text rather than by whole lines.
constexpr int FrameCaptionLeft = 8;
constexpr int FrameCaptionRoom = 2;
} // namespace drawing

} // namespace bremora
