// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"
#include "ControlView.h"
#include "Dom.h"
#include "Layout.h"
#include "Pixels.h"

#include <string>
#include <vector>

namespace bremora {

class Control;
class WebToolkit;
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
    // Tells the page the control's box (a label: with its caption).
    virtual void place();
    // Where the layout and the handlers put the control, in pixels at the scale.
    PixelBox laidOutBox() const;
    double scale() const;
    const WebToolkit& toolkit() const;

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
    // The caption goes with the box: it is laid in the button's face.
    void place() override;

  private:
    void layCaption();
};

class WebLabel : public WebView {
  public:
    using WebView::WebView;

  protected:
    dom::Kind kind() const override { return dom::Kind::Label; }
    void apply(PropertyId id) override;
    void colour() override;
    // The box follows the caption when the label is sized to it, and the
    // caption is broken into lines or its words go to their places: all
    // measured here, in the page's font.
    void place() override;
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
