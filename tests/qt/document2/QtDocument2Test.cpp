// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Document 2 as real widgets on the offscreen platform: what the window shows
// at load, under the keyboard, and after a whole run of the antibody curve.

#include "QtTestSupport.h"

#include "Form2.h"
#include "QtFonts.h"
#include "QtPaint.h"
#include "QtUnits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace bremora;
using namespace bremora::qttest;

namespace {

const QColor Red(255, 0, 0);
const QColor DarkRed(192, 0, 0);
const QColor PaleYellow(255, 255, 192);
const QColor LightGreen(128, 255, 128);
const QColor LightYellow(255, 255, 128);

// The grid sits at Left 300, Top 45 twips: pixel (20, 3) of the window.
constexpr int GridX = 20;
constexpr int GridY = 3;

bool isRed(QRgb p) {
    return qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80;
}
bool isDark(QRgb p) {
    return qRed(p) < 110 && qGreen(p) < 110 && qBlue(p) < 110;
}

// Runs of columns holding a dark pixel between rows top and bottom: the
// positions of the words drawn there, as [first, last] columns.
std::vector<std::pair<int, int>> darkRuns(const QImage& image, int left, int right, int top, int bottom) {
    std::vector<std::pair<int, int>> runs;
    int gap = 1000;
    for (int x = left; x < right; ++x) {
        bool dark = false;
        for (int y = top; y < bottom && !dark; ++y)
            dark = isDark(image.pixel(x, y));
        if (!dark) {
            ++gap;
            continue;
        }
        // Digits of one number stand a pixel or two apart; numbers much further.
        if (gap > 4)
            runs.push_back({x, x});
        else
            runs.back().second = x;
        gap = 0;
    }
    return runs;
}

// The Qt screen, noting when each bar is painted and how long painting takes.
// Each control's real view is wrapped in one that times its Refresh.
class TimingToolkit : public QtToolkit {
  public:
    TimingToolkit() { clock.start(); }

    void formLoaded(Form& form) override {
        QtToolkit::formLoaded(form);
        for (const auto& control : form.controls()) {
            timed.push_back(std::make_unique<TimedView>(*this, *control->view()));
            control->attachView(timed.back().get());
        }
    }

    void formUnloading(Form& form) override {
        QtToolkit::formUnloading(form);
        timed.clear();
    }

    QElapsedTimer clock;
    std::vector<qint64> painted;
    std::vector<qint64> paintCost;

  private:
    class TimedView : public ControlView {
      public:
        TimedView(TimingToolkit& toolkit, ControlView& inner) : toolkit_(toolkit), inner_(inner) {}
        void changed(PropertyId id) override { inner_.changed(id); }
        void refresh() override {
            const qint64 start = toolkit_.clock.nsecsElapsed();
            inner_.refresh();
            toolkit_.painted.push_back(start);
            toolkit_.paintCost.push_back(toolkit_.clock.nsecsElapsed() - start);
        }

      private:
        TimingToolkit& toolkit_;
        ControlView& inner_;
    };

    std::vector<std::unique_ptr<TimedView>> timed;
};

} // namespace

class QtDocument2Test : public QObject, protected QtFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() {
        timing = &newToolkit<TimingToolkit>();
        form = std::make_unique<Form2>(*toolkit);
    }

    void cleanup() {
        form.reset();
        tearDown();
    }

    void atLoadShowsTheGridTheFirstMarkerAndTheSetUpButtons() {
        whileShownModally(*toolkit, *form, [&](QtFormWindow& window) {
            QCOMPARE(window.size(), QSize(649, 501));
            const QImage image = grabWindow(*toolkit, *form);
            // Along a row between two horizontal lines, only the axis and the
            // 19 vertical lines are dark, at the catalogue's positions.
            std::vector<int> expected = {GridX + 2, GridX + 3};
            for (int k = 0; k <= 18; ++k)
                expected.push_back(GridX + 34 + 31 * k);
            std::vector<int> dark;
            for (int x = GridX; x < GridX + 612; ++x)
                if (isDark(image.pixel(x, GridY + 150)))
                    dark.push_back(x);
            QCOMPARE(dark, expected);
            // No bar anywhere on the grid.
            for (int y = GridY; y < GridY + 334; ++y)
                for (int x = GridX; x < GridX + 612; ++x)
                    QVERIFY2(!isRed(image.pixel(x, y)),
                             qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
            // "Commencer" covers "Recommencer" entirely.
            const QPoint recommencer(pixels(7275 + 2415 / 2), pixels(6915 + 570 / 2) + 12);
            QVERIFY2(near(image.pixel(recommencer), LightGreen), qPrintable(name(image.pixel(recommencer))));
            // Neither the second marker nor its buttons: the window's yellow shows there.
            const QPoint secondMarker(pixels(2190) + 19, pixels(5415) + 39);
            QVERIFY2(near(image.pixel(secondMarker), PaleYellow),
                     qPrintable(name(image.pixel(secondMarker))));
            QVERIFY(near(image.pixel(pixels(15) + 5, pixels(6000) + 10), PaleYellow));
            QVERIFY(near(image.pixel(pixels(9165) + 5, pixels(6045) + 16), PaleYellow));
            // The mode button's light yellow face.
            QVERIFY(near(image.pixel(pixels(1230) + 6, pixels(6930) + 6), LightYellow));
            // The focus starts on "<".
            QCOMPARE(window.focusWidget(), widgetOf(*toolkit, form->control("cmdgauche")));
        });
    }

    void timeAxisNumberStandsOnItsLine_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("line");
        // Day 0 on the axis (grid pixels 2-3), day 2k on the vertical line at 34 + 31 (k - 1).
        QTest::newRow("0") << 0 << GridX + 3;
        for (int k = 1; k <= 15; ++k)
            QTest::addRow("%d", 2 * k) << k << GridX + 34 + 31 * (k - 1);
    }
    void timeAxisNumberStandsOnItsLine() {
        QFETCH(int, k);
        QFETCH(int, line);
        whileShownModally(*toolkit, *form, [&](QtFormWindow&) {
            const QImage image = grabWindow(*toolkit, *form);
            // Label7 spans Left 300 to 7830 twips, from Top 5055 for 300 twips.
            const auto runs = darkRuns(image, pixels(300), pixels(7830), pixels(5055), pixels(5055 + 300));
            QCOMPARE(static_cast<int>(runs.size()), 16);
            const auto [first, last] = runs[static_cast<std::size_t>(k)];
            const double centre = (first + last) / 2.0;
            QVERIFY2(std::abs(centre - line) <= 2.0,
                     qPrintable(QStringLiteral("number %1 spans %2-%3, its line is at %4")
                                    .arg(2 * k)
                                    .arg(first)
                                    .arg(last)
                                    .arg(line)));
        });
    }

    void enterAndSpaceClickTheFocusedButton() {
        whileShownModally(*toolkit, *form, [&](QtFormWindow& window) {
            QWidget* left = widgetOf(*toolkit, form->control("cmdgauche"));
            QWidget* right = widgetOf(*toolkit, form->control("cmddroite"));
            QCOMPARE(window.focusWidget(), left);
            QTest::keyClick(left, Qt::Key_Return);
            QCOMPARE(form->control("Label1").Caption.get(), std::string("0"));
            QCOMPARE(widgetOf(*toolkit, form->control("seringue"))->x(), pixels(325));
            QTest::keyClick(left, Qt::Key_Tab);
            QCOMPARE(window.focusWidget(), right);
            QTest::keyClick(right, Qt::Key_Space);
            QTest::keyClick(right, Qt::Key_Enter);
            QCOMPARE(form->control("Label1").Caption.get(), std::string("2"));
            QCOMPARE(widgetOf(*toolkit, form->control("seringue"))->x(), pixels(1255));
        });
    }

    void commencerUncoversRecommencerWhichBringsTheSetUpBack() {
        whileShownModally(*toolkit, *form, [&](QtFormWindow& window) {
            // A click where "Recommencer" lies reaches "Commencer", which covers it.
            const QPoint centre(pixels(7275 + 2415 / 2), pixels(6915 + 570 / 2));
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
            QVERIFY(form->control("Timer1").Enabled);
            QVERIFY(!form->control("cmdGO").Visible);
            QImage image = grabWindow(*toolkit, *form);
            const QPoint recommencer(pixels(7275) + 8, pixels(6915) + 8);
            QVERIFY2(near(image.pixel(recommencer), LightYellow), qPrintable(name(image.pixel(recommencer))));
            QVERIFY(!widgetOf(*toolkit, form->control("cmdgauche"))->isVisible());

            // The same place now reaches "Recommencer".
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
            image = grabWindow(*toolkit, *form);
            QVERIFY2(near(image.pixel(recommencer), LightGreen), qPrintable(name(image.pixel(recommencer))));
            QVERIFY(widgetOf(*toolkit, form->control("cmdgauche"))->isVisible());
            QVERIFY(!form->control("Timer1").Enabled);
        });
    }

    // Set-up C: injection 1 on day 2, injection 2 on day 16, run on the real clock.
    void aWholeRunDrawsTheCurveOnTheGrid() {
        whileShownModally(*toolkit, *form, [&](QtFormWindow&) {
            for (const char* button : {"Command1", "cmddroite2", "cmddroite2", "cmdGO"})
                QTest::mouseClick(widgetOf(*toolkit, form->control(button)), Qt::LeftButton);
            QCOMPARE(form->control("Label3").Caption.get(), std::string("8"));
            QTRY_COMPARE_WITH_TIMEOUT(form->control("Label2").Caption.get(), std::string("38"), 120'000);
            QVERIFY(!form->control("Timer1").Enabled);
            const QImage image = grabWindow(*toolkit, *form);

            // Day 17: Left 4312, Top 1695 twips, so pixels 287-302 across from row 113.
            const int x17 = pixels(4312) + 8;
            QCOMPARE(pixels(1695), 113);
            QVERIFY2(!isRed(image.pixel(x17, 112)), qPrintable(name(image.pixel(x17, 112))));
            QVERIFY2(near(image.pixel(x17, 113), DarkRed), qPrintable(name(image.pixel(x17, 113))));
            QVERIFY2(near(image.pixel(x17, 114), Red), qPrintable(name(image.pixel(x17, 114))));
            QVERIFY2(near(image.pixel(x17, 300), Red), qPrintable(name(image.pixel(x17, 300))));
            QVERIFY(near(image.pixel(pixels(4312), 200), DarkRed));
            QVERIFY(near(image.pixel(pixels(4312 + 240) - 1, 200), DarkRed));

            // Day 0: 60 twips high, Top 4995, standing on the grid's bottom line.
            const int x0 = pixels(360) + 8;
            QCOMPARE(pixels(4995), 333);
            QVERIFY2(!isRed(image.pixel(x0, 332)), qPrintable(name(image.pixel(x0, 332))));
            QVERIFY2(near(image.pixel(x0, 333), DarkRed), qPrintable(name(image.pixel(x0, 333))));
            QVERIFY2(near(image.pixel(x0, 334), Red), qPrintable(name(image.pixel(x0, 334))));
            QVERIFY2(near(image.pixel(x0, 336), DarkRed), qPrintable(name(image.pixel(x0, 336))));

            // Day 17's bar is the highest of the curve.
            int highest = image.height();
            int where = -1;
            for (int x = GridX; x < GridX + 612; ++x)
                for (int y = GridY; y < highest; ++y)
                    if (isRed(image.pixel(x, y))) {
                        highest = y;
                        where = x;
                        break;
                    }
            QCOMPARE(highest, 113);
            QVERIFY2(where >= pixels(4312) && where < pixels(4312 + 240), qPrintable(QString::number(where)));
        });
        report();
    }

  private:
    // How evenly the bars came, and what painting one at once costs: printed,
    // since the machine's load decides it.
    void report() const {
        const auto& t = timing->painted;
        if (t.size() < 2)
            return;
        std::vector<double> gaps;
        for (std::size_t i = 1; i < t.size(); ++i)
            gaps.push_back(static_cast<double>(t[i] - t[i - 1]) / 1e6);
        const auto [low, high] = std::minmax_element(gaps.begin(), gaps.end());
        double sum = 0;
        for (double g : gaps)
            sum += g;
        const double costMax =
            static_cast<double>(*std::max_element(timing->paintCost.begin(), timing->paintCost.end())) / 1e6;
        std::printf("bars painted: %zu; interval between bars ms: min %.1f, mean %.1f, max %.1f; "
                    "longest immediate paint ms: %.2f\n",
                    t.size(), *low, sum / static_cast<double>(gaps.size()), *high, costMax);
    }

    TimingToolkit* timing = nullptr; // the fixture's toolkit
    std::unique_ptr<Form2> form;
};

QTEST_MAIN(QtDocument2Test)
#include "QtDocument2Test.moc"
