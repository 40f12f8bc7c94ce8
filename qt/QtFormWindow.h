// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QKeyEvent;

#include <memory>
#include <vector>

namespace bremora {

class Control;
class Form;
class QtControlView;
class QtToolkit;
class QtWindowAccessibility;

// The window of one loaded form: its client area in the form's colour and
// size, one view per control (frames as parent widgets of their contents),
// stacked and tab-ordered as the layout says. Built at load, when it attaches
// its views to the controls, and deleted at unload, when it detaches them.
class QtFormWindow : public QDialog {
  public:
    QtFormWindow(Form& form, QtToolkit& toolkit);
    ~QtFormWindow() override;

    Form& form() const { return form_; }
    QtToolkit& toolkit() const { return toolkit_; }
    // The view of one of this window's controls.
    QtControlView* viewOf(const Control& control) const;

    void stopTimers();
    // Centred on its screen, frame included, as each window is whenever it is
    // shown or magnified; a window larger than the screen keeps its title bar on it.
    void centreOnScreen();
    // The pupil's magnification of every window, 1 at 100 %.
    double magnification() const;
    // Draws the window again at the toolkit's new magnification.
    void rescale();
    // Gives the focus to the first button in tab order that can be seen.
    void focusFirst();
    // What assistive technology is told of this window.
    QtWindowAccessibility& accessibility() const { return *accessibility_; }
    // A control changed: what a screen reader hears is read again, once, after
    // the event that changed it (updateSpoken).
    void markSpokenStale() { spokenStale_ = true; }
    void updateSpoken();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    void reject() override;

  private:
    void buildViews();
    void stack();
    void orderTabs();
    // An arrow, Home or End on a chart reads its days; false for any other key.
    bool readPointKey(const QKeyEvent& event);
    bool isMainWindow() const;
    // What the window system's frame adds to the client area: as drawn once
    // the window has one, else as other windows' frames were.
    QSize frameExtra() const;
    // Centred again once the window system has framed it otherwise than
    // it was placed.
    void centreInItsFrame();

    Form& form_;
    QtToolkit& toolkit_;
    // In layout order, one per control; owned through the widget tree (a
    // timer's through the window's object tree).
    std::vector<QtControlView*> views_;
    std::unique_ptr<QtWindowAccessibility> accessibility_;
    bool spokenStale_ = false;
    // The frame the window was last centred with: when the window system
    // gives it another, it is centred again.
    QSize centredWithFrame_;
};

} // namespace bremora
