// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebToolkit.h"

#include "Css.h"
#include "Dom.h"
#include "Form.h"
#include "Pixels.h"
#include "Scale.h"
#include "WebTimer.h"
#include "WebView.h"

#include <algorithm>
#include <cmath>

namespace bremora {

namespace {

// The page's number format, "<decimal>\n<group>".
NumberLocale pageLocale() {
    const std::string format = dom::numberFormat();
    const auto cut = format.find('\n');
    // With no newline, or nothing before it, the format falls back to English; ",\n." gives
    // decimal "," and group ".".
    if (cut == std::string::npos || cut == 0)
        return NumberLocale::english();
    return {format.substr(0, cut), format.substr(cut + 1)};
}

} // namespace

// Set by each new toolkit and cleared only by the one it points to, so an older toolkit's
// destruction leaves a newer one in place.
WebToolkit* WebToolkit::current_ = nullptr;

WebToolkit::WebToolkit() : locale_(pageLocale()) {
    current_ = this;
    const dom::Viewport screen = dom::viewport();
    viewport_ = {screen.width, screen.height};
    // A zero or negative zoom is taken as 1, so the later divisions by browserZoom_ stay finite.
    browserZoom_ = screen.browserZoom > 0 ? screen.browserZoom : 1.0;
}

WebToolkit::~WebToolkit() {
    windows_.clear();
    if (current_ == this)
        current_ = nullptr;
}

// Matches by address; null for a form without a window, for example one already unloaded.
WebWindow* WebToolkit::windowOf(const Form& form) const {
    for (const auto& window : windows_)
        if (&window->form() == &form)
            return window.get();
    return nullptr;
}

void WebToolkit::fitAround(const FormLayout& largest) {
    // The whole window: client area, title bar and border, at scale 1.
    fitted_ = {pixelsFromTwips(largest.clientWidth, 1.0) + 2.0 * dom::page::WindowBorder,
               pixelsFromTwips(largest.clientHeight, 1.0) + dom::page::TitleBarHeight +
                   2.0 * dom::page::WindowBorder};
    // fitted_ stays fixed from here on; viewport and magnification changes rescale against it.
    rescale();
}

void WebToolkit::viewportChanged(double width, double height, double browserZoom) {
    if (browserZoom <= 0)
        browserZoom = 1.0;
    // A resize report that changes neither size nor zoom does no work.
    if (width == viewport_.width && height == viewport_.height && browserZoom == browserZoom_)
        return;
    viewport_ = {width, height};
    browserZoom_ = browserZoom;
    rescale();
}

void WebToolkit::magnify(Magnify key) {
    // The page never draws the windows smaller than they fit.
    const int percent = magnified(magnifyPercent_, key, MagnifyFitPercent, MagnifyMostPercent);
    // A key that leaves the percent as it is redraws nothing.
    if (percent == magnifyPercent_)
        return;
    magnifyPercent_ = percent;
    rescale();
}

double WebToolkit::scaleOnScreen(double fitted, int percent) const {
    // The browser's zoom magnifies as the pupil's does; zoomed out, the
    // windows come back to the fit, never smaller.
    const double magnified = std::round(percent * browserZoom_);
    return magnifiedScale(fitted, std::max(MagnifyFitPercent, static_cast<int>(magnified)));
}

void WebToolkit::rescale() {
    // The fit is the one at the browser's 100 %, where the viewport was as
    // many CSS pixels times the browser zoom.
    const ScreenSize atFullSize{viewport_.width * browserZoom_, viewport_.height * browserZoom_};
    const Fit fit = fitWindow(fitted_, atFullSize, dom::page::FitMargin, dom::page::StripThickness);
    const double onScreen = scaleOnScreen(fit.scale, magnifyPercent_);
    // The browser draws each CSS pixel `browserZoom_` times larger.
    const double scale = onScreen / browserZoom_;
    const bool stripBelow = fit.strip == StripSide::Bottom;
    // shownPercent_ also catches a magnification change that leaves both the scale and the strip
    // side as they were.
    if (scale == scale_ && stripBelow == stripBelow_ && magnifyPercent_ == shownPercent_)
        return;
    scale_ = scale;
    // The line width is whole in screen pixels and is then divided by the zoom for the page's CSS
    // pixels.
    screenLineWidth_ = lineWidthAt(onScreen);
    stripBelow_ = stripBelow;
    shownPercent_ = magnifyPercent_;
    dom::setScale(scale_, screenLineWidth_ / browserZoom_, stripBelow_, magnifyPercent_);
    for (const auto& window : windows_)
        window->rescale();
    // The pictures of this scale, then of the steps either side, drawn ahead.
    dom::prepareScale(scale_);
    // Only neighbours within the fit and the most are prepared: at MagnifyFitPercent only the step
    // up is.
    for (const int percent : {magnifyPercent_ + MagnifyStepPercent, magnifyPercent_ - MagnifyStepPercent})
        if (percent >= MagnifyFitPercent && percent <= MagnifyMostPercent)
            dom::prepareScale(scaleOnScreen(fit.scale, percent) / browserZoom_);
}

void WebToolkit::formLoaded(Form& form) {
    // The window takes the next id from newId; closed() later finds the window by that id.
    windows_.push_back(std::make_unique<WebWindow>(form, *this, newId()));
}

void WebToolkit::formUnloading(Form& form) {
    WebWindow* window = windowOf(form);
    if (!window)
        return;
    // Timers stop first; the form's controls then leave the id map, so later clicks and ticks for
    // them find nothing, and the id is copied before erase_if destroys the window.
    window->stopTimers();
    std::erase_if(controlsById_, [&form](const auto& entry) { return &entry.second->form() == &form; });
    const int id = window->id();
    std::erase_if(windows_, [window](const auto& owned) { return owned.get() == window; });
    dom::closeWindow(id);
}

void WebToolkit::show(Form& form) {
    WebWindow* window = windowOf(form);
    // Nothing opens after the end, nor for a form with no window.
    if (!window || ended_)
        return;
    dom::showWindow(window->id(), false);
    window->focusFirst();
}

void WebToolkit::showModal(Form& form) {
    WebWindow* window = windowOf(form);
    if (!window || ended_)
        return;
    dom::showWindow(window->id(), true);
    window->focusFirst();
    window->announceOpening();
}

void WebToolkit::end() {
    // end() runs only once; a second call, or one after showFatal, returns without calling
    // dom::end.
    if (ended_)
        return;
    ended_ = true;
    for (const auto& window : windows_)
        window->stopTimers();
    dom::end();
}

void WebToolkit::prepare(const FormLayout& layout) {
    for (const LayoutRow& row : layout.controls) {
        // Captions are measured at the current scale_, so preparing before fitAround measures them
        // at scale 1.
        if (!row.caption.empty())
            dom::prepareCaption(cssFont(row.fontUsed(), scale_), row.caption);
        if (!row.picture.empty())
            dom::preparePicture(row.picture);
    }
}

void WebToolkit::click(int id) {
    const auto it = controlsById_.find(id);
    // An unknown id, such as one belonging to an unloaded form, is ignored.
    if (it == controlsById_.end())
        return;
    delivery_.click(*it->second);
}

void WebToolkit::tick(int id) {
    const auto it = controlsById_.find(id);
    if (it == controlsById_.end())
        return;
    Control& timer = *it->second;
    delivery_.tick(timer);
}

void WebToolkit::readPoint(int id, PointKey key) {
    const auto it = controlsById_.find(id);
    // Unlike click and tick, a key on a chart is also dropped once the program has ended.
    if (it == controlsById_.end() || ended_)
        return;
    if (WebWindow* window = windowOf(it->second->form()))
        window->readPoint(*it->second, key);
}

void WebToolkit::closed(int windowId) {
    const auto it = std::find_if(windows_.begin(), windows_.end(),
                                 [windowId](const auto& window) { return window->id() == windowId; });
    if (it == windows_.end())
        return;
    // Closed by its close box or Esc: the window unloads, and with it its state.
    Form& form = (*it)->form();
    // The form is captured by reference, not through the iterator, so the handler does not depend
    // on the window's entry in windows_.
    delivery_.run([&form] { form.Unload(); });
}

void WebToolkit::stopClocks() {
    for (const auto& window : windows_)
        window->stopTimers();
}

void WebToolkit::showFatal(const std::string& report) {
    // ended_ is set before the report shows, so from then on show, showModal and readPoint refuse,
    // and end() returns at once.
    ended_ = true;
    dom::fatal(report);
}

void WebToolkit::updateSpoken() {
    for (const auto& window : windows_)
        window->updateSpoken();
}

} // namespace bremora
