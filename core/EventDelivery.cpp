// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EventDelivery.h"

#include "Form.h"
#include "RuntimeError.h"

#include <cstdio>

namespace bremora {

bool EventDelivery::click(Control& control) {
    // A click that reached a control hidden meanwhile (or in a hidden frame) is
    // one the pupil could not have aimed at.
    if (!control.isSeen())
        return false;
    return run([&control] { control.form().Click(control); });
}

bool EventDelivery::tick(Control& timer) {
    return run([&timer] { timer.form().Tick(timer); });
}

bool EventDelivery::run(const std::function<void()>& event) {
    if (screen_.ended())
        return false;
    if (const auto report = failureOf(event)) {
        screen_.stopClocks();
        // Also where a teacher's terminal or a log keeps it.
        std::fprintf(stderr, "%s\n", report->c_str());
        std::fflush(stderr);
        screen_.showFatal(*report);
        return true;
    }
    // The handler may have ended the program.
    if (!screen_.ended())
        screen_.updateSpoken();
    return true;
}

} // namespace bremora
