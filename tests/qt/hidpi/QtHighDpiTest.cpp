// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on a scaled screen (a projector, a school laptop at 125 %, a
// high-density screen): run by ctest at QT_SCALE_FACTOR 1, 1.25, 1.5, 1.75, 2
// and 3 on the offscreen platform. The layout stays the same in window units,
// pictures come from their drawing for the screen's density, and drawn lines
// keep one width on whole screen pixels.

#include "QtTestSupport.h"

#include "LineCrossings.h"

#include "Form1.h"
#include "Form2.h"
#include "QtFonts.h"
#include "QtPaint.h"
#include "QtUnits.h"
#include "Resample.h"
#include "Scale.h"

#include <QPainter>
#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace bremora;
using namespace bremora::qttest;

namespace {

const QColor PaleYellow(255, 255, 192);
const QColor FrameGrey(224, 224, 224);

// The window rendered at the screen's own resolution.
QImage grabAtScreenScale(QtFormWindow& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The screen pixels a span of the window shows, `start` and `length` in window
// units: Qt paints from the pixel nearest its first edge to the one nearest
// its far edge, so at 125 % a span of 334 shows 417 or 418 pixels by where it
// starts.
int shownPixels(qreal start, qreal length, qreal scale) {
    return qRound((start + length) * scale) - qRound(start * scale);
}

// The picture as the screen should show it over its background in `box` (its
// image's place in window units), with a ring of background one screen pixel
// wide round it: its drawing for the next density at or above the screen's,
// pixel for pixel where made for this very scale; otherwise a drawing of
// lines from its plain drawing with every line kept whole, any other from that
// denser drawing by area, brought to the very pixels the box shows where the
// box, made to the picture's size, cuts its far edge by less than a pixel.
QImage expectedPicture(const QString& file, qreal scale, const QColor& background, const QRect& box) {
    const int density = std::clamp(static_cast<int>(std::ceil(scale - 1e-6)), 1, 3);
    QString dense = file;
    if (density > 1)
        dense.insert(dense.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(density));
    QImage drawing = QImage(QStringLiteral(":/pictures/") + dense).convertToFormat(QImage::Format_RGBA8888);
    // Qt reads "@2x" in a file name as a density; here pixels are compared as they are.
    drawing.setDevicePixelRatio(1);
    const QImage plain =
        QImage(QStringLiteral(":/pictures/") + file).convertToFormat(QImage::Format_RGBA8888);
    auto shown = [&](int start, int length, int boxLength) {
        const int picture = shownPixels(start, length, scale);
        const int inBox = shownPixels(start, boxLength, scale);
        return picture > inBox && length - boxLength < 1 ? inBox : picture;
    };
    const QSize size(shown(box.left(), plain.width(), box.width()),
                     shown(box.top(), plain.height(), box.height()));
    QImage picture = drawing;
    if (drawing.size() != size) {
        std::vector<std::uint8_t> rgba = resampleKeepingLines(
            plain.constBits(), plain.width(), plain.height(), scale, size.width(), size.height());
        if (rgba.empty())
            rgba = resampleByArea(drawing.constBits(), drawing.width(), drawing.height(), size.width(),
                                  size.height());
        picture = QImage(size, QImage::Format_RGBA8888);
        for (int y = 0; y < size.height(); ++y)
            std::copy_n(rgba.data() + static_cast<std::size_t>(y) * size.width() * 4, size.width() * 4,
                        picture.scanLine(y));
    }
    QImage expected(size + QSize(2, 2), QImage::Format_RGB32);
    expected.fill(background);
    QPainter painter(&expected);
    painter.drawImage(QPoint(1, 1), picture);
    return expected;
}

// The share of the picture's place on the window, with the ring round it,
// that shows the expected pixels, within a few levels of colour; `part` of the
// expected image alone where other controls cover the rest.
double shareAsExpected(const QImage& window, const QImage& expected, QPoint at, qreal scale,
                       QRect part = {}) {
    const QPoint origin = QPoint(qRound(at.x() * scale), qRound(at.y() * scale)) - QPoint(1, 1);
    if (part.isNull())
        part = expected.rect();

    int same = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb a = window.pixel(origin + QPoint(x, y));
            const QRgb e = expected.pixel(x, y);
            same += std::abs(qRed(a) - qRed(e)) <= 3 && std::abs(qGreen(a) - qGreen(e)) <= 3 &&
                    std::abs(qBlue(a) - qBlue(e)) <= 3;
        }
    return double(same) / (part.width() * part.height());
}

// An image's place in the window, in window units.
QRect placeInWindow(QtToolkit& toolkit, const Control& control) {
    QWidget* widget = widgetOf(toolkit, control);
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// A run of same-coloured pixels from a point, one way.
int runOf(const QImage& image, QPoint from, QPoint step, QRgb colour) {
    int n = 0;
    for (QPoint p = from;
         image.rect().contains(p) && (image.pixel(p) | 0xFF000000u) == (colour | 0xFF000000u); p += step)
        ++n;
    return n;
}

// What is wrong with the grid's far edges as the window shows them, or
// nothing. Its bottom axis, two picture pixels thick, is twice a line's width
// in whole screen pixels, with background right above it and nothing but
// background below it to the last row its box shows, less than a window unit;
// its last vertical line, near its right edge, is one line's width with
// background on both sides.
QString gridEdgeFault(const QImage& image, const QRect& box, qreal ratio, qreal magnification) {
    const qreal scale = ratio * magnification;
    const int line = scale >= 1 ? lineWidthAt(scale) : 1;
    const int axis = scale >= 1 ? 2 * line : std::max(1, qRound(2 * scale));
    const QRgb black = QColor(Qt::black).rgb(), background = PaleYellow.rgb();
    QStringList faults;

    // Up from the box's last row, between two vertical lines.
    const int x = qRound(box.left() * ratio + (34 + 31 * 5 + 15) * scale);
    const int lastRow = qRound((box.top() + box.height()) * ratio) - 1;
    const int below = runOf(image, {x, lastRow}, {0, -1}, background);
    const int thick = runOf(image, {x, lastRow - below}, {0, -1}, black);
    const bool above = image.pixel(x, lastRow - below - thick) == background;
    if (below >= std::ceil(ratio) || thick != axis || !above)
        faults << QStringLiteral("bottom axis: %1 background below, %2 rows of %3, background above %4")
                      .arg(below)
                      .arg(thick)
                      .arg(axis)
                      .arg(above ? "yes" : "no");

    // In from the box's right edge, between two horizontal lines.
    const int y = qRound(box.top() * ratio + 150 * scale);
    const int lastColumn = qRound((box.left() + box.width()) * ratio) - 1;
    const int after = runOf(image, {lastColumn, y}, {-1, 0}, background);
    const int wide = runOf(image, {lastColumn - after, y}, {-1, 0}, black);
    const bool before = image.pixel(lastColumn - after - wide, y) == background;
    if (after == 0 || wide != line || !before)
        faults << QStringLiteral(
                      "last vertical line: %1 background after, %2 columns of %3, background before %4")
                      .arg(after)
                      .arg(wide)
                      .arg(line)
                      .arg(before ? "yes" : "no");
    return faults.join(QStringLiteral("; "));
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
                if (!widget || control.layoutRow().sizedToCaption)
                    continue;
                QCOMPARE(widget->geometry(), pixelRect(control.Left.get(), control.Top.get(),
                                                       control.Width.get(), control.Height.get()));
            }
        });
    }

    void picturesAreDrawnForTheScreensDensity() {
        Form1 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            QTest::mouseClick(widgetOf(*toolkit, form.control("cmdexp")), Qt::LeftButton);
            const qreal scale = window.devicePixelRatio();
            const QImage image = grabAtScreenScale(window);
            // The healthy mouse in the experiment panel, where nothing covers it.
            const QRect mouseBox = placeInWindow(*toolkit, form.control("imgdepart"));
            const double mouse =
                shareAsExpected(image, expectedPicture("form1_imgdepart.gif", scale, FrameGrey, mouseBox),
                                mouseBox.topLeft(), scale);
            QVERIFY2(mouse == 1.0, qPrintable(QString::number(mouse)));
        });
        Form2 document2(*toolkit);
        whileShownModally(*toolkit, document2, [&](QtFormWindow& window) {
            const qreal scale = window.devicePixelRatio();
            const QImage image = grabAtScreenScale(window);
            const QRect markerBox = placeInWindow(*toolkit, document2.control("seringue"));
            const double marker =
                shareAsExpected(image, expectedPicture("form2_seringue.gif", scale, PaleYellow, markerBox),
                                markerBox.topLeft(), scale);
            QVERIFY2(marker == 1.0, qPrintable(QString::number(marker)));
            // The grid, a drawing of lines, before any bar covers it: its
            // title and the labels of its axis cover its top and its left
            // edge; its right and bottom edges keep their ring, its bottom
            // axis whole even where its box ends on half a screen pixel.
            const QRect gridBox = placeInWindow(*toolkit, document2.control("quadrillage"));
            const QImage expectedGrid = expectedPicture("form2_quadrillage.gif", scale, PaleYellow, gridBox);
            const QRect uncovered(QPoint(3, qRound(30 * scale)), expectedGrid.rect().bottomRight());
            const double grid = shareAsExpected(image, expectedGrid, gridBox.topLeft(), scale, uncovered);
            QVERIFY2(grid == 1.0, qPrintable(QString::number(grid)));
        });
    }

    // A picture written over another is drawn anew for the screen, not from
    // the copy made at the screen's scale for the picture before it: the dead
    // mouse replaces the healthy one.
    void aNewPictureReplacesTheCopyMadeForTheScreen() {
        Form1 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            // The tetanus bacillus and no serum: the mouse dies on day 4.
            QTest::mouseClick(widgetOf(*toolkit, form.control("cmdmaladie")), Qt::LeftButton);
            QTest::mouseClick(widgetOf(*toolkit, form.array("cmdtub").Item(6)), Qt::LeftButton);
            QTest::mouseClick(widgetOf(*toolkit, form.control("cmdexp")), Qt::LeftButton);
            QTest::mouseClick(widgetOf(*toolkit, form.control("cmdinjecter")), Qt::LeftButton);
            const qreal scale = window.devicePixelRatio();
            const QRect box = placeInWindow(*toolkit, form.control("imgresult"));
            const QColor white(Qt::white);
            const double healthy = shareAsExpected(grabAtScreenScale(window),
                                                   expectedPicture("form1_imgdepart.gif", scale, white, box),
                                                   box.topLeft(), scale);
            QVERIFY2(healthy == 1.0, qPrintable(QString::number(healthy)));

            while (form.control("compteur").Caption.get() != "4")
                toolkit->deliverTick(form.control("Timer1"));
            const double dead = shareAsExpected(grabAtScreenScale(window),
                                                expectedPicture("form1_imgdead.gif", scale, white, box),
                                                box.topLeft(), scale);
            QVERIFY2(dead == 1.0, qPrintable(QString::number(dead)));
        });
    }

    // The grid of document 2 as a ruler would find it: on a screen at 125, 150
    // or 175 % every line as wide as every other, as on paper.
    void theGridsLinesKeepOneWidth() {
        Form2 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            const qreal scale = window.devicePixelRatio();
            const QImage image = grabAtScreenScale(window);
            const QRect grid = widgetOf(*toolkit, form.control("quadrillage"))->geometry();
            auto darkness = [&](int x, int y) { return (255 - qRed(image.pixel(x, y))) / 255.0; };
            // Across the 19 vertical lines, between two horizontal ones.
            std::vector<double> across;
            const int y = qRound((grid.top() + 150) * scale);
            for (int x = qRound((grid.left() + 20) * scale); x < qRound((grid.left() + 612) * scale); ++x)
                across.push_back(darkness(x, y));
            const auto verticals = crossings(across);
            QVERIFY2(evenLines(verticals, 19), qPrintable(describe(verticals)));
            // Down through the 9 horizontal lines, between two vertical ones.
            std::vector<double> down;
            const int x = qRound((grid.left() + 34 + 31 * 5 + 15) * scale);
            for (int yy = qRound((grid.top() + 28) * scale); yy < qRound((grid.top() + 320) * scale); ++yy)
                down.push_back(darkness(x, yy));
            const auto horizontals = crossings(down);
            QVERIFY2(evenLines(horizontals, 9), qPrintable(describe(horizontals)));
            // Both ways alike.
            QVERIFY2(std::abs(verticals.front().width - horizontals.front().width) <= 0.2,
                     qPrintable(describe(verticals) + " / " + describe(horizontals)));
        });
    }

    // The grid's bottom axis and its last line whole at every magnify step
    // the screen allows, though its box may end on half a screen pixel
    // (334 window units at 125 %: 417.5 pixels).
    void theGridsFarEdgesAreWholeAtEveryStep() {
        Form2 form(*toolkit);
        QStringList faults;
        QList<int> seen;
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            while (toolkit->magnifyPercent() > MagnifyLeastPercent)
                QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
            for (;;) {
                const int percent = toolkit->magnifyPercent();
                seen << percent;
                const QString fault = gridEdgeFault(grabAtScreenScale(window),
                                                    placeInWindow(*toolkit, form.control("quadrillage")),
                                                    window.devicePixelRatio(), toolkit->magnification());
                if (!fault.isEmpty())
                    faults << QStringLiteral("%1 %: %2").arg(percent).arg(fault);
                QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
                if (toolkit->magnifyPercent() == percent)
                    break;
            }
        });
        QStringList steps;
        for (int percent : seen)
            steps << QString::number(percent);
        qInfo("steps %s", qPrintable(steps.join(QLatin1Char(' '))));
        // A screen that holds 225 % at its largest scale, 300 % at the others.
        QVERIFY(seen.contains(225));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Lines the program draws itself are whole screen pixels, the same number
    // everywhere: a frame's etched border and a bar's outline.
    void framesAndBarsKeepOneLineWidth() {
        Form1 form(*toolkit);
        whileShownModally(*toolkit, form, [&](QtFormWindow& window) {
            QTest::mouseClick(widgetOf(*toolkit, form.control("cmdexp")), Qt::LeftButton);
            const qreal scale = window.devicePixelRatio();
            const int width = std::max(1, qRound(scale));
            const QImage image = grabAtScreenScale(window);
            const QRect frame = widgetOf(*toolkit, form.control("Frmexp"))->geometry();
            const QRgb grey = QColor(128, 128, 128).rgb(), white = QColor(Qt::white).rgb();
            const int middleY = qRound((frame.top() + frame.height() / 2) * scale);
            const int left = qRound(frame.left() * scale);
            const int right = qRound((frame.left() + frame.width()) * scale) - 1;
            const int bottom = qRound((frame.top() + frame.height()) * scale) - 1;
            const int middleX = qRound((frame.left() + frame.width() / 2) * scale);
            QCOMPARE(runOf(image, {left, middleY}, {1, 0}, grey), width);
            QCOMPARE(runOf(image, {left + width, middleY}, {1, 0}, white), width);
            QCOMPARE(runOf(image, {right, middleY}, {-1, 0}, white), width);
            QCOMPARE(runOf(image, {right - width, middleY}, {-1, 0}, grey), width);
            QCOMPARE(runOf(image, {middleX, bottom}, {0, -1}, white), width);
            QCOMPARE(runOf(image, {middleX, bottom - width}, {0, -1}, grey), width);
        });
        Form2 document2(*toolkit);
        whileShownModally(*toolkit, document2, [&](QtFormWindow& window) {
            QTest::mouseClick(widgetOf(*toolkit, document2.control("cmdGO")), Qt::LeftButton);
            for (int day = 0; day < 10; ++day)
                toolkit->deliverTick(document2.control("Timer1"));
            const qreal scale = window.devicePixelRatio();
            const int width = std::max(1, qRound(scale));
            const QImage image = grabAtScreenScale(window);
            const QRgb outline = qtColour(document2.array("Shape1").Item(0).layoutRow().borderColor).rgb();
            for (std::int16_t day = 0; day < 10; ++day) {
                const QRect bar = widgetOf(*toolkit, document2.array("Shape1").Item(day))->geometry();
                // Towards the right of each bar: the next bar lies behind it.
                const int x = qRound((bar.left() + bar.width() - 4) * scale);
                QVERIFY2(runOf(image, {x, qRound(bar.top() * scale)}, {0, 1}, outline) == width,
                         qPrintable(QStringLiteral("bar %1").arg(day)));
            }
            const QRect first = widgetOf(*toolkit, document2.array("Shape1").Item(0))->geometry();
            QCOMPARE(runOf(image,
                           {qRound(first.left() * scale), qRound((first.top() + first.height() / 2) * scale)},
                           {1, 0}, outline),
                     width);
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
