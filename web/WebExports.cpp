// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions the page calls the program by: each hands the call to the
// page's one toolkit while there is one.

#include "MagnifyKeys.h"
#include "ReadingStops.h"
#include "WebToolkit.h"

#include <emscripten.h>

#include <optional>

// The page's way in.
extern "C" {

EMSCRIPTEN_KEEPALIVE void bremora_click(int id) {
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->click(id);
}

EMSCRIPTEN_KEEPALIVE void bremora_tick(int id) {
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->tick(id);
}

EMSCRIPTEN_KEEPALIVE void bremora_viewport(double width, double height, double browserZoom) {
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->viewportChanged(width, height, browserZoom);
}

// -1 smaller, +1 larger, 0 back to the fitted scale.
EMSCRIPTEN_KEEPALIVE void bremora_magnify(int direction) {
    using bremora::Magnify;
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->magnify(direction > 0 ? Magnify::In : direction < 0 ? Magnify::Out : Magnify::Reset);
}

// A key press in the desktop's terms: the character it types and where its
// key lies. 1 when it magnified, reduced or reset the windows, so that the
// page keeps it from the browser's own zoom; 0 for any other key.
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

// A key on a chart: 0 next, 1 previous, 2 first, 3 last (the page's PointKeys).
EMSCRIPTEN_KEEPALIVE void bremora_read_point(int id, int key) {
    if (key < 0 || key > 3)
        return;
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->readPoint(id, static_cast<bremora::PointKey>(key));
}

EMSCRIPTEN_KEEPALIVE void bremora_closed(int windowId) {
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->closed(windowId);
}
}
