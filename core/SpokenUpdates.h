// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SpokenText.h"

#include <string>
#include <vector>

namespace bremora {

class Control;
class Form;

// What a screen reader was last told of one window's controls, and what it
// must be told now. Every toolkit keeps one per window and reads it after
// each event; it only passes on what this says.
//
// The announcement rule: nothing is announced when the window is first read
// (a window that opens is read by its title and its focus; an outcome it
// already shows is no news), and the sentences that appear in one event are
// joined into one announcement in reading order, because a second
// announcement cut off the first on every screen reader tried. A press is
// answered first: the reply of the control last clicked, if the window took a
// click since it was last read, then the sentences that appeared.
class SpokenUpdates {
  public:
    struct Change {
        const Control* control;
        Spoken spoken;
    };
    struct Update {
        // Controls whose name, role or description changed, in layout order.
        std::vector<Change> changes;
        // Empty when nothing is to be announced.
        std::string announcement;
    };

    // Reads every control of the window again (timers have nothing to say).
    // A control whose reading fails keeps what it had: a name that cannot be
    // read must not end the lesson.
    Update update(const Form& form);

  private:
    bool first_ = true;
    int clicksSeen_ = 0;
    std::vector<Spoken> told_; // by control order
};

} // namespace bremora
