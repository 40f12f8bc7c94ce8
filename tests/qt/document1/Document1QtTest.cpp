// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Document 1 on real widgets (offscreen): what the pupil sees of the banks, the
// swatches, the syringes and the mouse, checked on the rendered window.

#include "QtTestSupport.h"

#include "Form1.h"
#include "QtFonts.h"
#include "QtPaint.h"
#include "QtUnits.h"

#include <QApplication>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

using namespace bremora;
using namespace bremora::qttest;

namespace {

// Where a control's top-left corner lies in the window's client area.
QPoint windowPixel(const Control& control) {
    // The Left and Top offsets are summed from the control up through each container, and only the
    // total goes through pixels, so rounding happens once rather than at every level of nesting.
    double left = 0, top = 0;
    for (const Control* c = &control; c; c = c->container()) {
        left += c->Left.get();
        top += c->Top.get();
    }
    return {pixels(left), pixels(top)};
}

// Pictures are read from the Qt resource prefix ":/pictures/" and converted to ARGB32, so that
// qAlpha and pixel reads below see a single known format.
QImage drawing(const char* file) {
    return QImage(QStringLiteral(":/pictures/") + QLatin1String(file)).convertToFormat(QImage::Format_ARGB32);
}

// A drawing and the window pixel where its top-left corner lies, used both as the picture under
// test and as something standing in front of it.
struct Placed {
    QImage picture;
    QPoint at;

    bool coversAt(QPoint p) const {
        const QPoint q = p - at;
        // Only fully opaque pixels count as covering, so a picture's transparent or
        // half-transparent edge leaves what is behind it still checked.
        return picture.rect().contains(q) && qAlpha(picture.pixel(q)) == 255;
    }
};

// How many opaque pixels of the drawing differ from the window at that place,
// leaving out those that a picture in front covers; 0 when the drawing is shown
// there as it is.
int mismatches(const QImage& window, const Placed& shown, const std::vector<Placed>& inFront = {}) {
    int differing = 0;
    for (int y = 0; y < shown.picture.height(); ++y)
        for (int x = 0; x < shown.picture.width(); ++x) {
            // The pixel's window position is the placement offset plus its place in the drawing.
            const QRgb colour = shown.picture.pixel(x, y);
            const QPoint p = shown.at + QPoint(x, y);
            // Pixels with any transparency are skipped, so a GIF's clear background is never
            // compared with whatever the window shows around the shape.
            if (qAlpha(colour) < 255 || std::any_of(inFront.begin(), inFront.end(),
                                                    [&](const Placed& front) { return front.coversAt(p); }))
                continue;
            // A pixel counts as differing only when near rejects it at tolerance 2.
            if (!near(window.pixel(p), QColor(colour), 2))
                ++differing;
        }
    return differing;
}

// Counts fully opaque pixels, giving the figure that a mismatch count is set against at the
// dead-mouse check.
int opaquePixels(const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += qAlpha(picture.pixel(x, y)) == 255;
    return count;
}

} // namespace

// Each slot runs on a new toolkit with a freshly loaded and shown Form1, made in init and dropped
// in cleanup, so clicks in one test leave nothing behind for the next.
class Document1QtTest : public QObject, protected QtFixture {
    Q_OBJECT

  private slots:
    // Runs once, before the first init.
    void initTestCase() { prepareApplication(); }

    void init() {
        newToolkit();
        form = std::make_unique<Form1>(*toolkit);
        // If showLoaded fails, init fails, and Qt Test does not run the test function.
        QVERIFY(showLoaded(*form));
    }

    void cleanup() {
        // The form was built on the toolkit, so it is destroyed before the fixture's teardown.
        form.reset();
        tearDown();
    }

    void opensWithOnlyTheTopRowOnTheGreyWindow() {
        const QImage shot = grabWindow(*toolkit, *form);
        // The form's size in window pixels.
        QCOMPARE(shot.size(), QSize(586, 443));
        // Below the three buttons nothing is drawn: the hidden panels hide all
        // of their controls, though each control's own Visible is still true.
        int notGrey = 0;
        // Row 48 is taken as the first row below the top row of buttons; from there on, every
        // pixel must match the grey exactly, with tolerance 0.
        for (int y = 48; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                notGrey += !near(shot.pixel(x, y), QColor(224, 224, 224), 0);
        QCOMPARE(notGrey, 0);
        QVERIFY(form->array("Tube").Item(1).Visible);
        QVERIFY(!widgetOf(*toolkit, form->array("Tube").Item(1))->isVisible());
        QVERIFY(!widgetOf(*toolkit, form->control("imgdepart"))->isVisible());
        // The lavender faces of the three buttons, left of their captions.
        for (const char* name : {"cmdmaladie", "cmdserum", "cmdexp"}) {
            // Taken 5 pixels in and 40 down from each button's corner.
            const QPoint face = windowPixel(form->control(name)) + QPoint(5, 40);
            QVERIFY2(near(shot.pixel(face), QColor(192, 192, 255)), name);
        }
        // Focus at load is on cmdserum, which is also where tabCycle starts in the tab-order test.
        QCOMPARE(QApplication::focusWidget(), widgetOf(*toolkit, form->control("cmdserum")));
    }

    // Each row gives the bank button, the frame it must show, the frame that must stay hidden, and
    // the bank's entry indexes: 0–3 for the serums and 4–7 for the cultures.
    void aBankShowsItsTwelveControls_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QList<int>>("indexes");
        QTest::newRow("sérums") << "cmdserum"
                                << "Frmserum"
                                << "frmmaladie" << QList<int>{0, 1, 2, 3};
        QTest::newRow("cultures") << "cmdmaladie"
                                  << "frmmaladie"
                                  << "Frmserum" << QList<int>{4, 5, 6, 7};
    }

    void aBankShowsItsTwelveControls() {
        QFETCH(QString, button);
        QFETCH(QString, frame);
        QFETCH(QString, other);
        QFETCH(QList<int>, indexes);
        QTest::mouseClick(widgetOf(*toolkit, form->control(button.toStdString())), Qt::LeftButton);
        QVERIFY(form->control(frame.toStdString()).Visible);
        QVERIFY(!form->control(other.toStdString()).Visible);
        const QImage shot = grabWindow(*toolkit, *form);

        for (int index : indexes) {
            // Item takes a 16-bit index.
            const auto i = static_cast<std::int16_t>(index);
            const Control& tube = form->array("Tube").Item(i);
            const Control& use = form->array("cmdtub").Item(i);
            const Control& title = form->array("lblinject").Item(i);
            for (const Control* c : {&tube, &use, &title})
                QVERIFY2(widgetOf(*toolkit, *c)->isVisible(), c->displayName().c_str());

            // The whole tube drawing, unclipped.
            const char* tubeFile = index == 4 ? "form1_tube0.gif" : nullptr;
            const std::string file = tubeFile ? tubeFile : "form1_tube" + std::to_string(index) + ".gif";
            // With nothing listed in front, every opaque pixel of the tube must be on screen.
            QCOMPARE(mismatches(shot, {drawing(file.c_str()), windowPixel(tube)}), 0);

            // The button face in the entry's colour, beside its caption.
            const QPoint face = windowPixel(use) + QPoint(5, pixels(use.Height.get()) / 2);
            QVERIFY2(near(shot.pixel(face), qtColour(use.BackColor)),
                     qPrintable(QStringLiteral("%1: %2").arg(index).arg(name(shot.pixel(face)))));

            // The name is written inside its label.
            const QRect box(windowPixel(title), QSize(pixels(title.Width.get()), pixels(title.Height.get())));
            // Pixels darker than grey 100 count as ink; more than 20 inside the label's box means
            // its caption was drawn.
            int ink = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    ink += qGray(shot.pixel(x, y)) < 100;
            QVERIFY2(ink > 20, title.Caption.get().c_str());
        }
        // The other bank is not drawn at all.
        for (int index = 0; index < 8; ++index)
            if (!indexes.contains(index))
                QVERIFY(!widgetOf(*toolkit, form->array("cmdtub").Item(static_cast<std::int16_t>(index)))
                             ->isVisible());
    }

    // An index of -1 leaves that bank unchosen, and both swatches stay the window grey.
    void theSwatchesTakeTheChosenColours_data() {
        QTest::addColumn<int>("serum");
        QTest::addColumn<int>("culture");
        QTest::addColumn<QColor>("serumColour");
        QTest::addColumn<QColor>("cultureColour");
        const QColor grey(224, 224, 224);
        // Read from the running palette, so this row follows whatever button colour the platform
        // style gives.
        const QColor buttonFace = QApplication::palette().color(QPalette::Button);
        QTest::newRow("nothing chosen") << -1 << -1 << grey << grey;
        QTest::newRow("tétanos, diphtérique") << 2 << 5 << QColor(255, 128, 0) << QColor(128, 128, 0);
        QTest::newRow("tuberculose, tétanique") << 3 << 6 << QColor(0, 0, 255) << QColor(192, 0, 0);
        QTest::newRow("jamais malade, sans maladie") << 0 << 4 << QColor(192, 192, 192) << buttonFace;
        QTest::newRow("diphtérie, tuberculeux") << 1 << 7 << QColor(0, 192, 192) << QColor(128, 0, 128);
    }

    void theSwatchesTakeTheChosenColours() {
        QFETCH(int, serum);
        QFETCH(int, culture);
        QFETCH(QColor, serumColour);
        QFETCH(QColor, cultureColour);
        // Serum and culture are chosen independently, and only the non-negative ones are clicked.
        if (serum >= 0)
            choose(serum);
        if (culture >= 0)
            choose(culture);
        click("cmdexp");
        const QImage shot = grabWindow(*toolkit, *form);
        // 14 across and 10 down into each swatch.
        const QPoint inside(14, 10);
        // carre2 is checked against the serum colour and carre1 against the culture colour.
        const QPoint serumSwatch = windowPixel(form->control("carre2")) + inside;
        const QPoint cultureSwatch = windowPixel(form->control("carre1")) + inside;
        QVERIFY2(near(shot.pixel(serumSwatch), serumColour, 2), qPrintable(name(shot.pixel(serumSwatch))));
        QVERIFY2(near(shot.pixel(cultureSwatch), cultureColour, 2),
                 qPrintable(name(shot.pixel(cultureSwatch))));
    }

    void theSyringesStandOverTheMouseInTheirOrder() {
        // Serum entry 1 and then culture entry 7; the syringe drawings loaded below carry the same
        // numbers.
        choose(1);
        choose(7);
        click("cmdexp");
        click("cmdinjecter");
        const QImage shot = grabWindow(*toolkit, *form);
        const Placed serum{drawing("form1_seringue1.gif"), windowPixel(form->control("inject1"))};
        const Placed culture{drawing("form1_seringue7.gif"), windowPixel(form->control("inject2"))};
        // inject1 whole, inject2 where inject1 leaves it uncovered, and the mouse
        // (its upper part, clear of the "t=0" marker) where neither covers it.
        QCOMPARE(mismatches(shot, serum), 0);
        // inject1 is listed in front, so wherever the two syringes overlap, only inject1's pixels
        // are compared.
        QCOMPARE(mismatches(shot, culture, {serum}), 0);
        // Only the top 250 by 90 pixels of the mouse are kept.
        const Placed mouse{drawing("form1_imgdepart.gif").copy(0, 0, 250, 90),
                           windowPixel(form->control("imgdepart"))};
        QCOMPARE(mismatches(shot, mouse, {serum, culture}), 0);
        // The needles do go into the mouse.
        QVERIFY(mismatches(shot, mouse) > 0);
    }

    void theDeadMouseAppearsInTheResultFrame() {
        choose(6); // tetanus bacillus, no serum: the mouse dies
        click("cmdexp");
        click("cmdinjecter");
        const Control& result = form->control("imgresult");
        // Both drawings are placed at imgresult, so each is compared at the very spot the other
        // occupies.
        const Placed healthy{drawing("form1_imgdepart.gif"), windowPixel(result)};
        const Placed dead{drawing("form1_imgdead.gif"), windowPixel(result)};
        QCOMPARE(mismatches(grabWindow(*toolkit, *form), healthy), 0);

        // Days go by as the clock would make them, without waiting for it.
        Control& clock = form->control("Timer1");
        // deliverTick fires Timer1 directly, one day per call, until the counter reads "4".
        while (form->control("compteur").Caption.get() != "4")
            toolkit->deliverTick(clock);
        const QImage shot = grabWindow(*toolkit, *form);
        QCOMPARE(mismatches(shot, dead), 0);
        // More than half of the healthy mouse's opaque pixels must be gone, so the dead mouse has
        // replaced it rather than being drawn over it.
        QVERIFY(mismatches(shot, healthy) > opaquePixels(healthy.picture) / 2);
        // The white frame around it, and its day written in dark red.
        const QPoint frameInside = windowPixel(form->control("FrmResult")) + QPoint(10, 200);
        QVERIFY(near(shot.pixel(frameInside), QColor(255, 255, 255)));
        const Control& counter = form->control("compteur");
        int darkRed = 0;
        const QPoint c = windowPixel(counter);
        // Every pixel in the counter's box within 40 of dark red (128, 0, 0) is counted; more than
        // 10 means its digit is drawn.
        for (int y = 0; y < pixels(counter.Height.get()); ++y)
            for (int x = 0; x < pixels(counter.Width.get()); ++x)
                darkRed += near(shot.pixel(c + QPoint(x, y)), QColor(128, 0, 0), 40);
        QVERIFY(darkRed > 10);
    }

    void theTabOrderFollowsTheLayoutAndTakesInTheShownBank() {
        // Starting from cmdserum, which has focus at load, four Tabs cycle back through the top
        // row.
        QCOMPARE(tabCycle(4), (QStringList{"cmdexp", "cmdmaladie", "cmdserum", "cmdexp"}));
        click("cmdserum");
        // Focus is set back on cmdserum so each cycle starts from the same button as at load.
        widgetOf(*toolkit, form->control("cmdserum"))->setFocus();
        // The shown bank's buttons enter the cycle between cmdmaladie and cmdserum, in the order
        // 0, 3, 1, 2.
        QCOMPARE(tabCycle(7), (QStringList{"cmdexp", "cmdmaladie", "cmdtub(0)", "cmdtub(3)", "cmdtub(1)",
                                           "cmdtub(2)", "cmdserum"}));
        click("cmdexp");
        widgetOf(*toolkit, form->control("cmdserum"))->setFocus();
        // With the experiment shown, cmdinjecter takes the place the bank buttons held.
        QCOMPARE(tabCycle(4), (QStringList{"cmdexp", "cmdmaladie", "cmdinjecter", "cmdserum"}));
    }

  private:
    void click(const char* name) {
        QWidget* button = widgetOf(*toolkit, form->control(name));
        // A failing QVERIFY2 returns from this helper only, so the calling test records the
        // failure and goes on.
        QVERIFY2(button && button->isVisible(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void choose(int index) {
        // Indexes 4 and up are in the cultures bank, so that bank's button is clicked first to
        // make the entry's widget visible.
        click(index >= 4 ? "cmdmaladie" : "cmdserum");
        QTest::mouseClick(widgetOf(*toolkit, form->array("cmdtub").Item(static_cast<std::int16_t>(index))),
                          Qt::LeftButton);
    }

    // The buttons that take the focus on each of n presses of Tab.
    QStringList tabCycle(int n) {
        QStringList names;
        for (int i = 0; i < n; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // A Tab that leaves no widget focused is recorded as "?".
            names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                  : QStringLiteral("?"));
        }
        return names;
    }

    // Created in init and reset in cleanup, so it lives for one test slot only.
    std::unique_ptr<Form1> form;
};

// QTEST_MAIN supplies main, which builds the QApplication and runs each private slot with init and
// cleanup around it.
QTEST_MAIN(Document1QtTest)
#include "Document1QtTest.moc"
