// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtTimer.h"

#include "Control.h"
#include "QtToolkit.h"

namespace bremora {

QtTimer::QtTimer(Control& control, QtFormWindow& window, QObject* parent)
    : QObject(parent), QtControlView(control, window) {
    // A precise timer keeps the millisecond interval, rather than letting Qt move timeouts to save
    // wakeups.
    timer_.setTimerType(Qt::PreciseTimer);
    // The interval is read only here; apply follows Enabled alone.
    timer_.setInterval(control.layoutRow().interval);
    connect(&timer_, &QTimer::timeout, this, [this] { this->toolkit().deliverTick(this->control()); });
    followEnabled();
}

void QtTimer::apply(PropertyId id) {
    if (id == PropertyId::Enabled)
        followEnabled();
}

void QtTimer::followEnabled() {
    // An interval of 0 or below keeps the timer stopped even when Enabled is true.
    const bool enabled = control().Enabled && control().layoutRow().interval > 0;
    // Enabling a running timer does not restart it.
    if (enabled && !timer_.isActive())
        timer_.start();
    else if (!enabled)
        timer_.stop();
}

} // namespace bremora
