// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in a browser page: the menu is shown, and main returns at once;
// from then on the page calls the program for each click and clock tick.

#include "Application.h"
#include "WebToolkit.h"

int main() {
    // They live as long as the page: nothing destroys them when main returns.
    static bremora::WebToolkit toolkit;
    static bremora::Application application(toolkit);
    application.Start();
    return 0;
}
