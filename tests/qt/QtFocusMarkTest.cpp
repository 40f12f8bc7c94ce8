// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How the keyboard focus is marked on a button, at the pixel: dotted as the
// layouts' desktop drew it, or, where the user asked the system for high
// contrast, a solid ring that stands out from the face. Both lie one line of
// face inside the bevel and grow with the magnification in whole lines; each case
// checks the pixels of the ring and the face just outside and inside it.

#include "QtTestSupport.h"

#include "Application.h"
#include "ControlColours.h"
#include "Form3.h"

#include <QApplication>
#include <QTest>

#include <array>

using namespace bremora;
using namespace bremora::qttest;

namespace {

Rgb rgbAt(const QImage& image, QPoint p) {
    const QRgb c = image.pixel(p);
    return {qRed(c), qGreen(c), qBlue(c)};
}

QString describe(Rgb c) {
    return QStringLiteral("(%1,%2,%3)").arg(c.red).arg(c.green).arg(c.blue);
}

} // namespace

class QtFocusMarkTest : public QObject, protected QtFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() {
        newToolkit();
        QVERIFY(startWithTheMenuActive());
        button = widgetOf(*toolkit, application->menu().control("Command1"));
        QCOMPARE(QApplication::focusWidget(), button);
    }

    void cleanup() { tearDown(); }

    void theMarkLiesOneLineInsideTheBevelAndTheFaceResumesRightAfterIt_data() {
        QTest::addColumn<bool>("highContrast");
        QTest::addColumn<int>("magnifySteps");
        // Screen pixels from the button's edge: where the ring starts, how
        // wide it is, and the length of a dot (0: solid).
        QTest::addColumn<int>("inset");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("dot");
        QTest::newRow("high contrast at 100 %") << true << 0 << 3 << 2 << 0;
        QTest::newRow("high contrast grows with the magnification") << true << 4 << 6 << 4 << 0;
        QTest::newRow("ordinary dotted line at 100 %") << false << 0 << 3 << 1 << 1;
        QTest::newRow("ordinary dotted line grows with the magnification") << false << 4 << 6 << 2 << 2;
    }

    void theMarkLiesOneLineInsideTheBevelAndTheFaceResumesRightAfterIt() {
        QFETCH(bool, highContrast);
        QFETCH(int, magnifySteps);
        QFETCH(int, inset);
        QFETCH(int, width);
        QFETCH(int, dot);
        toolkit->setHighContrast(highContrast);
        for (int i = 0; i < magnifySteps; ++i)
            toolkit->magnify(Magnify::In);
        button->setFocus();
        QCOMPARE(QApplication::focusWidget(), button);
        const QImage image = button->grab().toImage();
        if (qEnvironmentVariableIsSet("BREMORA_FOCUS_SHOTS"))
            image.save(QStringLiteral("%1/%2.png")
                           .arg(qEnvironmentVariable("BREMORA_FOCUS_SHOTS"), QTest::currentDataTag()));
        const Rgb face = rgbAt(image, QPoint(inset - 1, image.height() / 2));
        // The menu's face is light: the mark is black.
        const Rgb mark{0, 0, 0};
        QVERIFY2(face != mark, qPrintable(describe(face)));
        // Near the top left and the bottom right corners, where no caption
        // reaches: along the top and left sides from one corner, the bottom
        // and right sides from the other, past the corner where they cross.
        const int w = image.width(), h = image.height();
        for (int along = inset + width; along < inset + 6 * width; ++along) {
            const bool on = dot == 0 || ((along - inset) / dot) % 2 == 0;
            const Rgb expected = on ? mark : face;
            for (int across = inset - 1; across <= inset + width; ++across) {
                const bool inRing = across >= inset && across < inset + width;
                const Rgb want = inRing ? expected : face;
                const std::array<QPoint, 4> points{QPoint(along, across), QPoint(across, along),
                                                   QPoint(w - 1 - along, h - 1 - across),
                                                   QPoint(w - 1 - across, h - 1 - along)};
                for (const QPoint p : points)
                    QVERIFY2(rgbAt(image, p) == want, qPrintable(QStringLiteral("at %1,%2: %3, not %4")
                                                                     .arg(p.x())
                                                                     .arg(p.y())
                                                                     .arg(describe(rgbAt(image, p)))
                                                                     .arg(describe(want))));
            }
        }
    }

    void noMarkWithoutTheFocus() {
        toolkit->setHighContrast(true);
        QWidget* other = widgetOf(*toolkit, application->menu().control("Command2"));
        other->setFocus();
        const QImage image = button->grab().toImage();
        const Rgb face = rgbAt(image, QPoint(2, image.height() / 2));
        for (int x = 2; x < 8; ++x)
            QCOMPARE(rgbAt(image, QPoint(x, 4)), face);
    }

  private:
    QWidget* button = nullptr;
};

QTEST_MAIN(QtFocusMarkTest)
#include "QtFocusMarkTest.moc"
