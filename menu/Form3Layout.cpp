// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form3.h"

namespace bremora {

// The layout is a function-local static, built once on the first call and then handed back as the
// same reference. Form3's constructor passes it to Form.
const FormLayout& Form3::Layout() {
    // Both document buttons keep their trailing blanks on purpose, because drawCaption counts the
    // blanks on a caption's last line and so shifts the visible text inside the button. Tab order
    // puts Command1 (0) and Command2 (1) first, then Label1 (2), Command3 (3) and Label2 (4). The
    // pieces fit the client area: Image1 ends at 3090 + 3300 = 6390 across and 120 + 2685 = 2805
    // down, and the X button ends at 6210 + 270 = 6480, inside the width of 6510.
    static const FormLayout layout{
        .name = "Form3",
        .caption = "Form3",
        .border = BorderStyle::None,
        .mainWindow = true,
        .clientWidth = 6510,
        .clientHeight = 2925,
        .backColor = 0x00800000,
        .icon = "icon.ico",
        .controls =
            {
                label("Label1", "Bremora", 135, 150, 2040, 435)
                    .tab(2)
                    .fore(0x00FF8080)
                    .transparent()
                    .autoSize()
                    .font(16.5, bold, italic),
                label("Label2", "Immunologie en classe", 195, 495, 585, 195)
                    .tab(4)
                    .fore(0x00000080)
                    .transparent()
                    .autoSize(),
                image("Image1", 3090, 120, 3300, 2685).picturing("photograph.jpg"),
                button("Command1", "document 1  -  injecter divers serums et agents pathogènes       ", 105,
                       1425, 3930, 660)
                    .tab(0)
                    .back(0x00FF8080)
                    .paintedFace(),
                button("Command2", "document 2  -  faire 2 injections séparés dans le temps          ", 105,
                       2145, 4650, 600)
                    .tab(1)
                    .back(0x00FF8080)
                    .paintedFace(),
                button("Command3", "X", 6210, 30, 270, 255)
                    .tab(3)
                    .back(0x00FF8080)
                    .paintedFace()
                    .font(DefaultFontPoints, bold),
            },
    };
    return layout;
}

} // namespace bremora
