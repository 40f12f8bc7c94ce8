// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Property.h"

#include <QDialog>
#include <QHash>

#include <memory>

namespace bremora {

class Control;
class Form;
class QtControlView;
class QtToolkit;
class QtWindowAccessibility;

// The window of one loaded form: its client area in the form's colour and
// size, one view per control (frames as parent widgets of their contents),
// stacked and tab-ordered as the layout says. Built at load, deleted at unload.
class QtFormWindow : public QDialog {
  public:
    QtFormWindow(Form& form, QtToolkit& toolkit);
    ~QtFormWindow() override;

    Form& form() const { return form_; }
    QtControlView* viewOf(const Control& control) const { return views_.value(&control); }

    void propertyChanged(Control& control, PropertyId id);
    void stopTimers();
    // Centred on the screen, as each window is whenever it is shown.
    void centreOnScreen();
    // Gives the focus to the first button in tab order that can be seen.
    void focusFirstButton();
    // What assistive technology is told of this window.
    QtWindowAccessibility& accessibility() const { return *accessibility_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    void reject() override;

  private:
    void buildViews();
    void stack();
    void orderTabs();
    bool isMenu() const;

    Form& form_;
    QtToolkit& toolkit_;
    QHash<const Control*, QtControlView*> views_; // owned through the widget tree
    std::unique_ptr<QtWindowAccessibility> accessibility_;
};

} // namespace bremora
