// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Layout.h"
#include "Picture.h"
#include "Property.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bremora {

class Form;

// A control of a loaded window: its layout row, and the properties that are the
// window's whole state. Created when its window loads and destroyed when it unloads.
class Control {
  public:
    Control(Form& form, const ControlSpec& layoutRow, Control* container, int order);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    const ControlSpec& layoutRow() const { return spec_; }
    ControlKind kind() const { return spec_.kind; }
    const std::string& name() const { return spec_.name; }
    std::optional<std::int16_t> index() const { return spec_.index; }
    // "Shape1(3)" for an array element, else the name.
    std::string displayName() const;

    // The frame that holds it, or null when it sits on the window.
    Control* container() const { return container_; }
    const std::vector<Control*>& children() const { return children_; }
    // Position of its row in the layout table: lower is nearer the front.
    int order() const { return order_; }

    // Seen (and clickable) only while it and every frame around it are visible.
    bool isSeen() const;

    Property<std::string> Caption;
    SingleProperty Left;
    SingleProperty Top;
    SingleProperty Width;
    SingleProperty Height;
    Property<bool> Visible;
    Property<bool> Enabled;
    Property<Colour> BackColor;
    Property<PictureRef> Picture;

    // Paints the control at once, inside the running handler.
    void Refresh();

  private:
    friend class Form;
    Form& form_;
    const ControlSpec& spec_;
    Control* container_;
    int order_;
    std::vector<Control*> children_;
};

// The default BackColor of a row whose layout gives none.
Colour defaultBackColor(const ControlSpec& layoutRow);

} // namespace bremora
