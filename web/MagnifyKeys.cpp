// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page asks the program whether a key press is a magnify key, in the same
// terms as the desktop: the character it types and where its key lies.

#include "MagnifyKeys.h"
#include "WebToolkit.h"

#include <emscripten.h>

#include <optional>

extern "C" {

// 1 when the press magnified, reduced or reset the windows, so that the page
// keeps it from the browser's own zoom; 0 for any other key.
EMSCRIPTEN_KEEPALIVE int bremora_magnify_key(int character, int place, int control, int alt) {
    bremora::KeyPress press;
    press.character = static_cast<char32_t>(character);
    press.place = static_cast<bremora::KeyPlace>(place);
    press.control = control != 0;
    press.alt = alt != 0;
    const std::optional<bremora::Magnify> step = bremora::magnifyKeyAction(press);
    if (!step)
        return 0;
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->magnify(*step);
    return 1;
}

} // extern "C"
