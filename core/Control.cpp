// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Control.h"

namespace bremora {

Colour defaultBackColor(const LayoutRow& layoutRow) {
    // A colour the layout gives is used as it is, black included; only a missing one falls back.
    if (layoutRow.backColor)
        return *layoutRow.backColor;
    // Shapes default to a white fill; everything else to the button face.
    return layoutRow.kind == ControlKind::Shape ? 0x00FFFFFFu : ButtonFace;
}

Control::Control(Form& form, const LayoutRow& layoutRow, Control* container, int order)
    : Caption(view_, PropertyId::Caption, layoutRow.caption), Left(view_, PropertyId::Left, layoutRow.left),
      Top(view_, PropertyId::Top, layoutRow.top), Width(view_, PropertyId::Width, layoutRow.width),
      Height(view_, PropertyId::Height, layoutRow.height),
      Visible(view_, PropertyId::Visible, layoutRow.visible),
      Enabled(view_, PropertyId::Enabled, layoutRow.enabled),
      BackColor(view_, PropertyId::BackColor, defaultBackColor(layoutRow)),
      Picture(view_, PropertyId::Picture,
              layoutRow.picture.empty() ? PictureRef{} : pictureNamed(layoutRow.picture)),
      form_(form), row_(layoutRow), container_(container), order_(order) {
    // Each control adds itself to its frame as it is constructed, so a frame's children are listed
    // in construction order.
    if (container_)
        container_->children_.push_back(this);
    // A timer's property writes go through the relay, which watches writes of Enabled. Other
    // controls write to no view until attachView gives them one.
    view_ = row_.kind == ControlKind::Timer ? static_cast<ControlView*>(&relay_) : nullptr;
}

void Control::attachView(ControlView* view) {
    toolkitView_ = view;
    // A timer keeps its relay as the target of its writes; the relay passes each write on to the
    // attached view.
    if (row_.kind != ControlKind::Timer)
        view_ = view;
}

void Control::steerClock(bool enabled, bool paused) {
    // The flag is raised only around the write, so the relay sees this write of Enabled as the
    // teacher's and does not end the pause.
    steering_ = true;
    Enabled = enabled;
    steering_ = false;
    paused_ = paused;
}

void Control::TimerRelay::changed(PropertyId id) {
    // Any write of Enabled other than steerClock's ends the pause, even one that writes the same
    // value.
    if (id == PropertyId::Enabled && !control_.steering_)
        control_.paused_ = false;
    if (control_.toolkitView_)
        control_.toolkitView_->changed(id);
}

void Control::TimerRelay::refresh() {
    if (control_.toolkitView_)
        control_.toolkitView_->refresh();
}

std::string Control::displayName() const {
    if (row_.index)
        return row_.name + "(" + std::to_string(*row_.index) + ")";
    return row_.name;
}

bool Control::isSeen() const {
    // Walks outwards through the frames: a hidden frame hides everything inside it, whatever the
    // controls' own Visible.
    for (const Control* c = this; c; c = c->container_)
        if (!c->Visible)
            return false;
    return true;
}

void Control::Refresh() {
    // With no view attached, nothing is painted. A timer's refresh passes through its relay.
    if (view_)
        view_->refresh();
}

} // namespace bremora
