// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QString>

class QAction;
class QKeyEvent;
class QMenu;

namespace bremora {

struct KeyPress;
class QtFormWindow;

// The teacher's controls of a document window's run, around the window and
// never in it: Alt+K pauses or resumes, Alt+L lets one day pass, Ctrl+C puts
// the values on the clipboard (as text for a spreadsheet and as an HTML table
// for a word processor), and a context menu (right click, the Menu key,
// Shift+F10) holds these with the magnify steps, their keys shown, so that a
// teacher finds them. What each does is the core's (RunClock.h, RunKeys.h);
// this only maps keys and items to it and says its sentence to a screen reader.
class QtRunControls {
  public:
    explicit QtRunControls(QtFormWindow& window);

    // A window has them when it has a run: the documents, not the menu.
    bool applies() const;
    // A key press the window's controls left; true if it was one of these keys.
    bool key(const QKeyEvent& event, const KeyPress& press);
    // Opens the context menu at a point of the screen.
    void openMenu(const QPoint& globalPos);
    // Where the keyboard opens it: on the focused control, else the window's middle.
    QPoint keyboardMenuPoint() const;

    void pauseOrResume();
    void nextDay();
    void copyValues();

    // The menu, built on first use; for tests.
    QMenu* menu();

  private:
    void build();
    // Each item enabled only when it can act, the pause item named for what it would do.
    void updateItems();
    void say(const QString& sentence);

    QtFormWindow& window_;
    QMenu* menu_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* nextDay_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* magnifyIn_ = nullptr;
    QAction* magnifyOut_ = nullptr;
    QAction* magnifyReset_ = nullptr;
};

} // namespace bremora
