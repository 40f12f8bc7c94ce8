// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows as assistive technology and the keyboard reach them, on the
// offscreen platform: Qt's accessibility interfaces (what a screen reader
// reads through AT-SPI), the events they send, the tab order and the focus
// mark, and Qt's own texts in French.

#include "QtTestSupport.h"

#include "Application.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "QtAccessibility.h"
#include "QtFonts.h"
#include "QtPaint.h"
#include "QtUnits.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace bremora;
using namespace bremora::qttest;

namespace {

QAccessibleInterface* accessibleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// The role is written as its integer value, so two lists compare as plain strings and a failed
// QCOMPARE prints both roles and names.
QString line(QAccessible::Role role, const QString& name) {
    return QStringLiteral("%1 %2").arg(int(role)).arg(name);
}

// The children an interface presents, as "role name" lines.
QStringList childrenOf(QAccessibleInterface* parent) {
    QStringList lines;
    // Children are read in index order, so a comparison of the lists also checks the order a
    // screen reader meets them in.
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        lines << line(child->role(), child->text(QAccessible::Name));
    }
    return lines;
}

} // namespace

// QObject carries the slots that moc finds. The protected QtFixture base gives them the toolkit,
// the program and the start helpers.
class QtAccessibilityTest : public QObject, protected QtFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    // Each test function gets a fresh toolkit whose reports fail the test, as the default is
    // Reports::Fail.
    void init() { newToolkit(); }

    // Forms declared inside a test function are destroyed when it returns, before cleanup, as
    // tearDown requires.
    void cleanup() { tearDown(); }

    // --- What a screen reader reads -------------------------------------

    void windowsPresentTheirControlsInLayoutOrder() {
        Form1 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            QAccessibleInterface* iface = accessibleOf(&window);
            // The modal window is presented as a dialog named by its title, with seven children in
            // the order listed.
            QCOMPARE(iface->role(), QAccessible::Dialog);
            QCOMPARE(iface->text(QAccessible::Name),
                     QStringLiteral("document 1 - injecter divers sérums et agents pathogènes"));
            QCOMPARE(childrenOf(iface),
                     (QStringList{line(QAccessible::Grouping, "Frame1"),
                                  line(QAccessible::Button, "Banque de culture de micro-organismes"),
                                  line(QAccessible::Button, "Lancer une manipulation"),
                                  line(QAccessible::Button, "Banque de sérums"),
                                  line(QAccessible::Grouping, "Banque de sérums"),
                                  line(QAccessible::Grouping, "Banque de culture de micro-organismes"),
                                  line(QAccessible::Grouping, "Manipulation")}));
            // No empty announcer: it is read as a bare "notification" when the window opens.
            // Each child knows its place, and its parent.
            for (int i = 0; i < iface->childCount(); ++i) {
                // indexOfChild must invert child(i), and each child's parent must be the window's
                // interface, so that moving up and back down keeps the reader's place.
                QCOMPARE(iface->indexOfChild(iface->child(i)), i);
                QCOMPARE(iface->child(i)->parent(), iface);
            }
            // The result frame reads the day as one text: the label it is written over is left out.
            QAccessibleInterface* result = accessibleOf(widgetOf(*toolkit, form.control("FrmResult")));
            // Two children: the day as text and an unnamed graphic.
            QCOMPARE(childrenOf(result), (QStringList{line(QAccessible::StaticText, "t = 0 jours"),
                                                      line(QAccessible::Graphic, "")}));
        });
    }

    void theCurveIsOneChartAndItsBarsAreNotReadAlone() {
        Form2 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            QAccessibleInterface* iface = accessibleOf(&window);
            int charts = 0;
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface* child = iface->child(i);
                // A child with NoRole fails the test, with its name as the message.
                QVERIFY2(child->role() != QAccessible::NoRole, qPrintable(child->text(QAccessible::Name)));
                charts += child->role() == QAccessible::Chart;
            }
            QCOMPARE(charts, 1);
            QCOMPARE(iface->childCount(),
                     int(form.controls().size()) - 39 - 1); // no bars, no timer, no announcer yet
            QAccessibleInterface* chart = accessibleOf(widgetOf(*toolkit, form.control("quadrillage")));
            QCOMPARE(chart->role(), QAccessible::Chart);
            // Before any run, the chart's description says that no bar is drawn.
            QCOMPARE(chart->text(QAccessible::Description),
                     QStringLiteral("Aucune barre n'est encore tracée."));
        });
    }

    void aScreenReaderPressesAButtonThroughItsAction() {
        Form1 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow&) {
            QAccessibleInterface* button = accessibleOf(widgetOf(*toolkit, form.control("cmdserum")));
            QCOMPARE(button->role(), QAccessible::Button);
            QVERIFY(button->state().focusable);
            QVERIFY(button->actionInterface());
            QVERIFY(
                button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            // The press goes through the accessibility action rather than a mouse click, as a
            // screen reader would make it.
            button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            // QTRY_VERIFY polls, so the frame may appear only after the events from the action are
            // processed.
            QTRY_VERIFY(form.control("Frmserum").Visible);
            QAccessibleInterface* use = accessibleOf(widgetOf(*toolkit, form.array("cmdtub").Item(2)));
            QCOMPARE(use->text(QAccessible::Name), QStringLiteral("Utiliser"));
            // For element 2 of cmdtub, the Name is the button's caption and the Description is the
            // serum it stands for.
            QCOMPARE(use->text(QAccessible::Description), QStringLiteral("Animal guéri du tétanos"));
        });
    }

    // Serum of a never-ill animal, tetanus bacillus: the mouse dies on day 4.
    // (The events themselves reach AT-SPI in the end-to-end test: offscreen,
    // Qt sends none.)
    void theDeathIsToldOnceAfterTheTickThatShowsIt() {
        Form1 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            // Serum bank, tube 0; culture bank, tube 6; then the experiment panel and the
            // injection. Each click first checks that the button is visible.
            click(form, "cmdserum");
            click(form, "cmdtub", 0);
            click(form, "cmdmaladie");
            click(form, "cmdtub", 6);
            click(form, "cmdexp");
            click(form, "cmdinjecter");
            QAccessibleInterface* result = accessibleOf(widgetOf(*toolkit, form.control("imgresult")));
            QAccessibleInterface* counter = accessibleOf(widgetOf(*toolkit, form.control("compteur")));
            QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Souris en bonne santé"));
            // Three ticks bring the counter to day 3, one day before the death.
            for (int day = 1; day <= 3; ++day)
                toolkit->deliverTick(form.control("Timer1"));
            QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("t = 3 jours"));
            // The two choices and the injection were answered; the days are not.
            QCOMPARE(window.accessibility().announcementCount(), 3);
            QCOMPARE(window.accessibility().lastAnnouncement(),
                     QStringLiteral("Injection faite. Résultat au jour 4."));
            // The fourth tick shows the death, and exactly one new announcement comes with it.
            toolkit->deliverTick(form.control("Timer1"));
            QCOMPARE(result->text(QAccessible::Name), QStringLiteral("Souris morte"));
            QCOMPARE(window.accessibility().lastAnnouncement(), QStringLiteral("La souris est morte."));
            QCOMPARE(window.accessibility().announcementCount(), 4);
            // Days 5 and 6 pass without a fifth announcement, so the death is told only once.
            toolkit->deliverTick(form.control("Timer1"));
            toolkit->deliverTick(form.control("Timer1"));
            QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("t = 6 jours"));
            QCOMPARE(window.accessibility().announcementCount(), 4);
            // The announcer shows nothing: it is not a new visible text.
            QCOMPARE(accessibleOf(&window)->child(accessibleOf(&window)->childCount() - 1)->rect().size(),
                     QSize(0, 0));
        });
    }

    void theEndOfTheCurveIsToldWithItsHighestDay() {
        Form2 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            click(form, "cmdGO");
            // Disabled, the timer no longer fires by itself, and each deliverTick advances the
            // curve by one step.
            form.control("Timer1").Enabled = false; // the ticks come from here, not from the clock
            // 38 ticks (days 0 to 37) give no announcement. The 39th ends the curve at day 38 with
            // exactly one.
            for (int day = 0; day <= 37; ++day)
                toolkit->deliverTick(form.control("Timer1"));
            QCOMPARE(window.accessibility().announcementCount(), 0);
            toolkit->deliverTick(form.control("Timer1"));
            QCOMPARE(window.accessibility().announcementCount(), 1);
            QCOMPARE(window.accessibility().lastAnnouncement(),
                     QStringLiteral("Courbe terminée au jour 38. Plus grande quantité : 18, le jour 7."));
            QAccessibleInterface* chart = accessibleOf(widgetOf(*toolkit, form.control("quadrillage")));
            // Afterwards, the chart's description starts with the range of days drawn.
            QVERIFY(chart->text(QAccessible::Description).startsWith("Jours tracés : 0 à 38."));
        });
    }

    // Each press the pupil makes is answered, the same press again too.
    void pressesAreAnswered_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("said");
        // In document 1 each choice takes two presses (bank, then tube), so four presses in the
        // next row give two announcements, the repeat included.
        QTest::newRow("serum chosen") << "document 1" << QStringList{"cmdserum", "cmdtub(2)"}
                                      << "Sérum choisi : animal guéri du tétanos.";
        QTest::newRow("same serum again")
            << "document 1" << QStringList{"cmdserum", "cmdtub(2)", "cmdserum", "cmdtub(2)"}
            << "Sérum choisi : animal guéri du tétanos.";
        QTest::newRow("culture chosen") << "document 1" << QStringList{"cmdmaladie", "cmdtub(6)"}
                                        << "Culture choisie : bacille tétanique.";
        QTest::newRow("injection moved")
            << "document 2" << QStringList{"cmddroite", "cmddroite"} << "Injection 1 : jour 6.";
        // One press both states the two days and names the two buttons it brings in.
        QTest::newRow("two injections") << "document 2" << QStringList{"Command1"}
                                        << "Deux injections : injection 1 au jour 2, injection 2 au jour 12. "
                                           "Boutons Injection 2 plus tôt et Injection 2 plus tard ajoutés.";
        // Command1 puts injection 2 at day 12, and one press of cmddroite2 moves it by two days,
        // to 14.
        QTest::newRow("second injection moved")
            << "document 2" << QStringList{"Command1", "cmddroite2"} << "Injection 2 : jour 14.";
    }

    void pressesAreAnswered() {
        QFETCH(QString, window);
        QFETCH(QStringList, presses);
        QFETCH(QString, said);
        // One run serves both forms. Each form is built in its own branch and lives for the whole
        // modal run.
        auto run = [&](Form& form) {
            whileShownModally(*toolkit, form, [&](QtFormWindow& shown) {
                for (const QString& press : presses)
                    clickNamed(form, press);
                QCOMPARE(shown.accessibility().announcementCount(),
                         int(presses.size()) / (window == "document 1" ? 2 : 1));
                QCOMPARE(shown.accessibility().lastAnnouncement(), said);
            });
        };
        if (window == "document 1") {
            Form1 form(*toolkit);
            run(form);
        } else {
            Form2 form(*toolkit);
            run(form);
        }
    }

    void theMouseThatLivesIsToldOnDayFour() {
        Form1 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            // No serum or culture is chosen, so the injection is the first and only announcement
            // before day 4.
            click(form, "cmdexp");
            click(form, "cmdinjecter");
            QCOMPARE(window.accessibility().lastAnnouncement(),
                     QStringLiteral("Injection faite. Résultat au jour 4."));
            for (int day = 1; day <= 3; ++day)
                toolkit->deliverTick(form.control("Timer1"));
            QCOMPARE(window.accessibility().announcementCount(), 1);
            toolkit->deliverTick(form.control("Timer1"));
            // The fourth tick tells that the mouse lived. Ticks 5 and 6 add nothing, leaving two
            // announcements.
            QCOMPARE(window.accessibility().lastAnnouncement(), QStringLiteral("La souris est vivante."));
            toolkit->deliverTick(form.control("Timer1"));
            toolkit->deliverTick(form.control("Timer1"));
            QCOMPARE(window.accessibility().announcementCount(), 2);
        });
    }

    void thePanelReadsEachTitleWithItsChoice() {
        Form1 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow&) {
            click(form, "cmdserum");
            click(form, "cmdtub", 2);
            click(form, "cmdexp");
            // A serum is chosen (tube 2) but no culture, so the micro-organism line reads "aucun".
            QAccessibleInterface* panel = accessibleOf(widgetOf(*toolkit, form.control("Frmexp")));
            // Each title with its choice, the culture's first as it stands higher.
            QCOMPARE(
                childrenOf(panel),
                (QStringList{line(QAccessible::Grouping, "Observation du résultat"),
                             line(QAccessible::Button, "injecter !"), line(QAccessible::StaticText, "t=0"),
                             line(QAccessible::StaticText, "Micro-organisme injecté : aucun"),
                             line(QAccessible::StaticText, "Origine du sérum : Animal guéri du tétanos"),
                             line(QAccessible::Graphic, "Seringue : Animal guéri du tétanos"),
                             line(QAccessible::Graphic, ""),
                             line(QAccessible::Graphic, "Souris en bonne santé")}));
        });
    }

    // --- The keyboard ------------------------------------------------------

    // The chart after the buttons: arrows, Home and End read it a day at a time.
    void theChartIsReadDayByDayWithTheArrows() {
        Form2 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            QWidget* chart = widgetOf(*toolkit, form.control("quadrillage"));
            // Focus goes to BtnRecommencer so that one Tab lands on the chart, which follows the
            // buttons.
            widgetOf(*toolkit, form.control("BtnRecommencer"))->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), chart);
            QVERIFY(accessibleOf(chart)->state().focusable);
            // With no bar yet, an arrow only repeats that nothing is drawn.
            QTest::keyClick(chart, Qt::Key_Right);
            QCOMPARE(window.accessibility().lastAnnouncement(),
                     QStringLiteral("Aucune barre n'est encore tracée."));
            // Injections on days 2 and 16: the secondary response peaks at 67 on day 17.
            click(form, "Command1");
            // Command1 puts injection 2 at day 12, and each cmddroite2 adds two days: 12, 14, 16.
            click(form, "cmddroite2");
            click(form, "cmddroite2");
            click(form, "cmdGO");
            form.control("Timer1").Enabled = false; // the ticks come from here, not from the clock
            // 39 ticks draw days 0 to 38, the whole curve, before it is read.
            for (int day = 0; day <= 38; ++day)
                toolkit->deliverTick(form.control("Timer1"));
            chart->setFocus();
            // Down steps forward like Right and Up steps back like Left. Home and End jump to days
            // 0 and 38, and a step past either end repeats the same day.
            const std::pair<Qt::Key, const char*> keys[] = {
                {Qt::Key_Home, "Jour 0 : 1"},  {Qt::Key_Right, "Jour 1 : 1"},   {Qt::Key_Down, "Jour 2 : 1"},
                {Qt::Key_Left, "Jour 1 : 1"},  {Qt::Key_Left, "Jour 0 : 1"},    {Qt::Key_Up, "Jour 0 : 1"},
                {Qt::Key_End, "Jour 38 : 43"}, {Qt::Key_Right, "Jour 38 : 43"},
            };
            for (const auto& [key, said] : keys) {
                QTest::keyClick(chart, key);
                QCOMPARE(window.accessibility().lastAnnouncement(), QString::fromUtf8(said));
            }
            // 21 presses of Left take the reading from day 38 to day 17, the peak.
            for (int day = 38; day > 17; --day)
                QTest::keyClick(chart, Qt::Key_Left);
            QCOMPARE(window.accessibility().lastAnnouncement(), QStringLiteral("Jour 17 : 67"));
            // Tab still leaves it, round to the first button that can be seen.
            QTest::keyClick(chart, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), widgetOf(*toolkit, form.control("BtnRecommencer")));
        });
    }

    void theMenuIsKnownToTheSystemByTheProgramsName() {
        // Only the menu is started; its title and its quit button carry the program's name.
        QVERIFY(startProgram());
        QtFormWindow* menu = toolkit->windowOf(application->menu());
        QCOMPARE(menu->windowTitle(), QStringLiteral("Bremora"));
        QAccessibleInterface* quit =
            accessibleOf(widgetOf(*toolkit, application->menu().control("Command3")));
        QCOMPARE(quit->text(QAccessible::Name), QStringLiteral("X : quitter Bremora"));
    }

    void hiddenButtonsAreSkippedAndJoinWhenShown() {
        Form2 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            // Opening the window puts the focus on cmdgauche.
            QCOMPARE(window.focusWidget(), widgetOf(*toolkit, form.control("cmdgauche")));
            // The chart comes after the buttons, whose order stays the layout's.
            QCOMPARE(tabCycle(6), (QStringList{"cmddroite", "cmdGO", "Command1", "BtnRecommencer",
                                               "quadrillage", "cmdgauche"}));
            // Command1 shows cmddroite2 and cmdgauche2. They join between Command1 and
            // BtnRecommencer, and the cycle grows to eight.
            QTest::mouseClick(widgetOf(*toolkit, form.control("Command1")), Qt::LeftButton);
            widgetOf(*toolkit, form.control("cmdgauche"))->setFocus();
            QCOMPARE(tabCycle(8), (QStringList{"cmddroite", "cmdGO", "Command1", "cmddroite2", "cmdgauche2",
                                               "BtnRecommencer", "quadrillage", "cmdgauche"}));
        });
    }

    void aButtonThatHidesItselfHandsTheFocusOn() {
        Form2 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow&) {
            QWidget* go = widgetOf(*toolkit, form.control("cmdGO"));
            go->setFocus();
            // Space presses the focused button as the keyboard does, and it starts the run.
            QTest::keyClick(go, Qt::Key_Space);
            QVERIFY(form.control("Timer1").Enabled);
            // The run hides every set-up button: the one left takes the keyboard.
            QCOMPARE(QApplication::focusWidget(), widgetOf(*toolkit, form.control("BtnRecommencer")));
            // Return on BtnRecommencer stops the run, so the focus landed on a working button.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!form.control("Timer1").Enabled);
        });
    }

    // Every button of each round the pupil meets, hidden by the program while
    // it has the focus: the focus goes on to the next one that can be seen, by
    // name, not back to the window's first. The banks' buttons sit in frames
    // yet take their turns among the window's own.
    void aHiddenButtonHandsTheFocusToTheNextOne_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("opened"); // the button clicked first, if any
        QTest::addColumn<QString>("leaving");
        QTest::addColumn<QString>("next");
        struct Round {
            const char* window;
            const char* opened;
            QStringList seen; // in tab order; the last hands on to the first
        };
        // Each round lists the focusable controls that can be seen, in tab order. One row is made
        // per entry, expecting the entry after it and wrapping from the last entry to the first.
        const Round rounds[] = {
            {"menu", "", {"Command1", "Command2", "Command3"}},
            {"document 1", "", {"cmdserum", "cmdexp", "cmdmaladie"}},
            {"document 1",
             "cmdserum",
             {"cmdtub(1)", "cmdtub(2)", "cmdserum", "cmdexp", "cmdmaladie", "cmdtub(0)", "cmdtub(3)"}},
            {"document 1",
             "cmdmaladie",
             {"cmdserum", "cmdexp", "cmdmaladie", "cmdtub(4)", "cmdtub(5)", "cmdtub(6)", "cmdtub(7)"}},
            {"document 1", "cmdexp", {"cmdserum", "cmdexp", "cmdmaladie", "cmdinjecter"}},
            {"document 2",
             "",
             {"cmdgauche", "cmddroite", "cmdGO", "Command1", "BtnRecommencer", "quadrillage"}},
            {"document 2",
             "Command1",
             {"cmdgauche", "cmddroite", "cmdGO", "Command1", "cmddroite2", "cmdgauche2", "BtnRecommencer",
              "quadrillage"}},
        };
        for (const Round& round : rounds)
            for (qsizetype i = 0; i < round.seen.size(); ++i)
                QTest::addRow("%s%s%s: %s", round.window, *round.opened ? " after " : "", round.opened,
                              qPrintable(round.seen[i]))
                    << round.window << round.opened << round.seen[i]
                    << round.seen[(i + 1) % round.seen.size()];
    }

    void aHiddenButtonHandsTheFocusToTheNextOne() {
        QFETCH(QString, window);
        if (window == "menu") {
            // The menu is not modal, so it is checked directly once the program is on screen.
            QVERIFY(startProgram());
            hideTheFocusedButton(application->menu());
        } else if (window == "document 1") {
            Form1 form(*toolkit);
            whileShownModally(*toolkit, form, [&](QtFormWindow&) { hideTheFocusedButton(form); });
        } else if (window == "document 2") {
            Form2 form(*toolkit);
            whileShownModally(*toolkit, form, [&](QtFormWindow&) { hideTheFocusedButton(form); });
        } else {
            // A row naming an unknown window fails instead of passing with no check.
            QFAIL(qPrintable("no such window: " + window));
        }
    }

    void theFocusedButtonShowsADottedMark() {
        Form2 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            // The window is made active and awaited before any grab.
            QApplication::setActiveWindow(&window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
            // More than 3 dark dots along cmdgauche's top show the mark, and cmddroite shows none;
            // one Tab moves the mark from one to the other.
            QCOMPARE(darkDotsAlongTheTop(form, "cmdgauche") > 3, true);
            QCOMPARE(darkDotsAlongTheTop(form, "cmddroite"), 0);
            QTest::keyClick(&window, Qt::Key_Tab);
            QCOMPARE(darkDotsAlongTheTop(form, "cmdgauche"), 0);
            QCOMPARE(darkDotsAlongTheTop(form, "cmddroite") > 3, true);
        });
    }

    void closingADocumentGivesTheKeyboardBackToTheMenu() {
        // The program is started by hand, and the test waits for the menu to become active as
        // start-up leaves it.
        application = std::make_unique<Application>(*toolkit);
        application->Start();
        QtFormWindow* menu = toolkit->windowOf(application->menu());
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QWidget* command2 = widgetOf(*toolkit, application->menu().control("Command2"));
        // One Tab from the menu's start puts the focus on Command2.
        QTest::keyClick(menu, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), command2);
        bool opened = false;
        // Return on Command2 opens document 2 modally and blocks. This zero timer runs inside that
        // modal loop, waits for the document to be active, then presses Escape.
        QTimer::singleShot(0, [&] {
            QtFormWindow* document = toolkit->windowOf(application->document2());
            opened = document && QTest::qWaitForWindowActive(document);
            if (document)
                QTest::keyClick(document, Qt::Key_Escape);
        });
        QTest::keyClick(command2, Qt::Key_Return);
        QVERIFY(opened);
        // After the modal call returns, the document must be unloaded, the menu active again and
        // the focus back on Command2, the button that opened it.
        QVERIFY(!application->document2().isLoaded());
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QCOMPARE(QApplication::focusWidget(), command2);
    }

    // --- Qt's own texts ------------------------------------------------------

    void qtsOwnTextsAreFrench() {
        // The test is skipped rather than failed when the French catalogue is missing, since the
        // texts below could not be French.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm"))
            QSKIP("Qt's French translations are not installed (qt6-translations-l10n)");
        // Installed by prepareQtApplication, the set-up the program and this test share.
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Bremora"), QStringLiteral("?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
        // "OK" reads the same in French; Cancel's "Annuler" is what shows the catalogue is loaded.
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
        // The action a screen reader offers on every button.
        Form3* menu = nullptr;
        // A full program is started so that a real menu button supplies the action name.
        application = std::make_unique<Application>(*toolkit);
        application->Start();
        menu = &application->menu();
        QAccessibleInterface* button = accessibleOf(widgetOf(*toolkit, menu->control("Command3")));
        QCOMPARE(button->actionInterface()->localizedActionName(QAccessibleActionInterface::pressAction()),
                 QStringLiteral("Appuyer"));
    }

  private:
    // "cmdtub(2)" or "cmdserum".
    void clickNamed(const Form& form, const QString& name) {
        // Controls are matched by displayName, the form used in data rows such as "cmdtub(2)". The
        // first match is clicked, and a missing or hidden widget fails the test.
        for (const auto& control : form.controls())
            if (QString::fromStdString(control->displayName()) == name) {
                QWidget* button = widgetOf(*toolkit, *control);
                QVERIFY2(button && button->isVisible(), qPrintable(name));
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        // Reached only when no control has that name.
        QFAIL(qPrintable("no such control: " + name));
    }

    void click(const Form& form, const char* name, std::optional<std::int16_t> index = {}) {
        // With an index, the element is taken from the array named name; otherwise the control
        // named name is used. The visibility check keeps a click on a hidden button from passing
        // unnoticed.
        const Control& control = index ? form.array(name).Item(*index) : form.control(name);
        QWidget* button = widgetOf(*toolkit, control);
        QVERIFY2(button && button->isVisible(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QString focusedName() {
        // "?" when nothing has focus, so the comparison fails with a readable name.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("?");
    }

    // The buttons that take the focus on each of n presses of Tab.
    QStringList tabCycle(int n) {
        QStringList names;
        for (int i = 0; i < n; ++i) {
            // Each Tab goes to the widget that holds the focus at that moment, so the list follows
            // the window's real tab chain.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << focusedName();
        }
        return names;
    }

    // The row's button takes the focus, then the program hides it, as a
    // handler does.
    void hideTheFocusedButton(Form& form) {
        QFETCH(QString, opened);
        QFETCH(QString, leaving);
        QFETCH(QString, next);
        QVERIFY(QTest::qWaitForWindowActive(toolkit->windowOf(form)));
        // opened, when set, is clicked first so that its buttons can be seen.
        if (!opened.isEmpty())
            click(form, qPrintable(opened));
        Control* button = nullptr;
        // When more than one control has the name, the last one wins.
        for (const auto& control : form.controls())
            if (QString::fromStdString(control->displayName()) == leaving)
                button = control.get();
        QVERIFY2(button && button->isSeen(), qPrintable(leaving));
        widgetOf(*toolkit, *button)->setFocus();
        QCOMPARE(focusedName(), leaving);
        // The program hides the button the way a handler does, and the focus must already be on
        // next when the next line reads it.
        button->Visible = false;
        QCOMPARE(focusedName(), next);
    }

    // Dark pixels along the row 3 pixels inside a button's top edge, where the
    // dotted focus mark runs; the button's caption lies lower.
    int darkDotsAlongTheTop(const Form& form, const char* button) {
        // Grabbed afresh on each call, so the mark reflects the current focus.
        const QImage image = grabWindow(*toolkit, form);
        const QRect box = widgetOf(*toolkit, form.control(button))->geometry();
        int dots = 0;
        // Columns from 4 px inside the left edge to 5 px before the right edge are scanned; a
        // pixel counts as dark when every channel is below 60.
        for (int x = box.left() + 4; x < box.right() - 4; ++x) {
            const QRgb p = image.pixel(x, box.top() + 3);
            dots += qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
        }
        return dots;
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot, with init before it and cleanup
// after it.
QTEST_MAIN(QtAccessibilityTest)
#include "QtAccessibilityTest.moc"
