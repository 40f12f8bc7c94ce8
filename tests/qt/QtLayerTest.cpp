// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The layer's widgets on the offscreen platform: what a control looks like and
// how clicks, ticks and errors travel between the widgets and the handlers.

#include "QtTestSupport.h"

#include "QtFonts.h"
#include "QtPaint.h"
#include "QtUnits.h"
#include "RuntimeError.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QTest>

using namespace bremora;
using namespace bremora::qttest;

namespace {

// Built on the first call and the same object returned after, so every LayerForm of the run shares
// one layout. Positions and sizes are in twips, 15 to a pixel by the tests below, and colours are
// written 0x00BBGGRR: 0x00C0FFFF is the background (255,255,192), 0x00FF0000 is blue and
// 0x000000FF is red.
const FormLayout& layerLayout() {
    static const FormLayout layout{
        .name = "FormQ",
        .caption = "fenêtre d'essai",
        .border = BorderStyle::FixedDialog,
        .clientWidth = 6000,
        .clientHeight = 4500,
        .backColor = 0x00C0FFFF,
        .icon = "icon.ico",
        .controls =
            {
                frame("Cadre", "Cadre", 3000, 1500, 2700, 2700).hidden().back(0x00FFFFFF),
                button("Dedans", "dedans", 150, 600, 1200, 450)
                    .in("Cadre")
                    .back(0x0000FF00)
                    .paintedFace()
                    .tab(3),
                // Listed before the button that covers it: buttons still draw above labels.
                label("Dessous", "", 150, 150, 900, 600).back(0x000000FF),
                button("Dessus", "", 150, 150, 900, 600).back(0x00FF0000).paintedFace().tab(0),
                button("Systeme", "", 1200, 150, 900, 600).back(ButtonFace).paintedFace().tab(1),
                button("Long", "un texte bien trop long pour une seule ligne", 150, 1500, 1500, 900)
                    .back(0x00FFFFFF)
                    .paintedFace()
                    .tab(2),
                label("Auto", "Quantité d'anticorps", 150, 3000, 150, 150)
                    .transparent()
                    .autoSize()
                    .font(13.5),
                label("Compte", "0", 150, 3600, 600, 300),
                shape("Barre", 2400, 150, 240, 1500).hidden().filled().back(0x000000FF).border(0x000000C0),
                timer("Horloge", 40),
            },
    };
    return layout;
}

// A form on the test layout whose handlers give the tests something to observe: the click counts
// up in Compte, and the clock counts its ticks in the public fields the tests set and read.
class LayerForm : public Form {
  public:
    explicit LayerForm(Toolkit& toolkit) : Form(toolkit, layerLayout()) {
        // Compte starts at "0", so one click leaves "1" and two leave "2"; the tests compare
        // against these strings.
        onClick("Dessus", [this] {
            // Reads its caption as a number: fails when a test puts text there.
            control("Compte").Caption = TextFromNumber(NumberFromText(control("Compte").Caption) + 1);
        });
        // With stopAfter at -1 the count, starting at 0 and rising by one, never matches, so the
        // clock runs until something else disables it.
        onTimer("Horloge", [this] {
            ++ticks;
            if (ticks == stopAfter)
                control("Horloge").Enabled = false;
        });
    }
    int ticks = 0;
    int stopAfter = -1;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    // Incremented by eventFilter for each paint event that reaches the watched widget.
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event through, so the widget still paints while being counted.
        return false;
    }
};

// The centre pixel of a control given in twips, for sampling its colour away from bevel and
// border.
QPoint centreOf(double left, double top, double width, double height) {
    return pixelRect(left, top, width, height).center();
}

} // namespace

// Each test gets a fresh toolkit and a shown LayerForm from init; reports collects what the
// toolkit reports, for the failing-handler tests.
class QtLayerTest : public QObject, protected QtFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() {
        newToolkit(Reports::Keep);
        form = std::make_unique<LayerForm>(*toolkit);
        QVERIFY(showLoaded(*form));
    }

    void cleanup() {
        // The form was built on *toolkit, so it goes before the toolkit is torn down.
        form.reset();
        tearDown();
    }

    void windowHasTheLayoutsClientSizeAndColour() {
        QtFormWindow* window = toolkit->windowOf(*form);
        // 6000 by 4500 twips at 15 twips a pixel gives 400 by 300.
        QCOMPARE(window->size(), QSize(400, 300));
        QCOMPARE(window->windowTitle(), QStringLiteral("fenêtre d'essai"));
        // A fixed dialog: a close box, no minimise or maximise box, and equal minimum and maximum
        // sizes so it cannot be resized.
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(window->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        const QImage image = grabWindow(*toolkit, *form);
        // Bottom-right corner, clear of every control: the form's 0x00C0FFFF seen as
        // (255,255,192).
        QVERIFY2(near(image.pixel(390, 290), QColor(255, 255, 192)), qPrintable(name(image.pixel(390, 290))));
    }

    void aControlInAHiddenFrameIsNotDrawn() {
        // Dedans sits in Cadre, which starts hidden: its widget is hidden while its own Visible
        // stays true.
        Control& inside = form->control("Dedans");
        // Left of the caption, inside the bevel.
        const QPoint where = pixelRect(3000 + 150, 1500 + 600, 1200, 450).topLeft() + QPoint(5, 15);
        QVERIFY(!widgetOf(*toolkit, inside)->isVisible());
        QVERIFY(inside.Visible);
        QVERIFY(near(grabWindow(*toolkit, *form).pixel(where), QColor(255, 255, 192)));

        // Showing the frame alone brings the child's widget up, with its green face (0x0000FF00).
        form->control("Cadre").Visible = true;
        QVERIFY(widgetOf(*toolkit, inside)->isVisible());
        QVERIFY2(near(grabWindow(*toolkit, *form).pixel(where), QColor(0, 255, 0)),
                 qPrintable(name(grabWindow(*toolkit, *form).pixel(where))));
    }

    void aFrameClipsItsControls() {
        form->control("Cadre").Visible = true;
        form->control("Dedans").Left = 2400; // reaches 900 twips past the frame's right edge
        const QImage image = grabWindow(*toolkit, *form);
        // 90 twips (6 pixels) past the frame's right edge, level with Dedans: the background must
        // show there.
        const QPoint outside = pixelRect(3000 + 2700 + 90, 1500 + 600, 10, 450).center();
        QVERIFY2(near(image.pixel(outside), QColor(255, 255, 192)), qPrintable(name(image.pixel(outside))));
    }

    void buttonsAreDrawnAboveLabels() {
        const QImage image = grabWindow(*toolkit, *form);
        // Dessous (red) and Dessus (blue, 0x00FF0000) share this rectangle; blue at the centre
        // means the button won.
        const QPoint where = centreOf(150, 150, 900, 600);
        QVERIFY2(near(image.pixel(where), QColor(0, 0, 255)), qPrintable(name(image.pixel(where))));
    }

    void paintedFaceButtonsShowTheirBackColour_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("face");
        QTest::newRow("rgb value") << "Dessus" << QColor(0, 0, 255);
        // A back colour of ButtonFace resolves to the application palette's button colour.
        QTest::newRow("system button face") << "Systeme" << QApplication::palette().color(QPalette::Button);
        QTest::newRow("white") << "Long" << QColor(255, 255, 255);
    }
    void paintedFaceButtonsShowTheirBackColour() {
        QFETCH(QString, button);
        QFETCH(QColor, face);
        QWidget* widget = widgetOf(*toolkit, form->control(button.toStdString()));
        // The widget grabbed alone, so x 4 at mid-height is its own face, in from the bevel.
        const QImage image = widget->grab().toImage();
        // Just inside the bevel, away from the caption.
        QVERIFY2(near(image.pixel(4, image.height() / 2), face),
                 qPrintable(name(image.pixel(4, image.height() / 2))));
    }

    void aLongCaptionWrapsInsideItsButton() {
        QWidget* widget = widgetOf(*toolkit, form->control("Long"));
        const QImage image = widget->grab().toImage();
        // Rows holding dark text pixels, grouped into lines.
        int lines = 0;
        bool inLine = false;
        // Rows 3 pixels in from each edge skip the bevel; a run of rows holding a pixel darker
        // than grey 96 counts as one line of text.
        for (int y = 3; y < image.height() - 3; ++y) {
            bool dark = false;
            for (int x = 3; x < image.width() - 3 && !dark; ++x)
                dark = qGray(image.pixel(x, y)) < 96;
            if (dark && !inLine)
                ++lines;
            inLine = dark;
        }
        QVERIFY2(lines >= 2, qPrintable(QString::number(lines)));
        // Nothing of the text spills over the button's left or right edge.
        const QImage window = grabWindow(*toolkit, *form);
        const QRect box = widget->geometry();
        for (int y = box.top(); y <= box.bottom(); ++y)
            QVERIFY(near(window.pixel(box.left() - 2, y), QColor(255, 255, 192)));
    }

    void anAutoSizeLabelTakesTheSizeOfItsText() {
        QWidget* widget = widgetOf(*toolkit, form->control("Auto"));
        const QFontMetrics metrics(qtFont(Font{13.5}));
        // The width lies within two pixels of the text's advance in the label's font.
        QVERIFY(widget->width() >= metrics.horizontalAdvance(QStringLiteral("Quantité d'anticorps")));
        QVERIFY(widget->width() <= metrics.horizontalAdvance(QStringLiteral("Quantité d'anticorps")) + 2);
        // 150 and 3000 twips divided by 15.
        QCOMPARE(widget->pos(), QPoint(10, 200));
        form->control("Auto").Caption = "0";
        // A one-character caption shrinks the label again.
        QVERIFY(widget->width() < 20);
    }

    void refreshPaintsInsideTheRunningHandler() {
        Control& bar = form->control("Barre");
        PaintCounter counter;
        widgetOf(*toolkit, bar)->installEventFilter(&counter);
        bar.Visible = true;
        // Showing the bar only schedules a paint; Refresh must deliver one before it returns.
        QCOMPARE(counter.paints, 0); // an ordinary change paints later, from the event loop
        bar.Refresh();
        QVERIFY(counter.paints >= 1);
        const QImage image = grabWindow(*toolkit, *form);
        // Fill 0x000000FF is red; the border 0x000000C0 shows as (192,0,0) at the top-left corner.
        QVERIFY(near(image.pixel(centreOf(2400, 150, 240, 1500)), QColor(255, 0, 0)));
        QVERIFY(near(image.pixel(pixelRect(2400, 150, 240, 1500).topLeft()), QColor(192, 0, 0)));
    }

    void aClickRunsTheHandler() {
        QTest::mouseClick(widgetOf(*toolkit, form->control("Dessus")), Qt::LeftButton);
        QCOMPARE(form->control("Compte").Caption.get(), std::string("1"));
    }

    void enterAndSpaceClickTheFocusedButton() {
        QWidget* button = widgetOf(*toolkit, form->control("Dessus"));
        button->setFocus();
        // Space and Return each run the click handler, one count apiece: "2".
        QTest::keyClick(button, Qt::Key_Space);
        QTest::keyClick(button, Qt::Key_Return);
        QCOMPARE(form->control("Compte").Caption.get(), std::string("2"));
    }

    void aTimerDisabledInItsOwnTickStops() {
        // The handler disables the clock on its third tick; 200 ms later, five periods of 40 ms,
        // the count has not moved.
        form->stopAfter = 3;
        form->control("Horloge").Enabled = true;
        QTRY_COMPARE(form->ticks, 3);
        QTest::qWait(200);
        QCOMPARE(form->ticks, 3);
    }

    void noTickAfterTheCloseBox() {
        form->control("Horloge").Enabled = true;
        QTRY_VERIFY(form->ticks >= 1);
        toolkit->windowOf(*form)->close();
        // Read after the close, so any tick the close lets through would show up during the wait.
        const int ticks = form->ticks;
        QTest::qWait(200);
        QCOMPARE(form->ticks, ticks);
    }

    void aFailingHandlerIsReportedAndEndsTheProgram() {
        // Text in Compte makes the click handler's NumberFromText fail.
        form->control("Compte").Caption = "abc";
        QTest::mouseClick(widgetOf(*toolkit, form->control("Dessus")), Qt::LeftButton);
        // One report, naming the type mismatch and the form and handler where it rose; the program
        // then ends with exit code 1.
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports[0].contains(QStringLiteral("Incompatibilité de type")), qPrintable(reports[0]));
        QVERIFY(reports[0].contains(QStringLiteral("FormQ.Dessus_Click")));
        QVERIFY(toolkit->ended());
        QCOMPARE(toolkit->exitCode(), 1);
        // Nothing runs after the error.
        form->control("Compte").Caption = "5";
        QTest::mouseClick(widgetOf(*toolkit, form->control("Dessus")), Qt::LeftButton);
        QCOMPARE(form->control("Compte").Caption.get(), std::string("5"));
    }

    // The report of a failed click waits for OK longer than several ticks of
    // a running clock: no tick runs meanwhile, and it is the only report.
    void noTickRunsWhileTheReportWaits() {
        // Stays -1 unless the sink runs. The sink replaces the default, so it appends to reports
        // itself, then waits 200 ms (five ticks) to see whether the clock moves.
        int ticksWhileShown = -1;
        toolkit->setReportSink([&](const QString& report) {
            reports << report;
            const int before = form->ticks;
            QTest::qWait(5 * 40);
            ticksWhileShown = form->ticks - before;
        });
        form->control("Horloge").Enabled = true;
        QTRY_VERIFY(form->ticks >= 1);
        form->control("Compte").Caption = "abc";
        QTest::mouseClick(widgetOf(*toolkit, form->control("Dessus")), Qt::LeftButton);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(ticksWhileShown, 0);
    }

  private:
    std::unique_ptr<LayerForm> form;
};

QTEST_MAIN(QtLayerTest)
#include "QtLayerTest.moc"
