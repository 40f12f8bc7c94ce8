// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EventDelivery.h"
#include "Scale.h"
#include "Toolkit.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace bremora {

class Control;
struct FormLayout;
class QtFormWindow;
class RuntimeError;

// The window-and-control layer on a real screen: each loaded form becomes a
// QtFormWindow whose views its controls tell of every change, and clicks and
// ticks are handed back to the form's handlers. An error that leaves a handler
// is fatal: it is reported in French and the program ends with status 1.
class QtToolkit : public Toolkit, private EventDelivery::Screen {
  public:
    QtToolkit();
    ~QtToolkit() override;

    const NumberLocale& locale() const override { return locale_; }

    void formLoaded(Form& form) override;
    void formUnloading(Form& form) override;
    void show(Form& form) override;
    // Returns once the window has been closed and unloaded.
    void showModal(Form& form) override;
    void end() override;

    // Events from the widgets.
    void deliverClick(Control& control);
    void deliverTick(Control& timer);
    // The way events reach the handlers, for the teacher's run controls
    // (RunClock.h), which deliver one more day as a tick would.
    EventDelivery& delivery() { return delivery_; }

    // The pupil's magnification of every window, on top of the screen's own
    // scale: 1 at 100 %, in the core's steps between its least and most, and
    // no larger than the step at which the largest window, frame included,
    // fits the screen's available area. It lasts until the program ends.
    double magnification() const { return magnifyPercent_ / 100.0; }
    int magnifyPercent() const { return magnifyPercent_; }
    void magnify(Magnify step);
    // The largest window the program may open, loaded or not: magnifying stops
    // where it would no longer fit.
    void fitAround(const FormLayout& largest) { largest_ = &largest; }
    // The most the magnification may reach now, on the windows' screen.
    int mostPercent() const;

    // What a window system's frame (title bar, borders) adds to a window with
    // a title bar, once one has been seen; windows opened later are placed
    // with it before the window system draws theirs.
    QSize titledFrame() const { return titledFrame_.value_or(QSize(0, 0)); }
    void frameSeen(QSize frame) { titledFrame_ = frame; }

    // The user asked the system for high contrast: the keyboard focus is then
    // marked by a solid outline rather than the dotted one. Read from the
    // system where Qt tells it (Qt 6.10 and later); tests may set it.
    bool highContrast() const { return highContrast_; }
    void setHighContrast(bool on);

    // The window of a loaded form, or null.
    QtFormWindow* windowOf(const Form& form) const;
    bool ended() const override { return ended_; }
    int exitCode() const { return exitCode_; }

    // Where the fatal report goes; by default a critical message box. Tests and
    // tools may take it instead.
    void setReportSink(std::function<void(const QString&)> sink) { reportSink_ = std::move(sink); }

  private:
    // What the delivery of an event asks of this screen.
    void stopClocks() override;
    void showFatal(const std::string& report) override;
    void updateSpoken() override;

    NumberLocale locale_;
    std::vector<QtFormWindow*> windows_; // owned; a handful at most
    bool ended_ = false;
    int exitCode_ = 0;
    int magnifyPercent_ = 100;
    const FormLayout* largest_ = nullptr;
    std::optional<QSize> titledFrame_;
    bool highContrast_ = false;
    std::function<void(const QString&)> reportSink_;
    EventDelivery delivery_{*this};
};

// The user's number format as Qt's system locale gives it.
NumberLocale systemNumberLocale();

} // namespace bremora
