// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form2.h"

namespace bremora {

namespace {

// An injection stands on the day 2 × its position.
double dayOf(const Form& form, std::string_view position) {
    return 2 * LeadingNumber(form.control(position).Caption.get()).value();
}

std::string dayWords(const Form& form, std::string_view position) {
    return "jour " + spokenWhole(dayOf(form, position));
}

Spoken injectionMarker(const Control& control, std::string_view position) {
    Spoken spoken = spokenByKind(control);
    spoken.name += " : " + dayWords(control.form(), position);
    return spoken;
}

// The arrows are named by what they do, not by their symbols, and say after
// each press the day their injection stands on, also where it could go no further.
constexpr std::string_view FirstEarlier = "Injection 1 plus tôt";
constexpr std::string_view FirstLater = "Injection 1 plus tard";
constexpr std::string_view SecondEarlier = "Injection 2 plus tôt";
constexpr std::string_view SecondLater = "Injection 2 plus tard";

std::string firstInjectionDay(const Form& form) {
    return "Injection 1 : " + dayWords(form, "Label1") + ".";
}

std::string secondInjectionDay(const Form& form) {
    return "Injection 2 : " + dayWords(form, "Label3") + ".";
}

Spoken arrow(std::string_view name, std::string reply) {
    return {SpokenRole::Button, std::string(name), {}, {}, std::move(reply), {}};
}

Spoken firstEarlier(const Control& control) {
    return arrow(FirstEarlier, firstInjectionDay(control.form()));
}

// ">" pushes injection 2 along when it catches up with it: in sight, that is said too.
Spoken firstLater(const Control& control) {
    const Form& form = control.form();
    std::string reply = firstInjectionDay(form);
    const bool pushed = dayOf(form, "Label3") == dayOf(form, "Label1") + 2;
    if (form.control("seringue2").Visible && pushed)
        reply += " " + secondInjectionDay(form);
    return arrow(FirstLater, std::move(reply));
}

Spoken secondEarlier(const Control& control) {
    return arrow(SecondEarlier, secondInjectionDay(control.form()));
}

Spoken secondLater(const Control& control) {
    return arrow(SecondLater, secondInjectionDay(control.form()));
}

// The mode button names what it would switch to; once pressed it says the
// mode now set and the buttons that came or went with it.
Spoken modeButton(const Control& control) {
    const Form& form = control.form();
    Spoken spoken = spokenByKind(control);
    const std::string pair = "Boutons " + std::string(SecondEarlier) + " et " + std::string(SecondLater);
    if (form.control("seringue2").Visible)
        spoken.reply = "Deux injections : injection 1 au " + dayWords(form, "Label1") + ", injection 2 au " +
                       dayWords(form, "Label3") + ". " + pair + " ajoutés.";
    else
        spoken.reply = "Une seule injection, au " + dayWords(form, "Label1") + ". " + pair + " retirés.";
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
    Spoken spoken{SpokenRole::Chart,
                  "Courbe de la quantité d'anticorps anti-tétanique du sang selon le temps",
                  {},
                  {},
                  {},
                  {}};
    const ControlArray& bars = control.form().array("Shape1");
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
        spoken.points.push_back("Jour " + std::to_string(index) + " : " + spokenWhole(quantity));
    }
    if (first < 0) {
        spoken.description = "Aucune barre n'est encore tracée.";
        return spoken;
    }
    const std::string peak =
        "Plus grande quantité : " + spokenWhole(highest) + ", le jour " + std::to_string(highestDay) + ".";
    std::string days;
    for (const std::string& point : spoken.points)
        days += (days.empty() ? "" : " ; ") + (days.empty() ? point : inSentence(point));
    spoken.description = "Jours tracés : " + std::to_string(first) + " à " + std::to_string(last) + ". " +
                         peak + " " + days + ".";
    if (last == Form2::LastDay)
        spoken.announcement = "Courbe terminée au jour " + std::to_string(last) + ". " + peak;
    return spoken;
}

// The markers stand for days, the bars make one curve over the grid.
constexpr Reading readingTable[] = {
    {"seringue", SpokenRole::Picture, firstInjection}, {"seringue2", SpokenRole::Picture, secondInjection},
    {"cmdgauche", SpokenRole::Button, firstEarlier},   {"cmddroite", SpokenRole::Button, firstLater},
    {"cmdgauche2", SpokenRole::Button, secondEarlier}, {"cmddroite2", SpokenRole::Button, secondLater},
    {"Command1", SpokenRole::Button, modeButton},      {"quadrillage", SpokenRole::Chart, antibodyCurve},
    {"Shape1", SpokenRole::None, readWithAnother},
};

} // namespace

std::span<const Reading> Form2::Readings() {
    return readingTable;
}

} // namespace bremora
