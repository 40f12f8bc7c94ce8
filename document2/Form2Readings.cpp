// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form2.h"

namespace bremora {

namespace {

// An injection marker stands over the day 2 × its position.
Spoken injectionMarker(const Control& control, std::string_view position) {
    Spoken spoken = spokenByKind(control);
    const std::string& caption = control.form().control(position).Caption.get();
    spoken.name += " : jour " + spokenWhole(2 * LeadingNumber(caption).value());
    return spoken;
}

Spoken firstInjection(const Control& control) {
    return injectionMarker(control, "Label1");
}

Spoken secondInjection(const Control& control) {
    return injectionMarker(control, "Label3");
}

// A listener hears the number a pupil reads on the quantity axis, not the
// program's own unit (the bar's height in twips): the axis's 0 is the middle
// of the grid's two-pixel bottom line, one pixel (15 twips) above the grid's
// lower edge where the bars stand, and its lines every 500 twips (33 1/3
// pixels) are 10 units apart, as the numbers 0 to 80 beside them say.
constexpr double AxisZeroAboveGridEdge = 15;
constexpr double TwipsPerAxisUnit = 50;

double onQuantityAxis(const Control& bar, const Control& grid) {
    const double axisZero = grid.Top.get() + grid.Height.get() - AxisZeroAboveGridEdge;
    return (axisZero - bar.Top.get()) / TwipsPerAxisUnit;
}

// The curve is drawn as one bar per day over the grid: bar Index i is day i.
Spoken antibodyCurve(const Control& control) {
    Spoken spoken{
        SpokenRole::Chart, "Courbe de la quantité d'anticorps anti-tétanique du sang selon le temps", {}, {}};
    const ControlArray& bars = control.form().array("Shape1");
    std::string days;
    int first = -1, last = -1, highestDay = -1;
    double highest = 0;
    for (const auto& [index, bar] : bars.elements()) {
        if (!bar->Visible)
            continue;
        const double quantity = onQuantityAxis(*bar, control);
        if (first < 0)
            first = index;
        last = index;
        if (highestDay < 0 || quantity > highest) {
            highest = quantity;
            highestDay = index;
        }
        days += (days.empty() ? "Jour " : " ; jour ") + std::to_string(index) + " : " + spokenWhole(quantity);
    }
    if (first < 0) {
        spoken.description = "Aucune barre n'est encore tracée.";
        return spoken;
    }
    const std::string peak =
        "Plus grande quantité : " + spokenWhole(highest) + ", le jour " + std::to_string(highestDay) + ".";
    spoken.description = "Jours tracés : " + std::to_string(first) + " à " + std::to_string(last) + ". " +
                         peak + " " + days + ".";
    if (last == Form2::LastDay)
        spoken.announcement = "Courbe terminée au jour " + std::to_string(last) + ". " + peak;
    return spoken;
}

// The markers stand for days, the bars make one curve over the grid.
constexpr Reading readingTable[] = {
    {"seringue", SpokenRole::Picture, firstInjection},
    {"seringue2", SpokenRole::Picture, secondInjection},
    {"quadrillage", SpokenRole::Chart, antibodyCurve},
    {"Shape1", SpokenRole::None, readWithAnother},
};

} // namespace

std::span<const Reading> Form2::Readings() {
    return readingTable;
}

} // namespace bremora
