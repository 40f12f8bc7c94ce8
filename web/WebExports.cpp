// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions the page calls the program by: each hands the call to the
// page's one toolkit while there is one.

#include "WebToolkit.h"

#include <emscripten.h>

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

EMSCRIPTEN_KEEPALIVE void bremora_closed(int windowId) {
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->closed(windowId);
}
}
