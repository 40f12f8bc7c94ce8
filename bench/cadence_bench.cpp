// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The cadence of document 2's day clock inside the program: the real Form2 on
// the real Qt toolkit and timer, on whatever platform Qt is given (an Xvfb
// screen for the figures of docs/performance.md). The toolkit is watched
// through its own property hooks: the moment Timer1 is enabled is the origin,
// the write of the day counter opens each tick, and the return of the bar's
// Refresh is when the bar has been painted. Each tick is compared with the
// ideal schedule origin + 250 ms x (day + 1).
//
//   cadence_bench [--runs N]     (default 5 runs of 39 ticks)

#include "Control.h"
#include "Form2.h"
#include "QtFormWindow.h"
#include "QtFonts.h"
#include "QtPaint.h"
#include "QtUnits.h"
#include "QtToolkit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStyleFactory>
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

class TimingToolkit : public QtToolkit {
  public:
    explicit TimingToolkit(const QElapsedTimer& clock) : clock_(clock) {}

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
            else if (id == PropertyId::Caption && control_.name() == "Label2" && control_.Caption.get() != "-1")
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
    std::vector<std::unique_ptr<TimedView>> timed_;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The program's own set-up, so that the bars are painted as it paints them.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    loadBundledFonts();

    int runs = 5;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));

    QElapsedTimer clock;
    clock.start();
    TimingToolkit toolkit(clock);
    Form2 form(toolkit);
    form.Load();
    toolkit.show(form);
    if (!QTest::qWaitForWindowExposed(toolkit.windowOf(form))) {
        std::fprintf(stderr, "cadence_bench: the window was never shown\n");
        return 1;
    }

    std::printf("document 2 day clock on platform '%s', %d runs of 39 ticks\n",
                qPrintable(QGuiApplication::platformName()), runs);
    std::vector<double> worstTicks, worstBars, drifts;
    for (int run = 1; run <= runs; ++run) {
        // Quiet before each run, as a pupil's click would find it.
        QTest::qWait(300);
        toolkit.reset();
        toolkit.deliverClick(form.control("cmdGO"));
        QEventLoop loop;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
            if (!form.control("Timer1").Enabled)
                loop.quit();
        });
        watch.start(50);
        loop.exec();
        if (toolkit.tickAt.size() != 39 || toolkit.paintedAt.size() != 39) {
            std::fprintf(stderr, "cadence_bench: %zu ticks, %zu bars\n", toolkit.tickAt.size(),
                         toolkit.paintedAt.size());
            return 1;
        }

        std::printf("run %d: lateness of each tick (ms) against enable + 250 x (day + 1):\n ", run);
        double worstTick = 0, worstBar = 0;
        for (std::size_t day = 0; day < 39; ++day) {
            const double ideal = toolkit.enabledAt + 250.0 * static_cast<double>(day + 1);
            const double late = toolkit.tickAt[day] - ideal;
            worstTick = std::max(worstTick, late);
            worstBar = std::max(worstBar, toolkit.paintedAt[day] - ideal);
            std::printf(" %5.2f", late);
            if (day % 13 == 12)
                std::printf("\n ");
        }
        const double drift = (toolkit.tickAt[38] - toolkit.tickAt[0]) - 38 * 250.0;
        double paint = 0;
        for (std::size_t day = 0; day < 39; ++day)
            paint = std::max(paint, toolkit.paintedAt[day] - toolkit.tickAt[day]);
        std::printf(" worst tick %.2f ms, worst bar painted %.2f ms, drift day 0 -> 38 %.2f ms, "
                    "longest tick (counter to bar painted) %.2f ms\n",
                    worstTick, worstBar, drift, paint);
        worstTicks.push_back(worstTick);
        worstBars.push_back(worstBar);
        drifts.push_back(drift);

        toolkit.deliverClick(form.control("BtnRecommencer"));
        std::fflush(stdout);
    }
    double largestDrift = 0;
    for (double drift : drifts)
        largestDrift = std::max(largestDrift, std::abs(drift));
    std::printf("\nover %d runs: worst tick lateness median %.2f ms (max %.2f), bar painted median %.2f ms "
                "(max %.2f), drift median %.2f ms (largest either way %.2f)\n",
                runs, median(worstTicks), *std::max_element(worstTicks.begin(), worstTicks.end()),
                median(worstBars), *std::max_element(worstBars.begin(), worstBars.end()), median(drifts),
                largestDrift);
    form.Unload();
    return 0;
}
