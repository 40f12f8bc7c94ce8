// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ControlView.h"
#include "EventDelivery.h"
#include "Toolkit.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bremora {

class Control;

// What the headless toolkit shows of a failing handler: the French report the
// pupil would read (what()). The program has ended by then.
class FatalReport : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A window system without a screen: it keeps the forms' properties as they are,
// records what a screen would have been asked to do, and runs the timers on a
// clock that the caller moves by hand. Its events go through EventDelivery as
// on a screen; a failing handler ends the program and its report reaches the
// caller as a FatalReport, the windows left as they stood.
class HeadlessToolkit : public Toolkit, private EventDelivery::Screen {
  public:
    explicit HeadlessToolkit(NumberLocale locale = NumberLocale::english());

    const NumberLocale& locale() const override { return locale_; }
    void setLocale(NumberLocale locale) { locale_ = std::move(locale); }

    void formLoaded(Form& form) override;
    void formUnloading(Form& form) override;
    void show(Form& form) override;
    // Without a screen nothing can block: returns at once, and the window
    // stays modal until close().
    void showModal(Form& form) override;
    void end() override;

    // A user's click on a button (an array element when index is given). It
    // reaches the window only if the window takes input (loaded, shown, no
    // other window modal over it); the delivery then drops it if the button is
    // not seen. Returns whether the click reached its handler.
    bool click(Form& form, std::string_view control, std::optional<std::int16_t> index = {});
    // The window's close box: unloads it and lets its modal Show return.
    void close(Form& form);
    // Moves the clock; every tick that falls due meanwhile fires in time order,
    // each at its own moment.
    void advance(std::int64_t milliseconds);
    // The way this screen's events reach the handlers, for the teacher's run
    // controls (RunClock.h), which deliver a day as a tick would.
    EventDelivery& delivery() { return delivery_; }
    std::int64_t now() const { return now_; }

    bool ended() const override { return ended_; }
    bool isShown(const Form& form) const;
    // The window currently shown modally, or null.
    Form* modalForm() const { return modal_.empty() ? nullptr : modal_.back(); }

    // What a screen would have been asked, in order: "load Form2", "show Form3",
    // "modal Form2", "unload Form2", "refresh Form2.Shape1(0)", "fatal", "end".
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

  protected:
    // A control has just been painted, as a screen would at its Refresh; for
    // tests that look at how it stood then.
    virtual void refreshed(const Control&) {}

  private:
    // Each control's view: records repaints and runs its timer.
    class View : public ControlView {
      public:
        View(HeadlessToolkit& toolkit, Control& control) : toolkit_(toolkit), control_(control) {}
        void changed(PropertyId id) override;
        void refresh() override;

      private:
        HeadlessToolkit& toolkit_;
        Control& control_;
    };

    // What the delivery of an event asks of this screen.
    void stopClocks() override;
    void showFatal(const std::string& report) override;
    void updateSpoken() override {}

    bool takesInput(const Form& form) const;
    void schedule(Control& timer);

    struct Schedule {
        std::int64_t due;
        std::uint64_t sequence; // keeps timers that fall due together in the order they were enabled
    };

    NumberLocale locale_;
    std::int64_t now_ = 0;
    std::uint64_t sequence_ = 0;
    bool ended_ = false;
    std::vector<Form*> loaded_;
    std::vector<Form*> shown_;
    std::vector<Form*> modal_;
    std::map<Control*, Schedule> timers_;
    std::map<const Form*, std::vector<std::unique_ptr<View>>> views_;
    std::vector<std::string> calls_;
    EventDelivery delivery_{*this};
};

} // namespace bremora
