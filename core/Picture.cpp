// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Picture.h"

#include <array>
#include <stdexcept>

namespace bremora {

namespace {

struct CatalogueEntry {
    const char* file;
    const char* format;
    int width;
    int height;
    int densest;
    const char* words;
    const char* announcement;
};

// Every drawing of the three windows with its pixel size; an Image control is
// its picture's size at 15 twips per pixel.
constexpr CatalogueEntry catalogue[] = {
#include "PictureCatalogue.inc"
};
constexpr std::size_t catalogueSize = std::size(catalogue);

const std::array<PictureRef, catalogueSize>& shared() {
    // Built once; the pictures live as long as the program.
    static const auto pictures = [] {
        std::array<PictureRef, catalogueSize> built;
        for (std::size_t i = 0; i < catalogueSize; ++i) {
            const CatalogueEntry& entry = catalogue[i];
            built[i] = std::make_shared<const PictureData>(PictureData{entry.file, entry.format, entry.width,
                                                                       entry.height, entry.densest,
                                                                       entry.words, entry.announcement});
        }
        return built;
    }();
    return pictures;
}

} // namespace

PictureRef pictureNamed(std::string_view file) {
    for (const PictureRef& picture : shared())
        if (picture->file == file)
            return picture;
    throw std::logic_error("no picture named " + std::string(file));
}

std::span<const PictureRef> pictureCatalogue() {
    return shared();
}

} // namespace bremora
