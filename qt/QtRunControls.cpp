// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtRunControls.h"

#include "Form.h"
#include "QtAccessibility.h"
#include "QtFormWindow.h"
#include "QtToolkit.h"
#include "RunClock.h"
#include "RunKeys.h"
#include "Scale.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

namespace bremora {

namespace {

// Heard when Ctrl+C finds nothing yet to copy, rather than silence.
constexpr const char* NothingToCopy = "Aucune valeur à copier pour l'instant";

} // namespace

// The menu and its actions are not made here: build runs the first time menu() is called.
QtRunControls::QtRunControls(QtFormWindow& window) : window_(window) {}

// Run controls act only on a form that has a run clock. Every entry point checks this first, so
// other forms see none of their keys or menu.
bool QtRunControls::applies() const {
    return runClockOf(window_.form()) != nullptr;
}

// Returns true only when the key was taken. Shift+F10 must come with Shift alone, so
// Ctrl+Shift+F10 does not match. Any other key is mapped by runKeyAction from the character and
// modifiers, and a key with no action is left to the window.
bool QtRunControls::key(const QKeyEvent& event, const KeyPress& press) {
    if (!applies())
        return false;
    // Shift+F10 opens a context menu where a keyboard has no Menu key.
    if (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier) {
        openMenu(keyboardMenuPoint());
        return true;
    }
    const std::optional<RunKey> action = runKeyAction(press);
    if (!action)
        return false;
    switch (*action) {
    case RunKey::PauseOrResume:
        pauseOrResume();
        break;
    case RunKey::NextDay:
        nextDay();
        break;
    case RunKey::CopyValues:
        copyValues();
        break;
    }
    return true;
}

// togglePause gives the sentence to speak, and say skips an empty one.
void QtRunControls::pauseOrResume() {
    say(QString::fromStdString(togglePause(window_.form())));
}

// Nothing happens when the form cannot move to the next day. Otherwise announcements are held
// while the day runs, and the held news is released together with the sentence.
void QtRunControls::nextDay() {
    Form& form = window_.form();
    if (!canAct(form, RunAction::NextDay))
        return;
    // The day's own news (the curve finished) joins this sentence in one
    // announcement, since a second would cut the first off.
    const QPointer<QtFormWindow> window = &window_;
    window_.accessibility().holdAnnouncements();
    // The QPointer is taken before this call because the day's tick may delete the window. When
    // that happens, the held announcements are not released from here.
    const std::string sentence = bremora::nextDay(form, window_.toolkit().delivery());
    // The tick may have ended the program, and with it this window and these controls.
    if (window)
        window->accessibility().releaseAnnouncements(QString::fromStdString(sentence));
}

// With nothing to copy, only the spoken notice is given. Otherwise the values go to the clipboard
// as tab-separated text and as HTML in one QMimeData, which the clipboard takes over, and the
// sentence from copiedSentence is spoken.
void QtRunControls::copyValues() {
    const Form& form = window_.form();
    if (!canAct(form, RunAction::CopyValues)) {
        say(QString::fromUtf8(NothingToCopy));
        return;
    }
    const ValuesTable table = form.values();
    auto* mime = new QMimeData;
    mime->setText(QString::fromStdString(table.tabSeparated()));
    mime->setHtml(QString::fromStdString(table.html()));
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
    say(QString::fromStdString(copiedSentence(form)));
}

// Builds the menu on first use and returns the same menu each time after that.
QMenu* QtRunControls::menu() {
    if (!menu_)
        build();
    return menu_;
}

void QtRunControls::build() {
    // The menu is a child of the window, so it is deleted with the window.
    menu_ = new QMenu(&window_);
    menu_->setObjectName("runMenu");
    menu_->setAccessibleName(QString::fromUtf8("Déroulement et affichage"));
    // The keys are shown beside the items, and only shown: the window reads
    // them itself, by the character they type, on every layout.
    auto add = [this](const char* text, const QKeySequence& keys, auto slot) {
        // The items' triggered signals connect with menu_ as the context object, so they stop when
        // the menu is destroyed.
        QAction* action = menu_->addAction(QString::fromUtf8(text));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        QObject::connect(action, &QAction::triggered, menu_, slot);
        return action;
    };
    // The magnify items capture the toolkit by reference and call it each time they are triggered.
    QtToolkit& toolkit = window_.toolkit();
    pause_ = add("Pause", QKeySequence(Qt::ALT | Qt::Key_K), [this] { pauseOrResume(); });
    nextDay_ = add("Jour suivant", QKeySequence(Qt::ALT | Qt::Key_L), [this] { nextDay(); });
    copy_ = add("Copier les valeurs", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { copyValues(); });
    menu_->addSeparator();
    magnifyIn_ =
        add("Agrandir", QKeySequence(Qt::CTRL | Qt::Key_Equal), [&toolkit] { toolkit.magnify(Magnify::In); });
    magnifyOut_ =
        add("Réduire", QKeySequence(Qt::CTRL | Qt::Key_Minus), [&toolkit] { toolkit.magnify(Magnify::Out); });
    magnifyReset_ = add("Taille normale", QKeySequence(Qt::CTRL | Qt::Key_0),
                        [&toolkit] { toolkit.magnify(Magnify::Reset); });
}

// Runs before each popup so the items match the form's state at that moment. While paused, the
// first item reads "Reprendre" and stays enabled even where pausing itself is not allowed.
void QtRunControls::updateItems() {
    const Form& form = window_.form();
    const bool paused = isPaused(form);
    pause_->setText(QString::fromUtf8(paused ? "Reprendre" : "Pause"));
    pause_->setEnabled(paused || canAct(form, RunAction::Pause));
    nextDay_->setEnabled(canAct(form, RunAction::NextDay));
    copy_->setEnabled(canAct(form, RunAction::CopyValues));
    const QtToolkit& toolkit = window_.toolkit();
    const int percent = toolkit.magnifyPercent();
    // Zoom in is enabled only when one step in would raise the percentage, so it is greyed at the
    // toolkit's most. Zoom out is enabled above the least, and reset whenever the percentage is
    // not the fit percentage.
    magnifyIn_->setEnabled(magnified(percent, Magnify::In, MagnifyLeastPercent, toolkit.mostPercent()) >
                           percent);
    magnifyOut_->setEnabled(percent > MagnifyLeastPercent);
    magnifyReset_->setEnabled(percent != MagnifyFitPercent);
}

// The order matters: the actions must exist before updateItems touches them, and they must be up
// to date before the menu is shown at the global point.
void QtRunControls::openMenu(const QPoint& globalPos) {
    if (!applies())
        return;
    menu();
    updateItems();
    menu_->popup(globalPos);
}

// From the keyboard the menu opens at the centre of the focused widget when it lies inside this
// window, and otherwise at the window's centre.
QPoint QtRunControls::keyboardMenuPoint() const {
    const QWidget* focused = window_.focusWidget();
    if (focused && window_.isAncestorOf(focused))
        return focused->mapToGlobal(focused->rect().center());
    return window_.mapToGlobal(window_.rect().center());
}

// Empty sentences are dropped. Every other sentence goes to the window's accessibility as an
// action announcement.
void QtRunControls::say(const QString& sentence) {
    if (!sentence.isEmpty())
        window_.accessibility().announceAction(sentence);
}

} // namespace bremora
