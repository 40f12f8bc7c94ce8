// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReadingStops.h"
#include "SpokenUpdates.h"

#include <map>
#include <memory>
#include <vector>

namespace bremora {

class Form;
class WebTimer;
class WebToolkit;
class WebView;

// One loaded window on the page: the main window as a panel in the middle of
// the page, any other as a modal dialog with a title bar and a close box.
class WebWindow {
  public:
    WebWindow(Form& form, WebToolkit& toolkit, int id);
    ~WebWindow();
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    Form& form() const { return form_; }
    int id() const { return id_; }
    double scale() const;
    const WebToolkit& toolkit() const { return toolkit_; }

    // Draws the window again at the toolkit's new scale.
    void rescale();
    void stopTimers();
    // Gives the keyboard to the first button of the tab cycle that can be seen.
    void focusFirst();
    void markSpokenStale() { spokenStale_ = true; }
    // Tells the page what a screen reader hears, where it changed.
    void updateSpoken();
    // A document just opened: its title and the button it gives the keyboard
    // to, which browsers do not all say of a window shown with the focus in it.
    void announceOpening();
    // A key on a chart: says the point it takes the pupil to.
    void readPoint(const Control& chart, PointKey key);

  private:
    Form& form_;
    WebToolkit& toolkit_;
    int id_;
    std::vector<std::unique_ptr<WebView>> views_;   // by control, null for timers
    std::vector<std::unique_ptr<WebTimer>> timers_; // by control, null for the rest
    SpokenUpdates spoken_;
    bool spokenStale_ = true;
    // The point each chart was last read at.
    std::map<const Control*, int> pointAt_;
};

} // namespace bremora
