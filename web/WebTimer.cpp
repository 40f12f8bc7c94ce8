// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebTimer.h"

#include "Control.h"
#include "Dom.h"

namespace bremora {

WebTimer::WebTimer(Control& control, int id) : control_(control), id_(id) {}

void WebTimer::changed(PropertyId id) {
    if (id == PropertyId::Enabled)
        follow();
}

void WebTimer::follow() {
    const bool enabled = control_.Enabled && control_.layoutRow().interval > 0;
    // Enabling a running clock does not restart it.
    if (enabled && !running_) {
        running_ = true;
        dom::startTimer(id_, control_.layoutRow().interval);
    } else if (!enabled) {
        stop();
    }
}

void WebTimer::stop() {
    if (!running_)
        return;
    running_ = false;
    dom::stopTimer(id_);
}

} // namespace bremora
