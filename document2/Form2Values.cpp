// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CurveAxis.h"
#include "Form2.h"

namespace bremora {

std::optional<int> Form2::runDay() const {
    const int day = IndexFromText(Label2().Caption);
    if (day < 0)
        return std::nullopt;
    return day;
}

std::string Form2::dayNews() const {
    const auto day = runDay();
    if (!day)
        return {};
    const double quantity = quantityOnAxis(Shape1().Item(static_cast<std::int16_t>(*day)), quadrillage());
    return "Jour " + std::to_string(*day) + " : " + spokenWhole(quantity);
}

// The injections are read from the window as the run uses them: in axis
// steps of two days, the second only in two-injection mode (the button then
// offers "1 injection").
ValuesTable Form2::values() const {
    ValuesTable table{{"Jour", "Quantité d'anticorps (unité arbitraire)", "Injection"}, {}, "jour"};
    const int first = 2 * IndexFromText(Label1().Caption);
    const bool two = CaptionEquals(Command1().Caption, "1 injection");
    const int second = 2 * IndexFromText(Label3().Caption);
    for (const auto& [day, bar] : Shape1().elements()) {
        if (!bar->Visible)
            continue;
        std::string injection;
        if (day == first)
            injection = "injection 1";
        else if (two && day == second)
            injection = "injection 2";
        table.rows.push_back(
            {std::to_string(day), decimalComma(quantityOnAxis(*bar, quadrillage())), injection});
    }
    return table;
}

} // namespace bremora
