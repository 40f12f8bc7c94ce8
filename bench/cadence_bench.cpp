// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The cadence of each document's day clock inside the program: the real Form1
// or Form2 on the real Qt toolkit and timer, on whatever platform Qt is given
// (an Xvfb screen for the figures of docs/performance.md). The toolkit is
// watched through its own property hooks: the moment Timer1 is enabled is the
// origin, the write of the day counter opens each tick, and, in document 2,
// the return of the bar's Refresh is when the bar has been painted. Each tick
// is compared with the ideal schedule origin + interval x (tick + 1).
//
//   cadence_bench [--document 1|2] [--runs N]
//       document 2 (default): runs of 39 ticks, 250 ms apart, each painting its bar
//       document 1: runs of 6 ticks, 1000 ms apart, from "injecter !" to the stop
//       N runs, 5 by default

#include "Control.h"
#include "Form1.h"
#include "Form2.h"
#include "QtApplicationSetup.h"
#include "QtFormWindow.h"
#include "QtPaint.h"
#include "QtToolkit.h"
#include "QtUnits.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace bremora;

namespace {

// What differs between the two documents' clocks.
struct DayClock {
    const char* name;
    const char* counter;            // the label that holds the day
    const char* idleCaption;        // what the counter is given outside a run
    double interval;                // ms
    std::size_t ticks;              // in one run, from the start to the clock's stop
    int firstDay;                   // what the counter reads after the first tick
    bool paintsBars;                // each tick repaints its bar at once (Refresh)
    std::vector<const char*> start; // the buttons that start a run, in order
    const char* restart;            // the button that readies the next run, or null
};

const DayClock document1Clock{"document 1", "compteur", "0", 1000, 6, 1, false, {"cmdexp", "cmdinjecter"},
                              nullptr};
const DayClock document2Clock{"document 2", "Label2", "-1", 250, 39, 0, true, {"cmdGO"}, "BtnRecommencer"};

class TimingToolkit : public QtToolkit {
  public:
    TimingToolkit(const QElapsedTimer& clock, const DayClock& dayClock)
        : clock_(clock), dayClock_(dayClock) {}

    // Each control's view is wrapped in one that notes the moment before
    // passing the change on, so the figures are taken on the program's own path.
    void formLoaded(Form& form) override {
        QtToolkit::formLoaded(form);
        for (const auto& control : form.controls()) {
            timed_.push_back(std::make_unique<TimedView>(*this, *control, *control->view()));
            control->attachView(timed_.back().get());
        }
    }

    void formUnloading(Form& form) override {
        QtToolkit::formUnloading(form);
        timed_.clear();
    }

    void reset() {
        enabledAt = 0;
        tickAt.clear();
        paintedAt.clear();
    }

    double enabledAt = 0;
    std::vector<double> tickAt;
    std::vector<double> paintedAt;

  private:
    class TimedView : public ControlView {
      public:
        TimedView(TimingToolkit& toolkit, Control& control, ControlView& inner)
            : toolkit_(toolkit), control_(control), inner_(inner) {}

        void changed(PropertyId id) override {
            if (id == PropertyId::Enabled && control_.name() == "Timer1" && control_.Enabled)
                toolkit_.enabledAt = toolkit_.now();
            else if (id == PropertyId::Caption && control_.name() == toolkit_.dayClock_.counter &&
                     control_.Caption.get() != toolkit_.dayClock_.idleCaption)
                toolkit_.tickAt.push_back(toolkit_.now());
            inner_.changed(id);
        }

        void refresh() override {
            inner_.refresh();
            toolkit_.paintedAt.push_back(toolkit_.now());
        }

      private:
        TimingToolkit& toolkit_;
        Control& control_;
        ControlView& inner_;
    };

    double now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }
    const QElapsedTimer& clock_;
    const DayClock& dayClock_;
    std::vector<std::unique_ptr<TimedView>> timed_;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs the document's clock the given number of times and prints the figures;
// 1 when a run does not go as the document says.
int measure(Form& form, TimingToolkit& toolkit, const DayClock& dayClock, int runs) {
    form.Load();
    toolkit.show(form);
    if (!QTest::qWaitForWindowExposed(toolkit.windowOf(form))) {
        std::fprintf(stderr, "cadence_bench: the window was never shown\n");
        return 1;
    }

    const std::size_t ticks = dayClock.ticks;
    const double interval = dayClock.interval;
    std::printf("%s day clock on platform '%s', %d runs of %zu ticks\n", dayClock.name,
                qPrintable(QGuiApplication::platformName()), runs, ticks);
    std::vector<double> worstTicks, worstBars, drifts;
    for (int run = 1; run <= runs; ++run) {
        // Quiet before each run, as a pupil's click would find it.
        QTest::qWait(300);
        toolkit.reset();
        for (const char* button : dayClock.start)
            toolkit.deliverClick(form.control(button));
        QEventLoop loop;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
            if (!form.control("Timer1").Enabled)
                loop.quit();
        });
        watch.start(50);
        loop.exec();
        const std::size_t bars = dayClock.paintsBars ? ticks : 0;
        if (toolkit.tickAt.size() != ticks || toolkit.paintedAt.size() != bars) {
            std::fprintf(stderr, "cadence_bench: %zu ticks, %zu bars\n", toolkit.tickAt.size(),
                         toolkit.paintedAt.size());
            return 1;
        }

        std::printf("run %d: lateness of each tick (ms) against enable + %.0f x (tick + 1):\n ", run,
                    interval);
        double worstTick = 0, worstBar = 0, paint = 0;
        for (std::size_t tick = 0; tick < ticks; ++tick) {
            const double ideal = toolkit.enabledAt + interval * static_cast<double>(tick + 1);
            const double late = toolkit.tickAt[tick] - ideal;
            worstTick = std::max(worstTick, late);
            if (bars) {
                worstBar = std::max(worstBar, toolkit.paintedAt[tick] - ideal);
                paint = std::max(paint, toolkit.paintedAt[tick] - toolkit.tickAt[tick]);
            }
            std::printf(" %5.2f", late);
            if (tick % 13 == 12)
                std::printf("\n ");
        }
        const double drift =
            (toolkit.tickAt[ticks - 1] - toolkit.tickAt[0]) - static_cast<double>(ticks - 1) * interval;
        const int lastDay = dayClock.firstDay + static_cast<int>(ticks) - 1;
        std::printf(" worst tick %.2f ms", worstTick);
        if (bars)
            std::printf(", worst bar painted %.2f ms", worstBar);
        std::printf(", drift day %d -> %d %.2f ms", dayClock.firstDay, lastDay, drift);
        if (bars)
            std::printf(", longest tick (counter to bar painted) %.2f ms", paint);
        std::printf("\n");
        worstTicks.push_back(worstTick);
        worstBars.push_back(worstBar);
        drifts.push_back(drift);

        if (dayClock.restart)
            toolkit.deliverClick(form.control(dayClock.restart));
        std::fflush(stdout);
    }
    double largestDrift = 0;
    for (double drift : drifts)
        largestDrift = std::max(largestDrift, std::abs(drift));
    std::printf("\nover %d runs: worst tick lateness median %.2f ms (max %.2f)", runs, median(worstTicks),
                *std::max_element(worstTicks.begin(), worstTicks.end()));
    if (dayClock.paintsBars)
        std::printf(", bar painted median %.2f ms (max %.2f)", median(worstBars),
                    *std::max_element(worstBars.begin(), worstBars.end()));
    std::printf(", drift median %.2f ms (largest either way %.2f)\n", median(drifts), largestDrift);
    form.Unload();
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The program's own set-up, so that the windows are painted as it paints them.
    prepareQtApplication(app);

    int runs = 5;
    int document = 2;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--document" && i + 1 < argc) {
            document = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: cadence_bench [--document 1|2] [--runs N]\n");
            return 64;
        }
    }
    if (document != 1 && document != 2) {
        std::fprintf(stderr, "cadence_bench: no document %d\n", document);
        return 64;
    }

    QElapsedTimer clock;
    clock.start();
    const DayClock& dayClock = document == 1 ? document1Clock : document2Clock;
    TimingToolkit toolkit(clock, dayClock);
    if (document == 1) {
        Form1 form(toolkit);
        return measure(form, toolkit, dayClock, runs);
    }
    Form2 form(toolkit);
    return measure(form, toolkit, dayClock, runs);
}
