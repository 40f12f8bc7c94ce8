// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in a browser page: the menu is shown, and main returns at once;
// from then on the page calls the program for each click and clock tick.

#include "Application.h"
#include "Form1.h"
#include "Form2.h"
#include "WebToolkit.h"

#include <emscripten.h>

namespace {

// It lives as long as the page: nothing destroys it when main returns.
bremora::WebToolkit& toolkit() {
    static bremora::WebToolkit page;
    return page;
}

} // namespace

// Called by the page once the menu is on the screen: the documents' captions
// and pictures are made ready, so that each opens sooner the first time.
extern "C" EMSCRIPTEN_KEEPALIVE void bremora_prepare() {
    toolkit().prepare(bremora::Form1::Layout());
    toolkit().prepare(bremora::Form2::Layout());
}

int main() {
    // Document 2 is the largest window: every window is drawn at the scale at
    // which it fits the page, so that they keep their sizes relative to one another.
    toolkit().fitAround(bremora::Form2::Layout());
    static bremora::Application application(toolkit());
    application.Start();
    return 0;
}
