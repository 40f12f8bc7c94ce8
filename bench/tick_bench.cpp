// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What one day of document 2 costs (Google Benchmark):
//   - Document2TickWithRepaint: one tick of Form2 on the real Qt toolkit,
//     including the immediate repaint of its bar, on whatever platform Qt is
//     given (QT_QPA_PLATFORM=offscreen, or an Xvfb screen);
//   - Document2HeadlessTick: the same tick on the headless toolkit, the logic
//     and the properties alone;
//   - Document2HeadlessRun: a whole run on the headless toolkit: open the
//     window, two injections 14 days apart, 39 ticks to day 38, close.
// All use the schedule with the most rules at work (two separated injections).

#include "Form2.h"
#include "HeadlessToolkit.h"
#include "QtApplicationSetup.h"
#include "QtFormWindow.h"
#include "QtPaint.h"
#include "QtToolkit.h"
#include "QtUnits.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace bremora;

namespace {

// Two injections, the second 14 days after the first, from the load state.
template <class Click> void separatedInjections(Click click) {
    click("Command1");
    click("cmddroite2");
    click("cmddroite2");
}

void Document2TickWithRepaint(benchmark::State& state) {
    QtToolkit toolkit;
    Form2 form(toolkit);
    form.Load();
    toolkit.show(form);
    if (!QTest::qWaitForWindowExposed(toolkit.windowOf(form))) {
        state.SkipWithError("the window was never shown");
        return;
    }
    auto click = [&](const char* name) { toolkit.deliverClick(form.control(name)); };
    separatedInjections(click);
    click("cmdGO");
    QCoreApplication::processEvents();
    Control& timer = form.control("Timer1");
    // The real timer is running, but the event loop is not: only these ticks come.
    for (auto _ : state) {
        toolkit.deliverTick(timer);
        if (!timer.Enabled) {
            state.PauseTiming();
            click("BtnRecommencer");
            QCoreApplication::processEvents();
            click("cmdGO");
            state.ResumeTiming();
        }
    }
    form.Unload();
}
BENCHMARK(Document2TickWithRepaint)->Unit(benchmark::kMicrosecond);

void Document2HeadlessTick(benchmark::State& state) {
    HeadlessToolkit toolkit;
    Form2 form(toolkit);
    form.Show(Form::Modal);
    auto click = [&](const char* name) { toolkit.click(form, name); };
    separatedInjections(click);
    click("cmdGO");
    Control& timer = form.control("Timer1");
    for (auto _ : state) {
        form.Tick(timer);
        if (!timer.Enabled) {
            state.PauseTiming();
            click("BtnRecommencer");
            click("cmdGO");
            toolkit.clearCalls();
            state.ResumeTiming();
        }
    }
    toolkit.close(form);
}
BENCHMARK(Document2HeadlessTick)->Unit(benchmark::kMicrosecond);

void Document2HeadlessRun(benchmark::State& state) {
    HeadlessToolkit toolkit;
    Form2 form(toolkit);
    for (auto _ : state) {
        form.Show(Form::Modal);
        auto click = [&](const char* name) { toolkit.click(form, name); };
        separatedInjections(click);
        click("cmdGO");
        toolkit.advance(39 * 250);
        benchmark::DoNotOptimize(form.control("quantite").Caption.get());
        toolkit.close(form);
        toolkit.clearCalls();
    }
}
BENCHMARK(Document2HeadlessRun)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The program's own set-up, so that the bars are painted as it paints them.
    prepareQtApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
