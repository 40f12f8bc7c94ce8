// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu window on the offscreen platform, and the document windows it opens.

#include "QtTestSupport.h"

#include "Application.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "QtFonts.h"
#include "QtPaint.h"
#include "QtPictures.h"
#include "QtUnits.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

using namespace bremora;
using namespace bremora::qttest;

// Each test starts the whole program with the menu shown in menuWindow, and tears it down after.
class QtMenuTest : public QObject, protected QtFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() {
        newToolkit();
        QVERIFY(startProgram());
    }

    void cleanup() { tearDown(); }

    void theMenuHasNoTitleBarAndTheLayoutsSize() {
        QVERIFY(menuWindow->windowFlags() & Qt::FramelessWindowHint);
        // The menu layout's client size in pixels, with no frame added.
        QCOMPARE(menuWindow->size(), QSize(434, 195));
        QVERIFY(!menuWindow->windowIcon().isNull());
    }

    void theMenuShowsItsColoursAndPhotograph() {
        const QImage image = grabWindow(*toolkit, application->menu());
        // A spot on the menu's navy (0,0,128) background.
        QVERIFY2(near(image.pixel(30, 75), QColor(0, 0, 128)), qPrintable(name(image.pixel(30, 75))));
        // The light-blue buttons, left of their captions.
        QVERIFY(near(image.pixel(pixels(105) + 4, pixels(1425) + 20), QColor(128, 128, 255)));
        QVERIFY(near(image.pixel(pixels(6210) + 3, pixels(30) + 6), QColor(128, 128, 255)));
        // The photograph at its natural size from Image1's corner, where no button covers it.
        const QImage photo =
            pixmapOf(pictureNamed("photograph.jpg")).toImage().convertToFormat(QImage::Format_RGB32);
        // The photograph's natural size; the sampled points compare within 2 of the decoded
        // picture, offset by Image1's corner at 3090,120 twips.
        QCOMPARE(photo.size(), QSize(220, 179));
        for (const QPoint p : {QPoint(100, 20), QPoint(200, 170), QPoint(120, 90), QPoint(150, 120)})
            QVERIFY2(near(image.pixel(QPoint(pixels(3090), pixels(120)) + p), QColor(photo.pixel(p)), 2),
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // Command1 covers the photograph's left edge.
        QVERIFY(near(image.pixel(pixels(3090) + 4, pixels(1425) + 20), QColor(128, 128, 255)));
    }

    void theButtonsTakeTheFocusInTheirOrder() {
        // Keyboard focus needs an active window; Tab then moves 1 to 2 to 3 and wraps back to 1.
        QApplication::setActiveWindow(menuWindow);
        QVERIFY(QTest::qWaitForWindowActive(menuWindow));
        QWidget* command1 = widgetOf(*toolkit, application->menu().control("Command1"));
        QWidget* command2 = widgetOf(*toolkit, application->menu().control("Command2"));
        QWidget* command3 = widgetOf(*toolkit, application->menu().control("Command3"));
        QCOMPARE(QApplication::focusWidget(), command1);
        QTest::keyClick(menuWindow, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), command2);
        QTest::keyClick(menuWindow, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), command3);
        QTest::keyClick(menuWindow, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), command1);
    }

    void documentWindowsAreFixedDialogs_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QPoint>("emptySpot");
        // The empty spot of each row lies clear of that document's controls, so only the
        // background colour shows there.
        QTest::newRow("document 1") << "Command1"
                                    << QStringLiteral(
                                           "document 1 - injecter divers sérums et agents pathogènes")
                                    << QSize(586, 443) << QColor(224, 224, 224) << QPoint(580, 437);
        QTest::newRow("document 2") << "Command2"
                                    << QStringLiteral("document 2 - Injections séparées dans le temps")
                                    << QSize(649, 501) << QColor(255, 255, 192) << QPoint(2, 498);
    }
    void documentWindowsAreFixedDialogs() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(QColor, background);
        QFETCH(QPoint, emptySpot);
        QWidget* menuButton = widgetOf(*toolkit, application->menu().control(button.toStdString()));
        bool checked = false;
        // The click runs the document's modal loop and only returns after it closes, so the checks
        // run from this timer inside that loop. A failed check returns from the lambda before
        // checked is set, which the check after the click then reports.
        QTimer::singleShot(50, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            QCOMPARE(modal->windowTitle(), caption);
            QCOMPARE(modal->size(), size);
            QCOMPARE(modal->minimumSize(), modal->maximumSize());
            QVERIFY(modal->windowFlags() & Qt::WindowCloseButtonHint);
            QVERIFY(!(modal->windowFlags() & Qt::WindowMinMaxButtonsHint));
            QVERIFY(!modal->windowIcon().isNull());
            const QImage image = modal->grab().toImage();
            QVERIFY2(near(image.pixel(emptySpot), background), qPrintable(name(image.pixel(emptySpot))));
            checked = true;
            modal->close();
        });
        QTest::mouseClick(menuButton, Qt::LeftButton);
        // The click returns once the document window has been closed.
        QVERIFY(checked);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void theCloseBoxUnloadsAndTheNextOpeningStartsAfresh() {
        Form2& document = application->document2();
        QtFormWindow* first = nullptr;
        // Closing by the close box unloads the form and forgets its window; the second opening
        // loads the same Form2 object again.
        whileShownModally(*toolkit, document, [&](QtFormWindow& window) { first = &window; });
        QVERIFY(first);
        QVERIFY(!document.isLoaded());
        QVERIFY(toolkit->windowOf(document) == nullptr);
        whileShownModally(*toolkit, document, [&](QtFormWindow&) { QVERIFY(document.isLoaded()); });
        QCOMPARE(&application->document2(), &document);
    }

    void theMenuTakesNoInputWhileADocumentIsOpen() {
        whileShownModally(*toolkit, application->document2(), [&](QtFormWindow& document) {
            // Should the click get through, the window it opens must not hang the test.
            QTimer::singleShot(500, [&] {
                // Closes any other modal window, so that a click that got through does not block
                // the test.
                if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &document)
                    modal->close();
            });
            // A click from the window system, which modality filters, not one sent to the widget.
            QWidget* command1 = widgetOf(*toolkit, application->menu().control("Command1"));
            const QPoint centre = command1->mapTo(menuWindow, command1->rect().center());
            // Sent to the menu's window handle at the button's centre mapped into menu
            // coordinates, so it takes the window system's path.
            QTest::mouseClick(menuWindow->windowHandle(), Qt::LeftButton, {}, centre);
            QTest::qWait(50);
            QVERIFY(!application->hasDocument1());
        });
    }

    void xEndsTheProgram() {
        // Command3 ends the program with exit code 0 and hides the menu.
        QTest::mouseClick(widgetOf(*toolkit, application->menu().control("Command3")), Qt::LeftButton);
        QVERIFY(toolkit->ended());
        QCOMPARE(toolkit->exitCode(), 0);
        QVERIFY(!menuWindow->isVisible());
    }
};

QTEST_MAIN(QtMenuTest)
#include "QtMenuTest.moc"
