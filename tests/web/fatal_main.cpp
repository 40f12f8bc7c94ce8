// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// bremora_fatal.html: the page as shipped, built from the same libraries, with
// one way in that the shipped page does not have. bremora_test_spoil() writes
// a caption that is not a number into document 2's hidden position label, as
// if the program itself had written it; the next click on ">" then fails, and
// the fatal-error path runs as a pupil would meet it: the French report, then
// the end of the program.

#include "Application.h"
#include "Form2.h"
#include "WebToolkit.h"

#include <emscripten.h>

namespace {

bremora::Application* program = nullptr;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int bremora_test_spoil() {
    if (!program || !program->hasDocument2() || !program->document2().isLoaded())
        return 0;
    program->document2().control("Label1").Caption = "abc";
    return 1;
}

int main() {
    static bremora::WebToolkit toolkit;
    static bremora::Application application(toolkit);
    program = &application;
    application.Start();
    return 0;
}
