// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"
#include "ControlArray.h"
#include "Conversions.h"
#include "Layout.h"
#include "SpokenText.h"
#include "Toolkit.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bremora {

// A window object: its layout table, its handlers, and while it is loaded the
// controls built from that table. The object itself keeps no state between
// events; everything lives in the controls, so unloading discards it all and
// the next load starts afresh.
class Form {
  public:
    // How Show puts a window on the screen: as an ordinary window beside the
    // others, or modally, taking every input until it closes. The numbers are
    // the window system's own codes for the two styles.
    enum class ShowStyle { Modeless = 0, Modal = 1 };
    static constexpr ShowStyle Modal = ShowStyle::Modal;

    // readings: how a screen reader reads the controls whose meaning lies in
    // other controls; the others are read by their kind.
    Form(Toolkit& toolkit, const FormLayout& layout, std::span<const Reading> readings = {});
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    const FormLayout& layout() const { return layout_; }
    const std::string& name() const { return layout_.name; }
    Toolkit& toolkit() const { return toolkit_; }
    std::span<const Reading> readings() const { return readings_; }

    bool isLoaded() const { return loaded_; }
    // Builds every control from the layout and binds the handlers to them.
    // Nothing if loaded. A handler for a control or an event that the layout
    // lacks is a programming error (std::logic_error), found at the first load.
    void Load();
    // Discards the controls and with them all state; timers stop first.
    void Unload();
    // Loads if needed, then shows. With Modal the other windows take no input
    // until it closes; whether Show waits for that is the toolkit's (see
    // Toolkit::showModal), so nothing may rely on the window being closed after it.
    void Show(ShowStyle style = ShowStyle::Modeless);

    // Controls in layout order (front to back within each container).
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    // A single control or an array of the loaded window. A name the layout does
    // not have is a programming error (std::logic_error).
    Control& control(std::string_view name) const;
    const ControlArray& array(std::string_view name) const;

    // Events, delivered by a toolkit. A failing handler's error leaves here with
    // where() naming the handler, e.g. "Form2.cmdGO_Click".
    void Click(const Control& control);
    void Tick(const Control& timer);

    // How many clicks this window has taken, and the control of the last one
    // (null once the window unloads): what a screen reader is told after a
    // press is read from the control pressed.
    int clickCount() const { return clicks_; }
    const Control* lastClicked() const { return lastClicked_; }

  protected:
    // The handler table, filled by the window's constructor: one entry per
    // control event, named by the control as in the layout.
    void onClick(std::string control, std::function<void()> handler);
    void onArrayClick(std::string array, std::function<void(std::int16_t)> handler);
    void onTimer(std::string timer, std::function<void()> handler);

    // The caption conversions, by the toolkit's locale.
    Number NumberFromText(const std::string& text) const;
    Number LeadingNumber(const std::string& text) const;
    std::string TextFromNumber(Number number) const;
    std::int16_t IndexFromText(const std::string& text) const;
    static bool CaptionEquals(const std::string& caption, std::string_view fixed);

  private:
    void bindHandlers();
    void run(const Control& control, const char* event);

    Toolkit& toolkit_;
    const FormLayout& layout_;
    std::span<const Reading> readings_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::string, Control*, std::less<>> singles_;
    std::map<std::string, ControlArray, std::less<>> arrays_;
    std::vector<EventHandler> handlers_;
    int clicks_ = 0;
    const Control* lastClicked_ = nullptr;
};

} // namespace bremora
