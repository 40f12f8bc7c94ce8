// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How the keyboard focus is marked on a button: dotted as the layouts' desktop
// drew it, or, where the user asked the system for high contrast, a solid
// outline two pixels wide that stands out from the face.

#include "QtTestSupport.h"

#include "Application.h"
#include "ControlColours.h"
#include "Form3.h"

#include <QApplication>
#include <QTest>

using namespace bremora;
using namespace bremora::qttest;

namespace {

Rgb rgbAt(const QImage& image, QPoint p) {
    const QRgb c = image.pixel(p);
    return {qRed(c), qGreen(c), qBlue(c)};
}

} // namespace

class QtFocusMarkTest : public QObject, protected QtFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() {
        newToolkit();
        QVERIFY(startProgram());
        QtFormWindow* menu = toolkit->windowOf(application->menu());
        QApplication::setActiveWindow(menu);
        QVERIFY(QTest::qWaitForWindowActive(menu));
        button = widgetOf(*toolkit, application->menu().control("Command1"));
        QCOMPARE(QApplication::focusWidget(), button);
    }

    void cleanup() { tearDown(); }

    void highContrastMarksTheFocusWithASolidLineOfTheMarksWidth() {
        toolkit->setHighContrast(true);
        const QImage image = button->grab().toImage();
        const int middle = image.height() / 2;
        const Rgb face = rgbAt(image, QPoint(6, middle));
        // Along the left side and the top, every pixel of the two lines.
        for (int inset : {3, 4}) {
            for (int y = 5; y < image.height() - 5; ++y)
                QVERIFY2(contrastRatio(rgbAt(image, QPoint(inset, y)), face) >= 3.0,
                         qPrintable(QStringLiteral("%1,%2").arg(inset).arg(y)));
            for (int x = 5; x < image.width() - 5; ++x)
                QVERIFY2(contrastRatio(rgbAt(image, QPoint(x, inset)), face) >= 3.0,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(inset)));
        }
    }

    void theDefaultLookKeepsItsDottedLine() {
        QCOMPARE(toolkit->highContrast(), false);
        const QImage image = button->grab().toImage();
        const Rgb face = rgbAt(image, QPoint(6, image.height() / 2));
        int marked = 0, unmarked = 0;
        for (int y = 5; y < image.height() - 5; ++y)
            (contrastRatio(rgbAt(image, QPoint(3, y)), face) >= 3.0 ? marked : unmarked) += 1;
        QVERIFY(marked > 0 && unmarked > 0);
        // Nothing on the second line.
        for (int y = 5; y < image.height() - 5; ++y)
            QCOMPARE(contrastRatio(rgbAt(image, QPoint(4, y)), face), 1.0);
    }

  private:
    QWidget* button = nullptr;
};

QTEST_MAIN(QtFocusMarkTest)
#include "QtFocusMarkTest.moc"
