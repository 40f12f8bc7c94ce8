// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Scale.h"

#include <algorithm>
#include <cmath>

namespace bremora {

namespace {

// Small enough never to matter on a real screen, large enough to keep pixel
// arithmetic away from zero and denormals.
constexpr double SmallestScale = 0.05;

// Below scale 1 the fit is cut to hundredths, so that a screen a hair wider
// or narrower by rounding gives the same scale.
constexpr double FineStep = 0.01;

// A whole number of `step`s at most `scale`, with room for the rounding of a
// size that fits exactly.
double stepsIn(double scale, double step) {
    return std::floor(scale / step + 1e-9) * step;
}

double scaleToFit(ScreenSize window, double width, double height) {
    if (window.width <= 0 || window.height <= 0)
        return 1.0;
    return std::max(SmallestScale, std::min(width / window.width, height / window.height));
}

} // namespace

Fit fitWindow(ScreenSize window, ScreenSize screen, double margin, double stripThickness) {
    const double width = screen.width - 2 * margin;
    const double height = screen.height - 2 * margin;
    const double beside = scaleToFit(window, width - stripThickness, height);
    const double under = scaleToFit(window, width, height - stripThickness);
    // On a tie the strip goes beside: projectors and desktops are wider than tall.
    const StripSide side = under > beside ? StripSide::Bottom : StripSide::Right;
    const double largest = std::max(beside, under);
    if (largest >= 1.0)
        return {stepsIn(largest, FitStep), side};
    // Never below the smallest scale, itself a whole number of hundredths.
    return {stepsIn(largest, FineStep), side};
}

int magnified(int percent, Magnify key, int leastPercent, int mostPercent) {
    switch (key) {
    case Magnify::Reset:
        return MagnifyFitPercent;
    case Magnify::In:
        // A percent between steps (none today) goes to the next step up.
        percent = (percent / MagnifyStepPercent + 1) * MagnifyStepPercent;
        break;
    case Magnify::Out:
        percent = ((percent + MagnifyStepPercent - 1) / MagnifyStepPercent - 1) * MagnifyStepPercent;
        break;
    }
    return std::clamp(percent, leastPercent, mostPercent);
}

int magnifiedOnScreen(int percent, Magnify key, int screenMostPercent) {
    const int next = magnified(percent, key, MagnifyLeastPercent, MagnifyMostPercent);
    if (key != Magnify::In)
        return next;
    return std::max(percent, std::min(next, screenMostPercent));
}

double magnifiedScale(double fitted, int percent) {
    const double exact = fitted * percent / 100.0;
    if (exact < 1.0)
        return exact;
    const double quarters = std::max(1.0, std::floor(exact / FitStep + 0.5) * FitStep);
    if (percent <= MagnifyFitPercent)
        return quarters;
    const double before = magnifiedScale(fitted, percent - MagnifyStepPercent);
    return before >= 1.0 ? std::max(quarters, before + FitStep) : quarters;
}

int lineWidthAt(double scale) {
    return std::max(1, static_cast<int>(std::floor(scale + 0.5)));
}

int largestFittingPercent(ScreenSize client, ScreenSize frame, ScreenSize area, int leastPercent,
                          int mostPercent) {
    auto fits = [&](int percent) {
        const double scale = percent / 100.0;
        // Halves round up, as the windows' sizes do.
        const double width = std::floor(client.width * scale + 0.5) + frame.width;
        const double height = std::floor(client.height * scale + 0.5) + frame.height;
        return width <= area.width && height <= area.height;
    };
    int percent = mostPercent / MagnifyStepPercent * MagnifyStepPercent;
    while (percent > leastPercent && !fits(percent))
        percent -= MagnifyStepPercent;
    return std::max(percent, leastPercent);
}

} // namespace bremora
