// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ControlView.h"
#include "Layout.h"
#include "Picture.h"
#include "Property.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bremora {

class Form;

// One entry of a window's handler table: the event of a control, or of every
// element of a control array, named as in the layout.
struct EventHandler {
    enum class Event { Click, Timer };
    std::string control;
    Event event;
    std::function<void()> single;            // for a single control
    std::function<void(std::int16_t)> array; // for a control array, given the Index
};

// A control of a loaded window: its layout row, and the properties that are the
// window's whole state. Created when its window loads and destroyed when it unloads.
// While a toolkit draws the window, the control holds its view and every property
// write tells that view directly.
class Control {
  public:
    Control(Form& form, const LayoutRow& layoutRow, Control* container, int order);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    const LayoutRow& layoutRow() const { return row_; }
    ControlKind kind() const { return row_.kind; }
    const std::string& name() const { return row_.name; }
    std::optional<std::int16_t> index() const { return row_.index; }
    // "Shape1(3)" for an array element, else the name.
    std::string displayName() const;

    // The frame that holds it, or null when it sits on the window.
    Control* container() const { return container_; }
    const std::vector<Control*>& children() const { return children_; }
    // Position of its row in the layout table: lower is nearer the front.
    int order() const { return order_; }

    // Seen (and clickable) only while it and every frame around it are visible.
    bool isSeen() const;

    // The toolkit's view of this control, or null; see ControlView.
    void attachView(ControlView* view);
    ControlView* view() const { return toolkitView_; }

    // A timer the teacher has paused (RunClock.h). A paused timer is stopped,
    // Enabled false, so that every toolkit stops its clock as for any stop;
    // the pause only remembers that the teacher, not the window, stopped it.
    // The window's own write of Enabled (the run ends, a new run starts) takes
    // the clock back and ends the pause.
    bool isPaused() const { return paused_; }
    // The teacher's own write of Enabled, which keeps or ends the pause as asked.
    void steerClock(bool enabled, bool paused);

    // Its Click or Timer handler, bound from the window's handler table at load;
    // null when the window does not handle its events. The table belongs to the
    // window object, so a handler outlives the controls it runs for.
    const EventHandler* handler() const { return handler_; }

  private:
    // Passes a timer's property writes on to its view, seeing on the way
    // whether the window wrote Enabled.
    class TimerRelay : public ControlView {
      public:
        explicit TimerRelay(Control& control) : control_(control) {}
        void changed(PropertyId id) override;
        void refresh() override;

      private:
        Control& control_;
    };

    ControlView* toolkitView_ = nullptr;
    TimerRelay relay_{*this};
    bool paused_ = false;
    bool steering_ = false;
    // What the properties call: the toolkit's view, or for a timer the relay.
    // Declared before the properties, which refer to it.
    ControlView* view_ = nullptr;

  public:
    Property<std::string> Caption;
    TwipsProperty Left;
    TwipsProperty Top;
    TwipsProperty Width;
    TwipsProperty Height;
    Property<bool> Visible;
    Property<bool> Enabled;
    Property<Colour> BackColor;
    Property<PictureRef> Picture;

    // Paints the control at once, inside the running handler.
    void Refresh();

  private:
    friend class Form;
    Form& form_;
    const LayoutRow& row_;
    Control* container_;
    int order_;
    std::vector<Control*> children_;
    const EventHandler* handler_ = nullptr;
};

// The default BackColor of a row whose layout gives none.
Colour defaultBackColor(const LayoutRow& layoutRow);

} // namespace bremora
