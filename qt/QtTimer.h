// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QtControlView.h"

#include <QObject>
#include <QTimer>

namespace bremora {

// A Timer: a precise QTimer running while Enabled, each timeout delivered to the
// window's Timer handler. QTimer schedules against the clock and never queues
// more than one pending tick.
class QtTimer : public QObject, public QtControlView {
  public:
    QtTimer(Control& control, QtFormWindow& window, QObject* parent);

    QWidget* widget() override { return nullptr; }

    void stop() override { timer_.stop(); }
    bool isRunning() const { return timer_.isActive(); }

  protected:
    void apply(PropertyId id) override;

  private:
    void followEnabled();

    QTimer timer_;
};

} // namespace bremora
