// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "Form2.h"
#include "QtApplicationSetup.h"
#include "QtToolkit.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // With none of these three variables set, Qt would have no platform to draw on, so the program
    // stops before QApplication is built.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("bremora : aucun écran disponible (DISPLAY n'est pas défini).\n"
                   "bremora: no display. Start it from a desktop session, or without one run:\n"
                   "    xvfb-run -a build/bremora\n",
                   stderr);
        // Exit status 2 marks the missing display.
        return 2;
    }
    QApplication app(argc, argv);
    // The program's own Qt set-up runs before the toolkit and any window are made.
    bremora::prepareQtApplication(app);

    bremora::QtToolkit toolkit;
    // Document 2 is the largest window: no magnify step may take it past the screen.
    toolkit.fitAround(bremora::Form2::Layout());
    bremora::Application application(toolkit);
    application.Start();
    const int status = QApplication::exec();
    // A non-zero code set on the toolkit wins over the event loop's status; otherwise exec's
    // status is returned.
    return toolkit.exitCode() != 0 ? toolkit.exitCode() : status;
}
