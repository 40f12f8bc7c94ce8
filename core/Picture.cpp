// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Picture.h"

#include <array>
#include <stdexcept>

namespace bremora {

namespace {

struct CatalogueEntry {
    const char* file;
    int width;
    int height;
};

// Every drawing of the three windows with its pixel size; an Image control is
// its picture's size at 15 twips per pixel.
constexpr std::array catalogue{
    CatalogueEntry{"icon.ico", 32, 32},
    CatalogueEntry{"photograph.jpg", 220, 179},
    CatalogueEntry{"form2_seringue.gif", 38, 78},
    CatalogueEntry{"form2_seringue2.gif", 38, 78},
    CatalogueEntry{"form2_quadrillage.gif", 612, 334},
    CatalogueEntry{"form1_imgdepart.gif", 250, 136},
    CatalogueEntry{"form1_imgdead.gif", 249, 102},
    CatalogueEntry{"form1_seringue0.gif", 115, 176},
    CatalogueEntry{"form1_seringue1.gif", 115, 176},
    CatalogueEntry{"form1_seringue2.gif", 115, 176},
    CatalogueEntry{"form1_seringue3.gif", 115, 176},
    CatalogueEntry{"form1_seringue5.gif", 115, 176},
    CatalogueEntry{"form1_seringue6.gif", 115, 176},
    CatalogueEntry{"form1_seringue7.gif", 115, 176},
    CatalogueEntry{"form1_tube0.gif", 45, 262},
    CatalogueEntry{"form1_tube1.gif", 45, 262},
    CatalogueEntry{"form1_tube2.gif", 45, 262},
    CatalogueEntry{"form1_tube3.gif", 45, 262},
    CatalogueEntry{"form1_tube5.gif", 45, 262},
    CatalogueEntry{"form1_tube6.gif", 45, 262},
    CatalogueEntry{"form1_tube7.gif", 45, 262},
};

} // namespace

PictureRef pictureNamed(std::string_view file) {
    // Built once; the pictures live as long as the program.
    static const auto shared = [] {
        std::array<PictureRef, catalogue.size()> pictures;
        for (std::size_t i = 0; i < catalogue.size(); ++i)
            pictures[i] = std::make_shared<const PictureData>(
                PictureData{catalogue[i].file, catalogue[i].width, catalogue[i].height});
        return pictures;
    }();
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        if (file == catalogue[i].file)
            return shared[i];
    throw std::logic_error("no picture named " + std::string(file));
}

} // namespace bremora
