// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form1.h"

namespace bremora {

namespace {

// Lavender is the back colour of the three buttons along the top, the two banks and the run, each
// of which also has paintedFace.
constexpr Colour Lavender = 0x00FFC0C0;
// LightGrey is the window's back colour and that of the three panels, and carre1 and carre2 start
// with it, so before any choice the swatches blend into Frmexp. cmdtub_Click then copies the
// pressed Utiliser button's BackColor into them: carre1 from the culture bank, carre2 from the
// serum bank. The "sans maladie" button has no back(), so carre1 takes whatever back colour that
// button has by default.
constexpr Colour LightGrey = 0x00E0E0E0;
// DarkRed is used once, as the fore colour of compteur, the day number drawn into the gap of
// Label1.
constexpr Colour DarkRed = 0x00000080;

} // namespace

// Built once, on the first call, as a function-local static; Form1's constructor passes it to
// Form, and every Form1 then shares the same rows. The names here must match the code: the
// onClick, onArrayClick and onTimer names in the constructor, the control() and array() accessors
// of Form1.h and the reading table's rows. Rows that share a name form an array whose Index comes
// from at().
const FormLayout& Form1::Layout() {
    // Row order matters twice. Stacking puts earlier rows of a group nearer the front, so
    // FrmResult, a frame listed before cmdinjecter, covers it and the pictures of Frmexp. The
    // buttons' tab() numbers order the keyboard cycle, so Tab from Banque de sérums (4) reaches
    // Lancer une manipulation (5), then the culture bank button (6). Indexes are shared across
    // arrays: cmdtub_Click treats 4 and above as the culture bank and takes the seringue and
    // lblinject of the same Index, so the syringe at(i) and label at(i) must belong to the
    // Utiliser button at(i). Timer1_Timer compares the chosen captions with these bank names, so a
    // name changed here must change there too.
    static const FormLayout layout{
        .name = "Form1",
        .caption = "document 1 - injecter divers sérums et agents pathogènes",
        .border = BorderStyle::FixedDialog,
        .clientWidth = 8790,
        .clientHeight = 6645,
        .backColor = LightGrey,
        .icon = "icon.ico",
        // One row per control, as the window is laid out.
        // clang-format off
        .controls =
            {
                // On the window, front to back. Frame1 lies below the client
                // area and is never shown: it only stores pictures.
                frame("Frame1", "Frame1", 2790, 8895, 9045, 4650).tab(22).hidden(),
                button("cmdmaladie", "Banque de culture de micro-organismes", 0, 0, 2850, 700).tab(6).back(Lavender).paintedFace().font(12),
                button("cmdexp", "Lancer une manipulation", 5940, 0, 2850, 700).tab(5).back(Lavender).paintedFace().font(12),
                button("cmdserum", "Banque de sérums", 2850, 0, 2850, 700).tab(4).back(Lavender).paintedFace().font(12),
                frame("Frmserum", "Banque de sérums", 555, 735, 7455, 5880).tab(0).hidden().back(LightGrey).font(18, bold),
                frame("frmmaladie", "Banque de culture de micro-organismes", 555, 735, 7380, 5805).tab(7).hidden().back(LightGrey).font(18, bold),
                frame("Frmexp", "Manipulation", 150, 735, 8535, 5025).tab(3).hidden().back(LightGrey).font(18, bold),

                // The picture store: a syringe per bank entry and the dead mouse.
                image("seringue", 75, 615, 1725, 2640).at(0).in("Frame1").picturing("form1_seringue0.gif"),
                image("seringue", 1560, 750, 1725, 2640).at(1).in("Frame1").picturing("form1_seringue1.gif"),
                image("seringue", 2595, 675, 1725, 2640).at(2).in("Frame1").picturing("form1_seringue2.gif"),
                image("seringue", 3495, 720, 1725, 2640).at(3).in("Frame1").picturing("form1_seringue3.gif"),
                image("seringue", 4320, 750, 1725, 2640).at(4).in("Frame1").picturing("form1_seringue0.gif"),
                image("seringue", 5625, 780, 1725, 2640).at(5).in("Frame1").picturing("form1_seringue5.gif"),
                image("seringue", 6780, 810, 1725, 2640).at(6).in("Frame1").picturing("form1_seringue6.gif"),
                image("seringue", 7725, 705, 1725, 2640).at(7).in("Frame1").picturing("form1_seringue7.gif"),
                image("imgdead", 2715, 2580, 3735, 1530).in("Frame1").picturing("form1_imgdead.gif"),

                // Serum bank, columns 1, 2, 3, 0 from the left.
                label("lblinject", "Animal guéri de la diphtérie", 135, 540, 1455, 555).at(1).in("Frmserum").tab(10).transparent().centred().font(9.75),
                image("Tube", 480, 1140, 675, 3930).at(1).in("Frmserum").picturing("form1_tube1.gif"),
                button("cmdtub", "Utiliser", 270, 5160, 1000, 495).at(1).in("Frmserum").tab(1).back(0x00C0C000).paintedFace().font(9.75),
                label("lblinject", "Animal guéri du tétanos", 1635, 540, 1620, 540).at(2).in("Frmserum").tab(18).transparent().centred().font(9.75),
                image("Tube", 2040, 1140, 675, 3930).at(2).in("Frmserum").picturing("form1_tube2.gif"),
                button("cmdtub", "Utiliser", 1830, 5160, 1000, 495).at(2).in("Frmserum").tab(2).back(0x000080FF).paintedFace().font(9.75),
                label("lblinject", "Animal guéri de la tuberculose", 3345, 540, 1620, 540).at(3).in("Frmserum").tab(29).transparent().centred().font(9.75),
                image("Tube", 3750, 1140, 675, 3930).at(3).in("Frmserum").picturing("form1_tube3.gif"),
                button("cmdtub", "Utiliser", 3540, 5160, 1000, 495).at(3).in("Frmserum").tab(28).back(0x00FF0000).paintedFace().font(9.75),
                label("lblinject", "Animal n'ayant jamais été malade", 5550, 540, 1785, 600).at(0).in("Frmserum").tab(9).transparent().centred().font(9.75),
                image("Tube", 6180, 1140, 675, 3930).at(0).in("Frmserum").picturing("form1_tube0.gif"),
                button("cmdtub", "Utiliser", 5940, 5160, 1000, 495).at(0).in("Frmserum").tab(8).back(0x00C0C0C0).paintedFace().font(9.75),

                // Culture bank, columns 5, 6, 7, 4 from the left. "sans maladie"
                // keeps the button face: it stores no colour of its own.
                label("lblinject", "Bacille diphtérique", 135, 435, 1455, 465).at(5).in("frmmaladie").tab(20).transparent().centred().font(9.75),
                image("Tube", 510, 915, 675, 3930).at(5).in("frmmaladie").picturing("form1_tube5.gif"),
                button("cmdtub", "Utiliser", 150, 4980, 1440, 540).at(5).in("frmmaladie").tab(16).back(0x00008080).paintedFace().font(9.75),
                label("lblinject", "Bacille tétanique", 1785, 435, 1455, 465).at(6).in("frmmaladie").tab(21).transparent().centred().font(9.75),
                image("Tube", 2175, 915, 675, 3930).at(6).in("frmmaladie").picturing("form1_tube6.gif"),
                button("cmdtub", "Utiliser", 1815, 4980, 1440, 540).at(6).in("frmmaladie").tab(17).back(0x000000C0).paintedFace().font(9.75),
                label("lblinject", "Bacille tuberculeux", 3540, 435, 1455, 465).at(7).in("frmmaladie").tab(31).transparent().centred().font(9.75),
                image("Tube", 3930, 915, 675, 3930).at(7).in("frmmaladie").picturing("form1_tube7.gif"),
                button("cmdtub", "Utiliser", 3570, 4980, 1440, 540).at(7).in("frmmaladie").tab(30).back(0x00800080).paintedFace().font(9.75),
                label("lblinject", "sans maladie", 5700, 615, 1455, 285).at(4).in("frmmaladie").tab(19).transparent().centred().font(9.75),
                image("Tube", 6150, 915, 675, 3930).at(4).in("frmmaladie").picturing("form1_tube0.gif"),
                button("cmdtub", "Utiliser", 5700, 4980, 1440, 540).at(4).in("frmmaladie").tab(15).paintedFace().font(9.75),

                // Experiment panel, front to back: the syringes over the mouse,
                // the result frame over everything else.
                timer("Timer1", 1000).in("Frmexp"),
                frame("FrmResult", "Observation du résultat", 3990, 1650, 4335, 3180).in("Frmexp").tab(24).hidden().back(0x00FFFFFF),
                button("cmdinjecter", "injecter !", 1155, 1395, 2610, 555).in("Frmexp").tab(23).font(13.5),
                label("t0", "t=0", 3015, 3600, 585, 375).in("Frmexp").tab(25).hidden().transparent().font(13.5),
                shape("carre2", 4065, 1275, 435, 315).in("Frmexp").back(LightGrey).filled().noBorder(),
                shape("carre1", 4065, 615, 435, 315).in("Frmexp").back(LightGrey).filled().noBorder(),
                label("lblinject2", "-", 4570, 1275, 3850, 330).in("Frmexp").tab(14).transparent().font(12),
                label("lblinject1", "-", 4570, 600, 3850, 315).in("Frmexp").tab(13).transparent().font(12),
                label("Label5", "Micro-organisme injecté :   ", 4095, 315, 3495, 285).in("Frmexp").tab(12).transparent().font(12),
                label("Label4", "Origine du sérum :   ", 4065, 975, 2025, 280).in("Frmexp").tab(11).transparent().font(12),
                image("inject1", 1665, 345, 1725, 2640).in("Frmexp"),
                image("inject2", 2085, 570, 1725, 2640).in("Frmexp"),
                image("imgdepart", 120, 2115, 3750, 2040).in("Frmexp").picturing("form1_imgdepart.gif"),

                // Result panel: the day number sits in the blank of "t=     jours".
                label("compteur", "0", 1635, 150, 420, 450).in("FrmResult").tab(27).fore(DarkRed).transparent().centred().font(18),
                label("Label1", "t=     jours", 1320, 150, 1980, 390).in("FrmResult").tab(26).transparent().font(18),
                image("imgresult", 240, 585, 3900, 2040).in("FrmResult"),
            },
        // clang-format on
    };
    // The reference stays valid for the whole program, since the static outlives every Form1 that
    // holds it, and being const, no window can alter the rows another is built from.
    return layout;
}

} // namespace bremora
