// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on a scaled screen (a projector, a high-density laptop): run by
// ctest at QT_SCALE_FACTOR 1, 1.5 and 2 on the offscreen platform. The layout
// stays the same in window units, pictures are enlarged pixel by pixel
// without any blended colour, and drawn lines stay solid.

#include "QtTestSupport.h"

#include "Form1.h"
#include "Form2.h"
#include "QtFonts.h"
#include "QtPaint.h"
#include "QtUnits.h"

#include <QPainter>
#include <QSet>
#include <QTest>

#include <cmath>

using namespace bremora;
using namespace bremora::qttest;

namespace {

const QColor PaleYellow(255, 255, 192);
const QColor FrameGrey(224, 224, 224);

// The window rendered at the screen's own resolution.
QImage grabAtScreenScale(QtFormWindow& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct Comparison {
    double equal = 0; // share of pixels equal to the enlarged picture
    int blends = 0;   // colours found in neither the picture nor its background
};

// Compares the window's pixels at a picture's place with the picture enlarged
// by nearest neighbour over its background.
Comparison compare(const QImage& window, const QString& file, QPointF at, const QColor& background,
                   qreal scale) {
    const QImage picture =
        QImage(QStringLiteral(":/pictures/") + file).convertToFormat(QImage::Format_ARGB32);
    const QSize size(qRound(picture.width() * scale), qRound(picture.height() * scale));
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(background);
    {
        QPainter painter(&expected);
        painter.drawImage(QPoint(0, 0), picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    QSet<QRgb> palette{background.rgb()};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255)
                palette.insert(picture.pixel(x, y) | 0xFF000000u);
    const QPoint origin(qRound(at.x() * scale), qRound(at.y() * scale));
    int same = 0;
    QSet<QRgb> strangers;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb actual = window.pixel(origin + QPoint(x, y)) | 0xFF000000u;
            same += actual == (expected.pixel(x, y) | 0xFF000000u);
            if (!palette.contains(actual))
                strangers.insert(actual);
        }
    return {double(same) / (size.width() * size.height()), int(strangers.size())};
}

QString describe(const Comparison& c) {
    return QStringLiteral("%1 % equal, %2 blended colours").arg(c.equal * 100, 0, 'f', 2).arg(c.blends);
}

} // namespace

class QtHighDpiTest : public QObject, protected QtFixture {
    Q_OBJECT

  private slots:
    void initTestCase() {
        prepareApplication();
        qInfo("screen scale %g", qApp->devicePixelRatio());
    }

    void init() { newToolkit(); }

    void cleanup() { tearDown(); }

    void theLayoutIsTheSameInWindowUnits() {
        Form2 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            const qreal scale = window.devicePixelRatio();
            QCOMPARE(window.size(), QSize(649, 501));
            const QImage image = grabAtScreenScale(window);
            QCOMPARE(image.size(), QSize(qRound(649 * scale), qRound(501 * scale)));
            for (const auto& owned : form.controls()) {
                const Control& control = *owned;
                QWidget* widget = widgetOf(*toolkit, control);
                if (!widget || control.layoutRow().autoSize)
                    continue;
                QCOMPARE(widget->geometry(), pixelRect(control.Left.get(), control.Top.get(),
                                                       control.Width.get(), control.Height.get()));
            }
        });
    }

    void picturesAreEnlargedWithoutBlending() {
        Form1 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            QTest::mouseClick(widgetOf(*toolkit, form.control("cmdexp")), Qt::LeftButton);
            const qreal scale = window.devicePixelRatio();
            const QImage image = grabAtScreenScale(window);
            // The healthy mouse in the experiment panel, where nothing covers it.
            const Comparison mouse =
                compare(image, "form1_imgdepart.gif", QPointF(pixels(150 + 120), pixels(735 + 2115)),
                        FrameGrey, scale);
            QVERIFY2(mouse.equal > 0.999 && mouse.blends == 0, qPrintable(describe(mouse)));
        });
        Form2 document2(*toolkit);
        whileShownModally(*toolkit, document2, [&](QtFormWindow& window) {
            const qreal scale = window.devicePixelRatio();
            const QImage image = grabAtScreenScale(window);
            const Comparison marker =
                compare(image, "form2_seringue.gif", QPointF(pixels(780), pixels(5415)), PaleYellow, scale);
            QVERIFY2(marker.equal > 0.999 && marker.blends == 0, qPrintable(describe(marker)));
            // The grid's lines: black or the window's yellow, nothing between, away
            // from the axis numbers and the title that stand on it.
            int greys = 0;
            for (int y = qRound(40 * scale); y < qRound(330 * scale); ++y)
                for (int x = qRound(40 * scale); x < qRound(620 * scale); ++x) {
                    const QRgb p = image.pixel(x, y);
                    greys += p != QColor(Qt::black).rgb() && p != PaleYellow.rgb();
                }
            QCOMPARE(greys, 0);
        });
    }

    void buttonEdgesStaySolid() {
        Form2 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            const qreal scale = window.devicePixelRatio();
            const QImage image = grabAtScreenScale(window);
            const QRect go = widgetOf(*toolkit, form.control("cmdGO"))->geometry();
            // The white top edge of the bevel covers the first screen row whole.
            const int y = qRound(go.top() * scale);
            for (int x = qRound((go.left() + 4) * scale); x < qRound((go.right() - 4) * scale); ++x)
                QVERIFY2(image.pixel(x, y) == QColor(Qt::white).rgb(), qPrintable(QString::number(x)));
            // And the black bottom edge the last.
            const int bottom = qRound((go.bottom() + 1) * scale) - 1;
            for (int x = qRound((go.left() + 4) * scale); x < qRound((go.right() - 4) * scale); ++x)
                QVERIFY2(image.pixel(x, bottom) == QColor(Qt::black).rgb(), qPrintable(QString::number(x)));
        });
    }

  private:
};

QTEST_MAIN(QtHighDpiTest)
#include "QtHighDpiTest.moc"
