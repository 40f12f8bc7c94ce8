// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A school keeps the program open all day: each document window opened from
// the menu and closed again 200 times on the offscreen platform, in every
// state a pupil can leave it in (just opened, half set up, in the middle of a
// run with its clock going, at the end of a run). Every window must go with
// its widgets when it closes, and the process must not grow.
//
// Under LeakSanitizer (the sanitizer build) a lost allocation fails the
// process at exit; here the widgets still alive are counted after every
// cycle, since a window that Qt still lists would not count as lost.

#include "QtTestSupport.h"

#include "Application.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

using namespace bremora;
using namespace bremora::qttest;

namespace {

// Resident memory of this process, in kilobytes.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

constexpr int Cycles = 200;
// Real ticks are waited for now and then only: a day of document 1 lasts a second.
constexpr int RealTickEvery = 20;
// Long enough to pass twice through every kind of cycle, real ticks included:
// Qt and the C library set up their caches and pools the first times round.
constexpr int WarmUpCycles = 2 * RealTickEvery;
constexpr long AllowedGrowthKilobytes = 1024;
constexpr int FastOpenings = 2000;
// The icon that was built anew at each opening cost about 5 kB each time.
constexpr double AllowedGrowthPerOpeningKilobytes = 0.5;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory back in quarantine, so the process grows
// whatever the program does; LeakSanitizer does the judging there.
constexpr bool MeasureResidentMemory = false;
#else
constexpr bool MeasureResidentMemory = true;
#endif

} // namespace

class QtCyclesTest : public QObject, protected QtFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() {
        newToolkit();
        QVERIFY(startProgram());
    }

    void cleanup() { tearDown(); }

    void openAndCloseTwoHundredTimes_data() {
        QTest::addColumn<int>("document");
        QTest::newRow("document 1") << 1;
        QTest::newRow("document 2") << 2;
    }

    void openAndCloseTwoHundredTimes() {
        QFETCH(int, document);
        document_ = document;

        for (int cycle = 0; cycle < WarmUpCycles; ++cycle)
            openDoSomethingAndClose(cycle);
        QVERIFY(!QTest::currentTestFailed());
        const qsizetype widgets = QApplication::allWidgets().size();
        const long before = residentKilobytes();

        for (int cycle = 0; cycle < Cycles; ++cycle) {
            openDoSomethingAndClose(cycle);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(!form().isLoaded());
            QVERIFY(!toolkit->windowOf(form()));
            QCOMPARE(QApplication::allWidgets().size(), widgets);
        }

        const long after = residentKilobytes();
        std::printf(
            "document %d: %d cycles after %d to warm up; resident memory %ld kB -> %ld kB (%+ld kB)\n",
            document, Cycles, WarmUpCycles, before, after, after - before);
        if (MeasureResidentMemory)
            QVERIFY2(after - before < AllowedGrowthKilobytes,
                     qPrintable(QStringLiteral("grew by %1 kB").arg(after - before)));
    }

    // Many quick openings show a slow slope that 200 varied cycles hide: a
    // window that leaves a few kilobytes behind (an icon's images in Qt's
    // pixmap cache, say) grows the process by megabytes over a school day.
    void fastOpeningsLeaveNoSlope_data() { openAndCloseTwoHundredTimes_data(); }

    void fastOpeningsLeaveNoSlope() {
        QFETCH(int, document);
        document_ = document;
        const int openings = MeasureResidentMemory ? FastOpenings : FastOpenings / 10;
        long halfway = 0;
        for (int opening = 0; opening < openings; ++opening) {
            if (opening == openings / 2)
                halfway = residentKilobytes();
            // Case 0 of the cycles: opened and closed at once.
            openDoSomethingAndClose(0);
            if (QTest::currentTestFailed())
                return;
        }
        const long after = residentKilobytes();
        const double perOpening = static_cast<double>(after - halfway) / (openings - openings / 2);
        std::printf("document %d: %d quick openings; over the second half %+ld kB, %.2f kB per opening\n",
                    document, openings, after - halfway, perOpening);
        if (MeasureResidentMemory)
            QVERIFY2(perOpening < AllowedGrowthPerOpeningKilobytes,
                     qPrintable(QStringLiteral("%1 kB per opening").arg(perOpening)));
    }

  private:
    Form& form() const {
        return document_ == 1 ? static_cast<Form&>(application->document1())
                              : static_cast<Form&>(application->document2());
    }

    // A pupil's click on a button of the open document.
    void press(const char* name, std::optional<std::int16_t> index = {}) {
        const Control& button = index ? form().array(name).Item(*index) : form().control(name);
        QWidget* widget = widgetOf(*toolkit, button);
        QVERIFY2(widget && widget->isVisible(), name);
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    // Ticks of the document's clock, as its timer would deliver them, while it runs.
    void ticks(int count) {
        Control& clock = form().control("Timer1");
        for (int i = 0; i < count && clock.Enabled; ++i)
            toolkit->deliverTick(clock);
    }

    // Waits until the real clock has ticked at least once, so that a close
    // lands while a timer is live in Qt's event loop.
    void realTick() {
        Control& clock = form().control("Timer1");
        const int interval = clock.layoutRow().interval;
        QTest::qWait(interval + interval / 5);
    }

    void openDoSomethingAndClose(int cycle) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            QtFormWindow* window = toolkit->windowOf(form());
            if (!window)
                return;
            ran = true;
            if (document_ == 1)
                useDocument1(cycle);
            else
                useDocument2(cycle);
            // The close box, as the pupil closes the window.
            if (toolkit->windowOf(form()))
                toolkit->windowOf(form())->close();
        });
        press3(document_ == 1 ? "Command1" : "Command2");
        QVERIFY2(ran, "the document window never came up");
    }

    // The menu's buttons: the click returns once the document has closed.
    void press3(const char* name) {
        QWidget* widget = widgetOf(*toolkit, application->menu().control(name));
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    void useDocument1(int cycle) {
        const auto serum = static_cast<std::int16_t>(cycle % 4);
        const auto culture = static_cast<std::int16_t>(4 + cycle % 4);
        switch (cycle % 5) {
        case 0: // opened and closed at once
            break;
        case 1: // closed between injection and day 6, the clock running
            press("cmdserum");
            press("cmdtub", serum);
            press("cmdmaladie");
            press("cmdtub", culture);
            press("cmdexp");
            press("cmdinjecter");
            ticks(cycle % 6);
            break;
        case 2: // a whole run, then ready for the next one
            press("cmdmaladie");
            press("cmdtub", culture);
            press("cmdexp");
            press("cmdinjecter");
            ticks(6);
            press("cmdexp");
            break;
        case 3: // closed while the real clock runs
            press("cmdexp");
            press("cmdinjecter");
            if (cycle % RealTickEvery == 3)
                realTick();
            else
                ticks(3);
            break;
        case 4: // a bank left open
            press(cycle % 2 ? "cmdserum" : "cmdmaladie");
            break;
        }
    }

    void useDocument2(int cycle) {
        switch (cycle % 5) {
        case 0:
            break;
        case 1: // two injections set up, closed part way through the curve
            for (int i = 0; i < cycle / 5 % 6; ++i)
                press("cmddroite");
            press("Command1");
            press("cmddroite2");
            press("cmdGO");
            ticks(cycle % 39);
            break;
        case 2: // a whole curve, then cleared
            press("cmdGO");
            ticks(39);
            press("BtnRecommencer");
            break;
        case 3: // closed while the real clock runs
            press("cmdGO");
            if (cycle % RealTickEvery == 3)
                realTick();
            else
                ticks(7);
            break;
        case 4: // set-up changed and restarted before any run
            press("Command1");
            press("cmdgauche2");
            press("cmdgauche");
            break;
        }
    }

    int document_ = 1;
};

QTEST_MAIN(QtCyclesTest)
#include "QtCyclesTest.moc"
