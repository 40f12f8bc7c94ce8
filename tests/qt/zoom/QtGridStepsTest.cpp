// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Document 2's grid at every magnify step a pupil can reach, from 50 % to the
// largest, on a screen large enough for 300 %: every grid line of one width at
// each step. Run by ctest at the screen's own scales 1 and 2 (QT_SCALE_FACTOR).

#include "QtTestSupport.h"

#include "LineCrossings.h"

#include "Application.h"
#include "Form2.h"
#include "Form3.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

using namespace bremora;
using namespace bremora::qttest;

namespace {

// Every line as many whole pixels wide as the others, all of the line's own
// colour: no line thicker than its neighbours, none grey at its edges.
bool wholeLines(const std::vector<Crossing>& lines, int expectedCount) {
    if (static_cast<int>(lines.size()) != expectedCount)
        return false;
    for (const Crossing& c : lines)
        if (c.partialBefore != 0 || c.partialAfter != 0 || std::abs(c.width - lines.front().width) > 0.05)
            return false;
    return true;
}

// What is wrong with the grid's lines as drawn in the window, or nothing.
// Places are picture pixels from the grid's corner: a row between two
// horizontal lines across the 19 vertical ones, a column between two vertical
// lines down the 9 horizontal ones.
QString unevenGridLines(QtFormWindow& window, const QRect& grid, double magnification) {
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = window.devicePixelRatio();
    const qreal scale = magnification * ratio;
    auto darkness = [&](int x, int y) { return (255 - qRed(image.pixel(x, y))) / 255.0; };
    std::vector<double> across;
    const int y = qRound(grid.top() * ratio + 150 * scale);
    for (int x = qRound(grid.left() * ratio + 20 * scale); x < qRound(grid.left() * ratio + 612 * scale); ++x)
        across.push_back(darkness(x, y));
    std::vector<double> down;
    const int x = qRound(grid.left() * ratio + (34 + 31 * 5 + 15) * scale);
    for (int yy = qRound(grid.top() * ratio + 28 * scale); yy < qRound(grid.top() * ratio + 320 * scale);
         ++yy)
        down.push_back(darkness(x, yy));
    const auto verticals = crossings(across);
    const auto horizontals = crossings(down);
    // The first lines tell the fault; QtTest cuts a longer message short.
    auto firstOf = [](const std::vector<Crossing>& lines) {
        return describe(
            std::vector<Crossing>(lines.begin(), lines.begin() + std::min<std::size_t>(lines.size(), 3)));
    };
    QStringList faults;
    if (!wholeLines(verticals, 19))
        faults << QStringLiteral("verticals ") + firstOf(verticals);
    if (!wholeLines(horizontals, 9))
        faults << QStringLiteral("horizontals ") + firstOf(horizontals);
    return faults.join(QStringLiteral("; "));
}

} // namespace

class QtGridStepsTest : public QObject, protected QtFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() {
        newToolkit();
        QVERIFY(startProgram());
        QWidget* menu = toolkit->windowOf(application->menu());
        QApplication::setActiveWindow(menu);
        QVERIFY(QTest::qWaitForWindowActive(menu));
    }

    void cleanup() { tearDown(); }

    void everyGridLineOfOneWidthAtEveryStep() {
        Form2& document = application->document2();
        QStringList uneven;
        QList<int> seen;
        whileShownModally(*toolkit, document, [&](QtFormWindow& window) {
            while (toolkit->magnifyPercent() > 50)
                QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
            for (;;) {
                const int percent = toolkit->magnifyPercent();
                seen << percent;
                const QRect grid = widgetOf(*toolkit, document.control("quadrillage"))->geometry();
                const QString fault = unevenGridLines(window, grid, toolkit->magnification());
                if (!fault.isEmpty())
                    uneven << QStringLiteral("%1 %: %2").arg(percent).arg(fault);
                QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
                if (toolkit->magnifyPercent() == percent)
                    break;
            }
            QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
        });
        // The screen holds every step: none is left untried.
        QCOMPARE(seen, (QList<int>{50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300}));
        QVERIFY2(uneven.isEmpty(), qPrintable(uneven.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(QtGridStepsTest)
#include "QtGridStepsTest.moc"
