// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReadingStops.h"
#include "SpokenUpdates.h"

#include <QString>

#include <map>

class QWidget;

namespace bremora {

class Control;
class QtFormWindow;

// Lets assistive technology (a screen reader, through AT-SPI on Linux) see the
// program's windows: gives every control view a role, keeps the frames' and
// windows' children in layout order without the controls that are read with
// another one. Installed once, before the first window is built.
void installAccessibility();

// What a screen reader knows of one window: the names and descriptions of its
// controls, brought up to date after each event, and the announcements of an
// outcome (the mouse dies, the curve is finished) through an object that shows
// nothing on the screen.
class QtWindowAccessibility {
  public:
    explicit QtWindowAccessibility(QtFormWindow& window);

    // Reads every control again; tells assistive technology what changed.
    void update();
    // A key on a chart: says the point it takes the pupil to.
    void readPoint(const Control& chart, PointKey key);
    // The last sentence announced and how many were, for tests.
    QString lastAnnouncement() const;
    int announcementCount() const { return announcements_; }

  private:
    void announce(const QString& sentence);

    QtFormWindow& window_;
    QWidget* announcer_;
    SpokenUpdates spoken_;
    int announcements_ = 0;
    // The point each chart was last read at.
    std::map<const Control*, int> pointAt_;
};

} // namespace bremora
