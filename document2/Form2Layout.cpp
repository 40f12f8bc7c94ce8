// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form2.h"

#include <array>
#include <cstdint>
#include <vector>

namespace bremora {

namespace {

constexpr Colour LightGreen = 0x0080FF80;
constexpr Colour LightYellow = 0x0080FFFF;
constexpr Colour LightRed = 0x008080FF;
constexpr Colour LightBlue = 0x00FF8080;
constexpr Colour DarkGrey = 0x00404040;
constexpr Colour Red = 0x000000FF;
constexpr Colour DarkRed = 0x000000C0;

// Where each bar was left in the designer. Never seen: a tick places its bar
// before showing it.
constexpr std::array<double, 39> barLefts{
    315,  510,  735,  975,  1860, 1620, 1395, 1200, 2745, 2505, 2280, 2085, 3600,
    3360, 3135, 2940, 4455, 4215, 3990, 3795, 5310, 5070, 4845, 4650, 6150, 5910,
    5685, 5490, 7035, 6795, 6570, 6375, 7845, 7635, 7410, 7215, 8085, 8265, 8505,
};

// One bar of the curve: a red rectangle with a dark red outline, 240 twips wide.
// Like their lefts, the tops are where the designer left the bars: the last one
// a little higher than the rest. Never seen either, and kept so that the window
// loads exactly as it was laid out.
LayoutRow bar(std::int16_t index) {
    constexpr std::int16_t LastBar = 38;
    const double top = index == LastBar ? 6945 : 7290;
    return shape("Shape1", barLefts[static_cast<std::size_t>(index)], top, 240, 45)
        .at(index)
        .hidden()
        .filled()
        .back(Red)
        .border(DarkRed);
}

// The numbers of the time axis stand on the grid's lines: day 0 on the axis at
// pixel 3 of the grid, then one line every 31 pixels (465 twips, two days).
// Label7 starts where the grid does, so these are grid positions too.
std::vector<double> timeAxisCentres() {
    std::vector<double> centres;
    for (int k = 0; k <= 15; ++k)
        centres.push_back(52.5 + 465.0 * k);
    return centres;
}

} // namespace

const FormLayout& Form2::Layout() {
    static const FormLayout layout{
        .name = "Form2",
        .caption = "document 2 - Injections séparées dans le temps",
        .border = BorderStyle::FixedDialog,
        .clientWidth = 9735,
        .clientHeight = 7515,
        .backColor = 0x00C0FFFF,
        .icon = "icon.ico",
        // One row per control, front to back, as the window is laid out.
        // clang-format off
        .controls =
            {
                // "Recommencer" lies wholly under "Commencer" and shows once it is hidden.
                button("cmdGO", "Commencer", 6435, 6480, 3285, 1020).tab(2).back(LightGreen).paintedFace().font(18, bold),
                button("BtnRecommencer", "Recommencer", 7275, 6915, 2415, 570).tab(10).back(LightYellow).paintedFace().font(13.5, bold),
                button("cmdgauche2", "<<", 15, 6000, 480, 300).tab(8).hidden().back(LightRed).paintedFace().font(13.5, bold),
                button("cmddroite2", ">>", 9165, 6045, 480, 300).tab(7).hidden().back(LightRed).paintedFace().font(13.5, bold),
                button("Command1", "2 injections", 1230, 6930, 2880, 570).tab(6).back(LightYellow).paintedFace().font(13.5, bold),
                timer("Timer1", 250),
                button("cmddroite", ">", 9165, 5745, 480, 300).tab(1).back(LightBlue).paintedFace().font(13.5, bold),
                button("cmdgauche", "<", 15, 5700, 480, 300).tab(0).back(LightBlue).paintedFace().font(13.5, bold),

                // The axes: quantities up the left, days along the bottom.
                label("Label12", "0", 135, 4770, 135, 300).tab(19).transparent().autoSize().font(12),
                label("Label11", "20", 45, 3840, 270, 300).tab(18).transparent().autoSize().font(12),
                label("Label10", "40", 45, 2895, 270, 300).tab(17).transparent().autoSize().font(12),
                label("Label9", "60", 30, 1890, 270, 300).tab(16).transparent().autoSize().font(12),
                label("Label8", "80", 45, 840, 270, 300).tab(15).transparent().autoSize().font(12),
                label("Label7", "0     2     4      6      8    10    12   14   16   18   20    22   24   26   28    30", 300, 5055, 7530, 300).tab(14).transparent().font(12).wordsCentredAt(timeAxisCentres()),
                label("Label6", "Temps (jours)", 7950, 5040, 1755, 360).tab(13).transparent().autoSize().font(13.5),
                label("Label5", "Injection(s) de toxine tétanique", 795, 6585, 3840, 360).tab(12).fore(DarkGrey).transparent().autoSize().font(13.5),
                label("Label4", "Quantité d'anticorps anti-tétanique du sang (unité arbitraire)", 375, 105, 7365, 360).tab(11).transparent().autoSize().font(13.5),

                // The state of the window, never shown: positions of the two
                // injections in axis steps, the day and the antibody quantity.
                label("Label3", "6", 615, 5445, 90, 195).tab(9).hidden().back(LightRed).autoSize(),
                image("seringue2", 2190, 5415, 570, 1170).hidden().picturing("form2_seringue2.gif"),
                bar(38), bar(37), bar(36),
                label("quantite", "0", 60, 6480, 195, 435).tab(5).hidden().autoSize().font(18),
                bar(35), bar(34), bar(33), bar(32), bar(31), bar(30), bar(29), bar(28),
                bar(27), bar(26), bar(25), bar(24), bar(23), bar(22), bar(21), bar(20),
                bar(19), bar(18), bar(17), bar(16), bar(15), bar(14), bar(13), bar(12),
                bar(11), bar(10), bar(9), bar(8), bar(7), bar(6), bar(5), bar(4),
                label("Label2", "-1", 120, 7155, 135, 195).tab(4).hidden().autoSize().back(ButtonFace),
                bar(3), bar(2), bar(1), bar(0),
                label("Label1", "1", 480, 5445, 90, 195).tab(3).hidden().back(LightBlue).autoSize(),

                image("seringue", 780, 5415, 570, 1170).picturing("form2_seringue.gif"),
                image("quadrillage", 300, 45, 9180, 5010).picturing("form2_quadrillage.gif"),
            },
        // clang-format on
    };
    return layout;
}

} // namespace bremora
