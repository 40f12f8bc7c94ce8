// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EventDelivery.h"
#include "Layout.h"
#include "ReadingStops.h"
#include "Scale.h"
#include "Toolkit.h"
#include "WebWindow.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace bremora {

class Control;
class Form;

// The browser toolkit: builds the windows as page elements and takes the
// page's clicks, clock ticks and closed windows back to the forms. A browser
// cannot wait inside a handler, so showModal returns at once; what follows a
// closed document (its unloading, the focus going back to the menu) happens
// when the page says it has closed.
class WebToolkit : public Toolkit, private EventDelivery::Screen {
  public:
    WebToolkit();
    ~WebToolkit() override;

    const NumberLocale& locale() const override { return locale_; }
    void formLoaded(Form& form) override;
    void formUnloading(Form& form) override;
    void show(Form& form) override;
    void showModal(Form& form) override;
    void end() override;

    // Measures the captions and decodes the pictures of a window not yet
    // open, so that its first opening is quicker. Call it once the first
    // window is on the screen.
    void prepare(const FormLayout& layout);

    // Every window is drawn at the scale at which `largest` fits the page's
    // viewport as it is at the browser's 100 %, times the pupil's
    // magnification and the browser's zoom, never smaller than that fit.
    void fitAround(const FormLayout& largest);
    void viewportChanged(double width, double height, double browserZoom);
    void magnify(Magnify key);
    double scale() const { return scale_; }
    // The browser's own zoom, and the width of the windows' lines in screen
    // pixels: a CSS pixel is `browserZoom()` screen pixels.
    double browserZoom() const { return browserZoom_; }
    int screenLineWidth() const { return screenLineWidth_; }

    // From the page.
    void click(int id);
    void tick(int id);
    void closed(int windowId);
    // A key on a chart, by its view's id: says the point it reaches.
    void readPoint(int id, PointKey key);

    bool ended() const override { return ended_; }
    int newId() { return nextId_++; }
    void enrolView(int id, Control& control) { controlsById_[id] = &control; }

    // The one toolkit of the page, for the calls that come from it.
    static WebToolkit* current() { return current_; }

  private:
    WebWindow* windowOf(const Form& form) const;
    void rescale();
    // The scale on the screen, in CSS pixels at the browser's 100 %, at a
    // magnification of the fitted scale `fitted`.
    double scaleOnScreen(double fitted, int percent) const;
    // What the delivery of an event asks of the page.
    void stopClocks() override;
    void showFatal(const std::string& report) override;
    void updateSpoken() override;

    static WebToolkit* current_;
    NumberLocale locale_;
    std::vector<std::unique_ptr<WebWindow>> windows_;
    std::map<int, Control*> controlsById_;
    int nextId_ = 1;
    bool ended_ = false;
    ScreenSize viewport_;
    double browserZoom_ = 1.0;
    ScreenSize fitted_;
    int magnifyPercent_ = MagnifyFitPercent;
    int shownPercent_ = 0;
    double scale_ = 1.0;
    int screenLineWidth_ = 1;
    bool stripBelow_ = false;
    EventDelivery delivery_{*this};
};

} // namespace bremora
