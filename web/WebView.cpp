// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebView.h"

#include "Control.h"
#include "Css.h"
#include "Form.h"
#include "TabOrder.h"
#include "WebToolkit.h"

#include <algorithm>
#include <vector>

namespace bremora {

namespace {

// Where the button comes in its window's tab cycle, or -1 outside it: the page
// is given the order, not the rule that makes it.
int tabStopOf(const Control& control) {
    const std::vector<Control*> cycle = tabCycle(control.form());
    const auto at = std::find(cycle.begin(), cycle.end(), &control);
    return at == cycle.end() ? -1 : static_cast<int>(at - cycle.begin());
}

} // namespace

WebView::WebView(Control& control, WebWindow& window, int id) : control_(control), window_(window), id_(id) {}

void WebView::createElement(int parent, int z) {
    const LayoutRow& row = control_.layoutRow();
    const dom::ControlElement element{id_,    window_.id(),        parent,
                                      kind(), control_.name(),     row.index ? *row.index : -1,
                                      z,      tabStopOf(control_), cssFont(row.fontUsed(), scale())};
    dom::addControl(element);
    colour();
    place();
    apply(PropertyId::Caption);
    apply(PropertyId::Picture);
    dom::setVisible(id_, control_.Visible);
}

double WebView::scale() const {
    return window_.scale();
}

void WebView::rescale() {
    const LayoutRow& row = control_.layoutRow();
    dom::setFont(id_, cssFont(row.fontUsed(), scale()));
    place();
}

void WebView::changed(PropertyId id) {
    apply(id);
    window_.markSpokenStale();
}

void WebView::apply(PropertyId id) {
    switch (id) {
    case PropertyId::Visible:
        dom::setVisible(id_, control_.Visible);
        break;
    // A caption is laid out in the control's box, so it is placed with it.
    case PropertyId::Caption:
    case PropertyId::Left:
    case PropertyId::Top:
    case PropertyId::Width:
    case PropertyId::Height:
        place();
        break;
    case PropertyId::BackColor:
        colour();
        break;
    default:
        break;
    }
}

PixelBox WebView::laidOutBox() const {
    return pixelBoxOf(control_.Left.get(), control_.Top.get(), control_.Width.get(), control_.Height.get(),
                      scale());
}

const WebToolkit& WebView::toolkit() const {
    return window_.toolkit();
}

void WebView::place() {
    const PixelBox box = laidOutBox();
    dom::setBox(id_, box.x, box.y, box.width, box.height);
}

} // namespace bremora
