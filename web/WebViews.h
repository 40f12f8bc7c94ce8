// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"
#include "ControlView.h"
#include "Dom.h"
#include "Layout.h"

#include <string>

namespace bremora {

class Control;
class WebWindow;

// The page element of one control. The base places it and shows or hides it;
// each kind adds what it draws. Every change also tells the window that what a
// screen reader hears may have changed.
class WebView : public ControlView {
  public:
    WebView(Control& control, WebWindow& window, int id);

    void changed(PropertyId id) override;
    // The browser paints once the running handler returns, which is as soon
    // as a page can.
    void refresh() override {}

    // Creates the element with the control's layout values.
    void createElement(int parent, int z);
    // Places and draws it again at its window's new scale.
    void rescale();
    virtual void stop() {}

    int id() const { return id_; }
    Control& control() const { return control_; }

  protected:
    virtual dom::Kind kind() const = 0;
    virtual void apply(PropertyId id);
    virtual void colour() {}
    void place();
    double scale() const;

  private:
    Control& control_;
    WebWindow& window_;
    int id_;
};

class WebButton : public WebView {
  public:
    using WebView::WebView;

  protected:
    dom::Kind kind() const override { return dom::Kind::Button; }
    void apply(PropertyId id) override;
    void colour() override;
};

class WebLabel : public WebView {
  public:
    using WebView::WebView;

  protected:
    dom::Kind kind() const override { return dom::Kind::Label; }
    void apply(PropertyId id) override;
    void colour() override;
};

class WebImage : public WebView {
  public:
    using WebView::WebView;

  protected:
    dom::Kind kind() const override { return dom::Kind::Image; }
    void apply(PropertyId id) override;
};

class WebFrame : public WebView {
  public:
    using WebView::WebView;

  protected:
    dom::Kind kind() const override { return dom::Kind::Frame; }
    void apply(PropertyId id) override;
    void colour() override;
};

class WebShape : public WebView {
  public:
    using WebView::WebView;

  protected:
    dom::Kind kind() const override { return dom::Kind::Shape; }
    void colour() override;
};

// A clock of the page; it has no element.
class WebTimer : public ControlView {
  public:
    WebTimer(Control& control, int id);
    void changed(PropertyId id) override;
    void refresh() override {}
    // Starts or stops the clock to follow Enabled.
    void follow();
    void stop();

  private:
    Control& control_;
    int id_;
    bool running_ = false;
};

// A layout font as CSS at a scale, in the bundled font.
std::string cssFont(const Font& font, double scale = 1.0);

// A layout colour as CSS; system colours in the desktop's light scheme.
std::string cssColour(Colour colour);
// The light inner edge of a button's bevel: its face, lighter.
std::string cssLighter(Colour colour);

} // namespace bremora
