// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace bremora {

// A drawing brought to another size by area: each new pixel is the average of
// the part of the drawing it covers, colours weighted by their opacity so that
// transparent pixels lend no colour to their neighbours. Every line of a grid
// keeps the same ink wherever it falls, so the lines stay of one width at any
// scale, where a filter that samples (bilinear, or a fixed-point box) thickens
// some lines and thins others. The page's resample.js follows the same rule.
// `rgba` holds width * height pixels of 4 bytes, not premultiplied; the result
// holds newWidth * newHeight such pixels.
std::vector<std::uint8_t> resampleByArea(const std::uint8_t* rgba, int width, int height, int newWidth,
                                         int newHeight);

} // namespace bremora

namespace bremora {

// A drawing made of lines whole picture pixels wide (a grid, its axes),
// brought to `ratio` screen pixels a picture pixel with every line kept whole
// and sharp: each line is as many whole pixels as a line of a window at that
// scale (lineWidthAt) for each picture pixel of its width, within half a pixel
// of its exact place, and the space between lines takes up the difference.
// `rgba` is the drawing at one screen pixel a picture pixel; the result is
// newWidth * newHeight pixels. A drawing that is not made of lines (a
// photograph, where neighbouring rows and columns differ everywhere) gives
// nothing, for resampleByArea to bring to size instead. The page's worker
// draws by the same rule in resample.js: tests/core/resample_cases.json holds
// the drawings both must bring to size alike.
std::vector<std::uint8_t> resampleKeepingLines(const std::uint8_t* rgba, int width, int height, double ratio,
                                               int newWidth, int newHeight);

} // namespace bremora
