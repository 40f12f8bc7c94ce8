// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints when each day of a document 1 run comes, on the real Qt clock: one
// run from "injecter !" to the stop at day 6. A measurement, not a test: the
// machine's load decides the figures.

#include "QtTestSupport.h"

#include "Form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <string>

using namespace bremora;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    qttest::prepareApplication();
    QtToolkit toolkit;
    Form1 form(toolkit);
    form.Load();
    toolkit.show(form);

    toolkit.deliverClick(form.control("cmdexp"));
    QElapsedTimer clock;
    toolkit.deliverClick(form.control("cmdinjecter"));
    clock.start();

    std::string last = form.control("compteur").Caption;
    qint64 previous = 0;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const std::string now = form.control("compteur").Caption;
        if (now != last) {
            const qint64 at = clock.elapsed();
            std::printf("day %s at %5lld ms (%+lld ms after the previous day)\n", now.c_str(),
                        static_cast<long long>(at), static_cast<long long>(at - previous));
            previous = at;
            last = now;
        }
        if (!form.control("Timer1").Enabled) {
            std::printf("clock stopped at day %s, %lld ms after the injection\n", last.c_str(),
                        static_cast<long long>(clock.elapsed()));
            QApplication::quit();
        }
    });
    poll.start(1);
    return QApplication::exec();
}
