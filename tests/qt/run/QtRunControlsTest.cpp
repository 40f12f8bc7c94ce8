// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's keys and context menu on real document windows (offscreen):
// the keys reach the run even from a focused button, the menu's items are
// enabled only when they can act, the clipboard holds the values as text and
// as a table, and a screen reader hears each action once.

#include "QtTestSupport.h"

#include "Form1.h"
#include "Form2.h"
#include "QtAccessibility.h"
#include "QtRunControls.h"
#include "RunClock.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

using namespace bremora;
using namespace bremora::qttest;

namespace {

// Counts the elements of the form's "Shape1" control array whose Visible is set; after two
// next-day steps from a paused start it gives 2, one bar each for days 0 and 1.
int drawnBars(const Form& form) {
    int drawn = 0;
    for (const auto& [index, bar] : form.array("Shape1").elements())
        drawn += bar->Visible ? 1 : 0;
    return drawn;
}

// The menu's items as "text|enabled", separators as "-".
QStringList itemsOf(QMenu& menu) {
    // Items come in menu.actions() order, so comparing with a list checks both the order and each
    // item's enabled state.
    QStringList items;
    for (const QAction* action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + (action->isEnabled() ? "|on" : "|off"));
    return items;
}

} // namespace

// Each slot starts from a fresh toolkit made in init(); the forms are built on that toolkit and
// held in the fields below.
class QtRunControlsTest : public QObject, protected QtFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() { newToolkit(); }

    void cleanup() {
        // Both forms were constructed with a reference to *toolkit, so they are released before
        // tearDown() runs.
        document1.reset();
        document2.reset();
        tearDown();
    }

    // Keys pressed on the focused « Recommencer » button, which leaves them
    // to its window, as a teacher's keys reach it.
    void keysPauseStepAndResumeTheCurve() {
        QtFormWindow& window = openDocument2();
        // Clicking cmdGO starts the run; at rest the menu shows Pause disabled, so the keys below
        // need a running curve.
        toolkit->deliverClick(document2->control("cmdGO"));
        QWidget* button = widgetOf(*toolkit, document2->control("BtnRecommencer"));

        // Alt+K toggles: this press pauses, and the same key later resumes, each with its own
        // announcement.
        QTest::keyClick(button, Qt::Key_K, Qt::AltModifier);
        QVERIFY(isPaused(*document2));
        QCOMPARE(window.accessibility().lastAnnouncement(), QStringLiteral("Pause"));

        // Two Alt+L steps draw two bars (days 0 and 1), and the last announcement names day 1 with
        // its value.
        QTest::keyClick(button, Qt::Key_L, Qt::AltModifier);
        QTest::keyClick(button, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(drawnBars(*document2), 2);
        QCOMPARE(window.accessibility().lastAnnouncement(), QStringLiteral("Jour 1 : 1"));
        QVERIFY(isPaused(*document2));

        QTest::keyClick(button, Qt::Key_K, Qt::AltModifier);
        QVERIFY(isRunning(*document2));
        QCOMPARE(window.accessibility().lastAnnouncement(), QStringLiteral("Reprise, jour 1"));
    }

    void ctrlCPutsTextAndATableOnTheClipboard() {
        QtFormWindow& window = openDocument2();
        toolkit->deliverClick(document2->control("cmdGO"));
        // Pausing first means days advance only by hand; three steps give days 0, 1 and 2, hence
        // three data rows and "3 jours".
        pauseRun(*document2);
        for (int i = 0; i < 3; ++i)
            window.runControls().nextDay();

        // Ctrl+C goes to the window itself rather than to a child widget.
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        // The plain text is tab-separated with CRLF line ends and comma decimals, and the empty
        // third field marks a day without an injection.
        QCOMPARE(copied->text(),
                 QString::fromUtf8("Jour\tQuantité d'anticorps (unité arbitraire)\tInjection\r\n"
                                   "0\t0,9\t\r\n1\t0,9\t\r\n2\t0,9\tinjection 1\r\n"));
        // The same values also travel as HTML, with header cells and data cells, so a table can be
        // pasted.
        QVERIFY(copied->hasHtml());
        QVERIFY(copied->html().contains(QStringLiteral("<th>Jour</th>")));
        QVERIFY(copied->html().contains(QStringLiteral("<td>injection 1</td>")));
        QCOMPARE(window.accessibility().lastAnnouncement(), QString::fromUtf8("Valeurs copiées : 3 jours"));
    }

    void ctrlCWithNothingToCopySaysSo() {
        // No run is started, so there is nothing to copy; the earlier clipboard text must survive
        // unchanged.
        QtFormWindow& window = openDocument2();
        QApplication::clipboard()->setText(QStringLiteral("avant"));
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("avant"));
        QCOMPARE(window.accessibility().lastAnnouncement(),
                 QString::fromUtf8("Aucune valeur à copier pour l'instant"));
    }

    // The last day, given by hand, finishes the curve: its own sentence and
    // the window's news of the finished curve come as one announcement.
    void theLastDayIsOneAnnouncement() {
        QtFormWindow& window = openDocument2();
        toolkit->deliverClick(document2->control("cmdGO"));
        pauseRun(*document2);
        // Thirty-eight steps draw days 0 to 37; the step below draws day 38, giving 39 bars.
        for (int i = 0; i < 38; ++i)
            window.runControls().nextDay();
        const int before = window.accessibility().announcementCount();
        window.runControls().nextDay();
        QCOMPARE(drawnBars(*document2), 39);
        // The day's sentence and the finished-curve news must make exactly one announcement, not
        // two.
        QCOMPARE(window.accessibility().announcementCount(), before + 1);
        QVERIFY2(window.accessibility().lastAnnouncement().startsWith(
                     QString::fromUtf8("Jour 38 : 1. Courbe terminée au jour 38.")),
                 qPrintable(window.accessibility().lastAnnouncement()));
        // A finished curve is no longer reported as paused, even though it was paused before the
        // last step.
        QVERIFY(!isPaused(*document2));
    }

    // Each state of a run and the items a teacher finds enabled in it.
    void theMenuOffersWhatCanActNow() {
        QtFormWindow& window = openDocument2();
        QMenu& menu = openMenuByMouse(window);
        // At rest no run exists, so the three run items are off; Agrandir depends on the offscreen
        // screen, and Taille normale is off at 100 %.
        const QStringList atRest{
            "Pause|off",  "Jour suivant|off",  "Copier les valeurs|off", "-", "Agrandir|" + agrandir(),
            "Réduire|on", "Taille normale|off"};
        QCOMPARE(itemsOf(menu), atRest);
        menu.close();

        toolkit->deliverClick(document2->control("cmdGO"));
        openMenuByMouse(window);
        QCOMPARE(itemsOf(menu).mid(0, 3),
                 (QStringList{"Pause|on", "Jour suivant|off", "Copier les valeurs|off"}));
        // Action 0 is Pause; once the run is paused, the same item reads "Reprendre".
        menu.actions().at(0)->trigger();
        QVERIFY(isPaused(*document2));
        menu.close();

        openMenuByMouse(window);
        QCOMPARE(itemsOf(menu).mid(0, 3),
                 (QStringList{"Reprendre|on", "Jour suivant|on", "Copier les valeurs|off"}));
        // Action 1 is "Jour suivant"; one step draws one bar, and that first value then enables
        // "Copier les valeurs".
        menu.actions().at(1)->trigger();
        QCOMPARE(drawnBars(*document2), 1);
        menu.close();

        openMenuByMouse(window);
        QCOMPARE(itemsOf(menu).mid(0, 3),
                 (QStringList{"Reprendre|on", "Jour suivant|on", "Copier les valeurs|on"}));
        // Réduire takes one step down from 100 % to 75 %, which makes "Taille normale" enabled;
        // triggering it returns to 100 %.
        menu.actions().at(5)->trigger(); // Réduire
        QCOMPARE(toolkit->magnifyPercent(), 75);
        menu.close();
        openMenuByMouse(window);
        QCOMPARE(itemsOf(menu).at(6), QStringLiteral("Taille normale|on"));
        menu.actions().at(6)->trigger();
        QCOMPARE(toolkit->magnifyPercent(), 100);
        menu.close();
    }

    void theMenuShowsTheKeys() {
        QtFormWindow& window = openDocument2();
        QMenu& menu = openMenuByMouse(window);
        QStringList keys;
        for (const QAction* action : menu.actions())
            keys << action->shortcut().toString(QKeySequence::PortableText);
        // The separator has no shortcut, so its entry is the empty string.
        QCOMPARE(keys, (QStringList{"Alt+K", "Alt+L", "Ctrl+C", "", "Ctrl+=", "Ctrl+-", "Ctrl+0"}));
        menu.close();
    }

    void shiftF10OpensTheMenu() {
        QtFormWindow& window = openDocument2();
        QTest::keyClick(&window, Qt::Key_F10, Qt::ShiftModifier);
        // Shift+F10 is the keyboard way to the same menu that the mouse opens.
        QVERIFY(window.runControls().menu()->isVisible());
        window.runControls().menu()->close();
    }

    void document1DaysAndManipulationsByKeys() {
        document1 = std::make_unique<Form1>(*toolkit);
        QVERIFY(showLoaded(*document1));
        // windowOf returns a pointer, which is dereferenced because showLoaded has just succeeded.
        QtFormWindow& window = *toolkit->windowOf(*document1);
        // cmdexp and then cmdinjecter set up a manipulation, so Alt+K has a run to pause at day 0.
        toolkit->deliverClick(document1->control("cmdexp"));
        toolkit->deliverClick(document1->control("cmdinjecter"));
        QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
        QCOMPARE(window.accessibility().lastAnnouncement(), QStringLiteral("Pause, jour 0"));
        QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
        // Alt+L moves document 1's "compteur" caption from 0 to 1, and the copied row carries that
        // day.
        QCOMPARE(document1->control("compteur").Caption.get(), std::string("1"));
        QCOMPARE(window.accessibility().lastAnnouncement(), QStringLiteral("Jour 1"));
        QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QString::fromUtf8(
                     "Sérum\tMicro-organisme\tRésultat\tJour\r\n-\t-\tLa souris est vivante.\t1\r\n"));
        QCOMPARE(window.accessibility().lastAnnouncement(),
                 QString::fromUtf8("Valeurs copiées : 1 manipulation"));
    }

    // The menu window has no run: neither the keys nor a context menu.
    void theMenuWindowHasNone() {
        // startProgram shows the menu window; the loop keeps the last visible top-level
        // QtFormWindow it finds.
        QVERIFY(startProgram());
        QtFormWindow* menuWindow = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = dynamic_cast<QtFormWindow*>(widget); window && window->isVisible())
                menuWindow = window;
        QVERIFY(menuWindow);
        QVERIFY(!menuWindow->runControls().applies());
        // A mouse context-menu event is sent directly; without a run, no QMenu named "runMenu" may
        // appear as a child.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10),
                                menuWindow->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(menuWindow, &click);
        QVERIFY(!menuWindow->findChild<QMenu*>(QStringLiteral("runMenu")));
    }

  private:
    // qFatal is used instead of QVERIFY because this helper returns a reference and cannot return
    // early from a slot.
    QtFormWindow& openDocument2() {
        document2 = std::make_unique<Form2>(*toolkit);
        if (!showLoaded(*document2))
            qFatal("document 2 was not shown");
        return *toolkit->windowOf(*document2);
    }

    // The event lands at (100, 100) in window coordinates, with its global position mapped from
    // there; the menu must be visible right after sendEvent.
    QMenu& openMenuByMouse(QtFormWindow& window) {
        const QPoint at(100, 100);
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, window.mapToGlobal(at));
        QApplication::sendEvent(&window, &click);
        QMenu* menu = window.runControls().menu();
        if (!menu->isVisible())
            qFatal("the context menu did not open");
        return *menu;
    }

    // Whether one more step still fits the offscreen screen.
    QString agrandir() const { return toolkit->mostPercent() > 100 ? "on" : "off"; }

    // Kept as fields so that cleanup() can release whichever document a test opened.
    std::unique_ptr<Form1> document1;
    std::unique_ptr<Form2> document2;
};

QTEST_MAIN(QtRunControlsTest)
#include "QtRunControlsTest.moc"
