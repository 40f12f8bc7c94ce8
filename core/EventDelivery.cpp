// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EventDelivery.h"

#include "Form.h"
#include "RuntimeError.h"

#include <cstdio>

namespace bremora {

void EventDelivery::click(Control& control) {
    // A click that reached a control hidden meanwhile (or in a hidden frame) is
    // one the pupil could not have aimed at.
    if (!control.isSeen())
        return;
    run([&control] { control.form().Click(control); });
}

void EventDelivery::tick(Control& timer) {
    run([&timer] { timer.form().Tick(timer); });
}

void EventDelivery::run(const std::function<void()>& event) {
    if (screen_.ended())
        return;
    if (const auto report = failureOf(event)) {
        screen_.stopClocks();
        // Also where a teacher's terminal or a log keeps it.
        std::fprintf(stderr, "%s\n", report->c_str());
        std::fflush(stderr);
        screen_.showFatal(*report);
        return;
    }
    // The handler may have ended the program.
    if (!screen_.ended())
        screen_.updateSpoken();
}

} // namespace bremora
