// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// bremora_fatal: the program as shipped, built from the same libraries, with
// one way in that the shipped program does not have. Each line read on its
// standard input, "<window> <control> <text>", writes that text into the
// control's caption of the loaded window, as if the program itself had
// written it; "ok" or "not loaded" is answered on standard output. A caption
// that is not a number then fails the next handler that reads it, and the
// fatal-error path runs as a pupil would meet it: the French report, then the
// end of the program with a non-zero status.
//
//   echo "Form2 Label1 abc" | bremora_fatal      (then click ">")

#include "Application.h"
#include "Form.h"
#include "Form1.h"
#include "Form2.h"
#include "QtApplicationSetup.h"
#include "QtPaint.h"
#include "QtToolkit.h"
#include "QtUnits.h"

#include <QApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

// Applies one command line; returns the answer.
const char* apply(bremora::Application& application, const std::string& line) {
    const auto first = line.find(' ');
    const auto second = first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
    if (second == std::string::npos)
        return "usage: <window> <control> <text>";
    const std::string window = line.substr(0, first);
    const std::string control = line.substr(first + 1, second - first - 1);
    const std::string text = line.substr(second + 1);

    bremora::Form* form = nullptr;
    if (window == "Form1" && application.hasDocument1())
        form = &application.document1();
    else if (window == "Form2" && application.hasDocument2())
        form = &application.document2();
    if (!form || !form->isLoaded())
        return "not loaded";
    try {
        form->control(control).Caption = text;
    } catch (const std::logic_error&) {
        return "no such control";
    }
    return "ok";
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bremora::prepareQtApplication(app);

    bremora::QtToolkit toolkit;
    bremora::Application application(toolkit);
    application.Start();

    std::string pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[512];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            input.setEnabled(false); // the test closed its end
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(got));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            std::printf("%s\n", apply(application, line));
            std::fflush(stdout);
        }
    });

    const int status = QApplication::exec();
    return toolkit.exitCode() != 0 ? toolkit.exitCode() : status;
}
