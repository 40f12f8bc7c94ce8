// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string>

namespace bremora {

class Control;

// The one way an event from the screen (a click, a clock's tick, a closed
// window) reaches the handlers, the same for every toolkit: nothing once the
// program has ended; a click only on a control the pupil can see; the
// handler guarded, so that an error ends the lesson with its French report;
// and once the handler is done, what a screen reader hears is brought up to
// date, so that every name reads its final value.
class EventDelivery {
  public:
    // What a toolkit does with the outcome: only show it.
    class Screen {
      public:
        virtual ~Screen() = default;
        // The program has ended (Application's End, or a failure): no event runs.
        virtual bool ended() const = 0;
        // Stops every clock at once, before anything is shown of a failure, so
        // that no tick runs behind the report.
        virtual void stopClocks() = 0;
        // Shows the report and ends the program.
        virtual void showFatal(const std::string& report) = 0;
        // Tells assistive technology what changed in the windows.
        virtual void updateSpoken() = 0;
    };

    explicit EventDelivery(Screen& screen) : screen_(screen) {}

    // Each returns whether the event reached its handler: false when it was
    // dropped (the program had ended, or the pupil could not see the control).
    bool click(Control& control);
    bool tick(Control& timer);
    // Any other event, e.g. a window closed by the window system.
    bool run(const std::function<void()>& event);

  private:
    Screen& screen_;
};

} // namespace bremora
