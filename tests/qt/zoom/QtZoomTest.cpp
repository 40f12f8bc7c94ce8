// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Ctrl+=, Ctrl+- and Ctrl+0 in any window magnify every window of the program
// together, in the core's steps between its least and most and no further
// than the screen holds; a document opened afterwards opens at that
// magnification, centred as a magnify step centres it, and drawn lines keep
// one whole-pixel width.

#include "QtTestSupport.h"

#include "LineCrossings.h"

#include "Application.h"
#include "Form2.h"
#include "Form3.h"
#include "QtUnits.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cstdlib>
#include <vector>

using namespace bremora;
using namespace bremora::qttest;

namespace {

void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers more = {}) {
    QTest::keyClick(window, key, Qt::ControlModifier | more);
}

QSize magnifiedClient(const FormLayout& layout, double magnification) {
    return QSize(pixels(layout.clientWidth, magnification), pixels(layout.clientHeight, magnification));
}

// How far the window with its frame lies from where it belongs on its screen,
// in pixels along the axis where it is furthest: centred, or along a side
// where it is larger than the screen, from the screen's top or left edge, so
// that its title bar and close box stay on it.
int offPlace(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    const QRect box = window.frameGeometry();
    auto expected = [](int start, int length, int size) {
        return size > length ? start : start + (length - size) / 2;
    };
    return std::max(std::abs(box.x() - expected(area.x(), area.width(), box.width())),
                    std::abs(box.y() - expected(area.y(), area.height(), box.height())));
}

} // namespace

class QtZoomTest : public QObject, protected QtFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() {
        newToolkit();
        QVERIFY(startWithTheMenuActive());
    }

    void cleanup() { tearDown(); }

    void stepsGoFromHalfToThreeTimes_data() {
        QTest::addColumn<std::vector<Qt::Key>>("keys");
        QTest::addColumn<int>("percent");
        QTest::newRow("one step in") << std::vector<Qt::Key>{Qt::Key_Equal} << 125;
        QTest::newRow("plus as equals") << std::vector<Qt::Key>{Qt::Key_Plus, Qt::Key_Plus} << 150;
        QTest::newRow("two steps out") << std::vector<Qt::Key>{Qt::Key_Minus, Qt::Key_Minus} << 50;
        QTest::newRow("not below half") << std::vector<Qt::Key>(3, Qt::Key_Minus) << 50;
        // The offscreen screen is 800 x 600: the menu is 760 px wide at 175 %, 868 at 200 %.
        QTest::newRow("not past the screen") << std::vector<Qt::Key>(10, Qt::Key_Equal) << 175;
        QTest::newRow("zero goes back")
            << std::vector<Qt::Key>{Qt::Key_Equal, Qt::Key_Equal, Qt::Key_0} << 100;
        // The key that gives "0" with Shift on French AZERTY.
        QTest::newRow("à goes back") << std::vector<Qt::Key>{Qt::Key_Equal, Qt::Key_Equal, Qt::Key_Agrave}
                                     << 100;
        QTest::newRow("a key that does not magnify")
            << std::vector<Qt::Key>{Qt::Key_Equal, Qt::Key_ParenRight} << 125;
    }

    void stepsGoFromHalfToThreeTimes() {
        QFETCH(std::vector<Qt::Key>, keys);
        QFETCH(int, percent);
        for (Qt::Key key : keys)
            press(menuWindow, key);
        QCOMPARE(toolkit->magnifyPercent(), percent);
        QCOMPARE(menuWindow->size(), magnifiedClient(Form3::Layout(), percent / 100.0));
    }

    void keypadMinusReducesFromAButton() {
        // The focus on a button: the keys it leaves unused reach the window.
        QVERIFY(QApplication::focusWidget() != menuWindow);
        press(QApplication::focusWidget(), Qt::Key_Minus, Qt::KeypadModifier);
        QCOMPARE(toolkit->magnifyPercent(), 75);
        press(QApplication::focusWidget(), Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(toolkit->magnifyPercent(), 100);
    }

    void noStepTakesTheLargestWindowPastTheScreen() {
        // Document 2, with a frame, fits 800 x 600 at 100 % (501 px high) but not at 125 % (626).
        toolkit->fitAround(Form2::Layout());
        press(menuWindow, Qt::Key_Equal);
        QCOMPARE(toolkit->magnifyPercent(), 100);
        press(menuWindow, Qt::Key_Minus);
        press(menuWindow, Qt::Key_Equal);
        QCOMPARE(toolkit->magnifyPercent(), 100);
        whileShownModally(*toolkit, application->document2(), [&](QtFormWindow& window) {
            QCOMPARE(window.size(), magnifiedClient(Form2::Layout(), 1));
            QVERIFY2(offPlace(window) <= 1, qPrintable(QString::number(offPlace(window))));
            // A step and its inverse: the window is where it opened.
            const QRect opened = window.frameGeometry();
            press(&window, Qt::Key_Minus);
            QCOMPARE(toolkit->magnifyPercent(), 75);
            press(&window, Qt::Key_Equal);
            QCOMPARE(window.frameGeometry(), opened);
            press(&window, Qt::Key_Equal);
            QCOMPARE(toolkit->magnifyPercent(), 100);
        });
    }

    void twiceEqualsGivesACentredMenuAtOneAndAHalfAndDocument2OpensSo() {
        press(menuWindow, Qt::Key_Equal);
        press(menuWindow, Qt::Key_Equal);
        QCOMPARE(toolkit->magnifyPercent(), 150);
        QCOMPARE(menuWindow->size(), magnifiedClient(Form3::Layout(), 1.5));
        QVERIFY2(offPlace(*menuWindow) <= 1, qPrintable(QString::number(offPlace(*menuWindow))));
        // The menu's buttons and their text grow with it.
        QWidget* command2 = widgetOf(*toolkit, application->menu().control("Command2"));
        QCOMPARE(command2->geometry(), pixelRect(105, 2145, 4650, 600, 1.5));
        QCOMPARE(command2->font().pixelSize(),
                 qRound(qtFontPixels(application->menu().control("Command2")) * 1.5));

        Form2& document = application->document2();
        whileShownModally(*toolkit, document, [&](QtFormWindow& window) {
            QCOMPARE(window.size(), magnifiedClient(Form2::Layout(), 1.5));
            QVERIFY2(offPlace(window) <= 1, qPrintable(QString::number(offPlace(window))));
            const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const qreal scale = 1.5 * window.devicePixelRatio();
            const QRect grid = widgetOf(*toolkit, document.control("quadrillage"))->geometry();
            QCOMPARE(grid.size(), QSize(qRound(612 * 1.5), qRound(334 * 1.5)));
            auto darkness = [&](int x, int y) { return (255 - qRed(image.pixel(x, y))) / 255.0; };
            const qreal ratio = window.devicePixelRatio();
            // Across the 19 vertical lines, between two horizontal ones (picture pixels from the grid's
            // corner).
            std::vector<double> across;
            const int y = qRound(grid.top() * ratio + 150 * scale);
            for (int x = qRound(grid.left() * ratio + 20 * scale);
                 x < qRound(grid.left() * ratio + 612 * scale); ++x)
                across.push_back(darkness(x, y));
            const auto verticals = crossings(across);
            QVERIFY2(evenLines(verticals, 19), qPrintable(describe(verticals)));
            std::vector<double> down;
            const int x = qRound(grid.left() * ratio + (34 + 31 * 5 + 15) * scale);
            for (int yy = qRound(grid.top() * ratio + 28 * scale);
                 yy < qRound(grid.top() * ratio + 320 * scale); ++yy)
                down.push_back(darkness(x, yy));
            const auto horizontals = crossings(down);
            QVERIFY2(evenLines(horizontals, 9), qPrintable(describe(horizontals)));

            // A button's bevel: its dark outer line two screen pixels wide, as every line at 150 %.
            const QRect go = widgetOf(*toolkit, document.control("cmdGO"))->geometry();
            const QPoint bottom(qRound(go.center().x() * ratio), qRound((go.bottom() + 1) * ratio) - 1);
            int dark = 0;
            for (QPoint p = bottom; qGray(image.pixel(p)) < 40; p.ry() -= 1)
                ++dark;
            QCOMPARE(dark, qRound(2 * ratio));

            // Ctrl+0 in the document: every window back at 100 %.
            press(&window, Qt::Key_0);
            QCOMPARE(toolkit->magnifyPercent(), 100);
            QCOMPARE(window.size(), magnifiedClient(Form2::Layout(), 1));
            QCOMPARE(menuWindow->size(), magnifiedClient(Form3::Layout(), 1));
            QVERIFY2(offPlace(window) <= 1, qPrintable(QString::number(offPlace(window))));
        });
    }

  private:
    static double qtFontPixels(const Control& control) {
        return control.layoutRow().fontUsed().points * 96.0 / 72.0;
    }
};

QTEST_MAIN(QtZoomTest)
#include "QtZoomTest.moc"
