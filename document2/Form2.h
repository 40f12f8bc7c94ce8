// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"

#include <optional>
#include <string>

namespace bremora {

// Document 2: one or two injections of tetanus toxin on a time axis, and the
// antibody quantity drawn day by day as a curve of bars.
//
// The window keeps its whole state in its controls: the positions of the two
// injections in axis steps of two days in Label1 and Label3, the day of the run
// in Label2, the quantity in quantite, and the mode in the caption of Command1,
// which names what the button would switch to ("2 injections" while one
// injection is planned).
class Form2 : public Form {
  public:
    explicit Form2(Toolkit& toolkit);

    static const FormLayout& Layout();
    // How a screen reader reads the markers and the curve.
    static std::span<const Reading> Readings();

    // The run ends on this day, its bar Shape1(LastDay) the curve's last.
    static constexpr int LastDay = 38;
    // A day's bar stands this many twips taller than the day's quantity, so
    // that the resting level still shows as a bar.
    static constexpr double BarBase = 30;

    // The day of the run, none before day 0 is drawn.
    std::optional<int> runDay() const override;
    // "Jour 13 : 37": the day and its quantity on the axis.
    std::string dayNews() const override;
    // One row per drawn day from day 0.
    ValuesTable values() const override;

  private:
    void cmdgauche_Click();
    void cmddroite_Click();
    void cmdgauche2_Click();
    void cmddroite2_Click();
    void Command1_Click();
    void cmdGO_Click();
    void Timer1_Timer();
    void BtnRecommencer_Click();

    // Marker of an injection over its axis step.
    void placeMarker(Control& marker, const Control& position);

    // The controls the handlers use, by their names in the layout.
    Control& cmdGO() const { return control("cmdGO"); }
    Control& cmdgauche() const { return control("cmdgauche"); }
    Control& cmddroite() const { return control("cmddroite"); }
    Control& cmdgauche2() const { return control("cmdgauche2"); }
    Control& cmddroite2() const { return control("cmddroite2"); }
    Control& Command1() const { return control("Command1"); }
    Control& Label1() const { return control("Label1"); }
    Control& Label2() const { return control("Label2"); }
    Control& Label3() const { return control("Label3"); }
    Control& quantite() const { return control("quantite"); }
    Control& seringue() const { return control("seringue"); }
    Control& seringue2() const { return control("seringue2"); }
    Control& quadrillage() const { return control("quadrillage"); }
    Control& Timer1() const { return control("Timer1"); }
    const ControlArray& Shape1() const { return array("Shape1"); }
};

} // namespace bremora
