// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The fatal-error path on the offscreen platform, with the real message box:
// a caption that a handler reads holds what the program never writes there,
// the pupil clicks (or the clock ticks), and the box names the error and the
// handler in French; once it is closed every clock has stopped and the
// program ends with status 1.

#include "QtTestSupport.h"

#include "Application.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "QtTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace bremora;
using namespace bremora::qttest;

class QtFatalTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void init() {
        toolkit = std::make_unique<QtToolkit>();
        application = std::make_unique<Application>(*toolkit);
        application->Start();
    }

    void cleanup() {
        application.reset();
        toolkit.reset();
        // Each row is a run of the program of its own, and the last one ended
        // Qt's event loops for good; an exec() of the application's own loop
        // lets the next row's windows run theirs again.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QApplication::exec();
    }

    void aHandlerFailureIsReportedAndEndsTheProgram_data() {
        QTest::addColumn<int>("document");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("report");

        QTest::newRow("text in a position, then '>'") << 2 << QStringList{} << "Label1"
                                                      << "abc" << QStringList{"cmddroite"}
                                                      << "Erreur d'exécution '13' :\n\nIncompatibilité de "
                                                         "type (« abc »)\n\nDans Form2.cmddroite_Click.";
        QTest::newRow("empty position, then '<<'")
            << 2 << QStringList{"Command1"} << "Label3"
            << "" << QStringList{"cmdgauche2"}
            << "Incompatibilité de type («  »)\n\nDans Form2.cmdgauche2_Click.";
        QTest::newRow("a word as position 1, then the mode")
            << 2 << QStringList{} << "Label1"
            << "un" << QStringList{"Command1"}
            << "Incompatibilité de type (« un »)\n\nDans Form2.Command1_Click.";
        QTest::newRow("day counter past 16 bits, then a tick")
            << 2 << QStringList{"cmdGO"} << "Label2"
            << "1e9" << QStringList{"tick"}
            << "Erreur d'exécution '6' :\n\nDépassement de capacité (« 1000000001 »)\n\nDans "
               "Form2.Timer1_Timer.";
        QTest::newRow("day counter past the last bar, then a tick")
            << 2 << QStringList{"cmdGO"} << "Label2"
            << "38" << QStringList{"tick"}
            << "Erreur d'exécution '9' :\n\nL'indice n'appartient pas à la sélection (Shape1(39))";
        QTest::newRow("text in the quantity, then a tick")
            << 2 << QStringList{"cmdGO"} << "quantite"
            << "beaucoup" << QStringList{"tick"}
            << "Incompatibilité de type (« beaucoup »)\n\nDans Form2.Timer1_Timer.";
        QTest::newRow("text in document 1's day counter, then a tick")
            << 1 << QStringList{"cmdexp", "cmdinjecter"} << "compteur"
            << "douze" << QStringList{"tick"}
            << "Incompatibilité de type (« douze »)\n\nDans Form1.Timer1_Timer.";
    }

    void aHandlerFailureIsReportedAndEndsTheProgram() {
        QFETCH(int, document);
        QFETCH(QStringList, before);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QStringList, after);
        QFETCH(QString, report);

        Form& form = document == 1 ? static_cast<Form&>(application->document1())
                                   : static_cast<Form&>(application->document2());
        QString shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool clockRunningAfter = true;

        whileShownModally(*toolkit, form, [&](QtFormWindow&) {
            for (const QString& name : before)
                act(form, name);
            // What the program itself never writes into that caption.
            form.control(caption.toStdString()).Caption = text.toStdString();

            // The report comes up modal over the document; it is read, then closed.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                shown = box->text();
                icon = box->icon();
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
            for (const QString& name : after)
                act(form, name);
            clockRunningAfter = anyClockRunning(form);
        });

        QVERIFY2(shown.contains(report), qPrintable(shown));
        QVERIFY(shown.endsWith(QStringLiteral("Le programme va se fermer.")));
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY(!clockRunningAfter);
        QVERIFY(toolkit->ended());
        QCOMPARE(toolkit->exitCode(), 1);
        QVERIFY(!form.isLoaded());
    }

    // The clock's own tick fails; while the real report waits for OK, longer
    // than several ticks, every clock stays stopped and no second report
    // comes over the first.
    void theReportWaitsWithEveryClockStopped() {
        Form& form = application->document2();
        QList<QPointer<QMessageBox>> shown;
        bool clockRanWhileShown = false;
        QElapsedTimer sinceShown;

        whileShownModally(*toolkit, form, [&](QtFormWindow&) {
            act(form, "cmdGO");
            form.control("quantite").Caption = "beaucoup";

            // Watches from inside whatever event loop runs: each report seen is
            // kept, and OK is pressed once the first has been up for four ticks.
            QTimer watch;
            watch.setInterval(10);
            connect(&watch, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                if (!shown.contains(box))
                    shown << box;
                if (!sinceShown.isValid())
                    sinceShown.start();
                clockRanWhileShown = clockRanWhileShown || anyClockRunning(form);
                if (sinceShown.elapsed() >= 4 * 250)
                    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
            watch.start();
            QTRY_VERIFY_WITH_TIMEOUT(toolkit->ended(), 60000);
        });

        QCOMPARE(shown.size(), 1);
        QVERIFY(!clockRanWhileShown);
        QCOMPARE(toolkit->exitCode(), 1);
    }

  private:
    // A pupil's click on a button, or one tick of the window's clock as its
    // timer delivers it.
    void act(Form& form, const QString& name) {
        if (name == QStringLiteral("tick")) {
            toolkit->deliverTick(form.control("Timer1"));
            return;
        }
        QWidget* button = widgetOf(*toolkit, form.control(name.toStdString()));
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    bool anyClockRunning(const Form& form) {
        QtFormWindow* window = toolkit->windowOf(form);
        if (!window)
            return false;
        const QtControlView* view = window->viewOf(form.control("Timer1"));
        const auto* timer = dynamic_cast<const QtTimer*>(view);
        return timer && timer->isRunning();
    }

    std::unique_ptr<QtToolkit> toolkit;
    std::unique_ptr<Application> application;
};

QTEST_MAIN(QtFatalTest)
#include "QtFatalTest.moc"
