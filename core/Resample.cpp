// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Resample.h"

#include "Scale.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>

namespace bremora {

namespace {

// One old pixel's share of a new pixel along one axis.
struct Share {
    int from = 0;
    double weight = 0;
};

// For each new pixel along one axis: the old pixels it covers, and by how much
// of the new pixel each.
std::vector<std::vector<Share>> sharesAlong(int from, int to) {
    const double ratio = static_cast<double>(from) / to;
    std::vector<std::vector<Share>> shares(static_cast<std::size_t>(to));
    for (int i = 0; i < to; ++i) {
        const double start = i * ratio;
        const double end = (i + 1) * ratio;
        for (int k = static_cast<int>(std::floor(start)); k < end && k < from; ++k) {
            const double cover = std::min(end, k + 1.0) - std::max(start, static_cast<double>(k));
            if (cover > 1e-9)
                shares[static_cast<std::size_t>(i)].push_back({k, cover / ratio});
        }
    }
    return shares;
}

std::uint8_t toByte(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// A run of identical rows or columns of a drawing.
struct Run {
    int start = 0;
    int length = 0;
};

// Runs this narrow are lines; wider ones are the space between them.
constexpr int WidestLine = 2;

bool isLine(const Run& run) {
    return run.length <= WidestLine;
}

// The runs along one axis, given whether each row (or column) is the same as
// the one before it.
std::vector<Run> runsOf(const std::vector<bool>& sameAsBefore) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < sameAsBefore.size(); ++i) {
        if (i == 0 || !sameAsBefore[i])
            runs.push_back({static_cast<int>(i), 0});
        ++runs.back().length;
    }
    return runs;
}

// For each new pixel along one axis, the old pixel it shows; nothing where the
// drawing along that axis is not made of lines.
std::optional<std::vector<int>> lineMap(const std::vector<bool>& sameAsBefore, double ratio, int newLength) {
    const std::vector<Run> runs = runsOf(sameAsBefore);
    int inLines = 0;
    for (const Run& run : runs)
        if (isLine(run))
            inLines += run.length;
    // Lines are few and far between in a drawing of lines; a picture whose
    // every row differs from the next is not one.
    if (inLines * 4 > static_cast<int>(sameAsBefore.size()))
        return std::nullopt;
    auto exact = [&](int at) { return static_cast<int>(std::floor(at * ratio + 0.5)); };
    auto lineWidth = [&](int length) {
        return ratio >= 1.0 ? length * lineWidthAt(ratio) : std::max(1, exact(length));
    };
    // Where a run begins: a line at its exact place, or against the far edge
    // when it is the last run, so that it keeps its whole width there.
    auto placeOf = [&](std::size_t i) {
        const Run& run = runs[i];
        if (i + 1 == runs.size())
            return newLength - lineWidth(run.length);
        return exact(run.start);
    };
    std::vector<int> map(static_cast<std::size_t>(newLength), -1);
    int at = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        int begin = at;
        int end = 0;
        if (isLine(run)) {
            begin = std::max(at, placeOf(i));
            end = begin + lineWidth(run.length);
        } else if (i + 1 == runs.size()) {
            end = newLength;
        } else {
            end = isLine(runs[i + 1]) ? placeOf(i + 1) : exact(runs[i + 1].start);
        }
        if (i + 1 == runs.size())
            end = newLength;
        if (end <= begin || end > newLength)
            return std::nullopt;
        // A gap left before a line moved to its place shows what lies before it.
        for (int j = at; j < begin; ++j)
            map[static_cast<std::size_t>(j)] = std::max(0, run.start - 1);
        for (int j = begin; j < end; ++j)
            map[static_cast<std::size_t>(j)] =
                run.start + std::min(run.length - 1, (j - begin) * run.length / (end - begin));
        at = end;
    }
    return map;
}

} // namespace

std::vector<std::uint8_t> resampleKeepingLines(const std::uint8_t* rgba, int width, int height, double ratio,
                                               int newWidth, int newHeight) {
    if (width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0 || ratio <= 0)
        return {};
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<bool> rowSame(static_cast<std::size_t>(height), false);
    for (int y = 1; y < height; ++y)
        rowSame[static_cast<std::size_t>(y)] =
            std::memcmp(rgba + y * rowBytes, rgba + (y - 1) * rowBytes, rowBytes) == 0;
    std::vector<bool> columnSame(static_cast<std::size_t>(width), false);
    for (int x = 1; x < width; ++x) {
        bool same = true;
        for (int y = 0; y < height && same; ++y)
            same = std::memcmp(rgba + y * rowBytes + x * 4, rgba + y * rowBytes + (x - 1) * 4, 4) == 0;
        columnSame[static_cast<std::size_t>(x)] = same;
    }
    const auto across = lineMap(columnSame, ratio, newWidth);
    const auto down = lineMap(rowSame, ratio, newHeight);
    if (!across || !down)
        return {};
    std::vector<std::uint8_t> result(static_cast<std::size_t>(newWidth) * newHeight * 4);
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x)
            std::memcpy(&result[(static_cast<std::size_t>(y) * newWidth + x) * 4],
                        rgba + (*down)[static_cast<std::size_t>(y)] * rowBytes +
                            (*across)[static_cast<std::size_t>(x)] * 4,
                        4);
    return result;
}

std::vector<std::uint8_t> resampleByArea(const std::uint8_t* rgba, int width, int height, int newWidth,
                                         int newHeight) {
    if (width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0)
        return {};
    const auto across = sharesAlong(width, newWidth);
    const auto down = sharesAlong(height, newHeight);
    // Across first, into opacity-weighted colour and opacity, kept unrounded.
    std::vector<double> rows(static_cast<std::size_t>(newWidth) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < newWidth; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (const Share& share : across[static_cast<std::size_t>(x)]) {
                const std::uint8_t* pixel = rgba + (static_cast<std::size_t>(y) * width + share.from) * 4;
                const double w = share.weight * pixel[3];
                r += pixel[0] * w;
                g += pixel[1] * w;
                b += pixel[2] * w;
                a += w;
            }
            double* out = &rows[(static_cast<std::size_t>(y) * newWidth + x) * 4];
            out[0] = r;
            out[1] = g;
            out[2] = b;
            out[3] = a;
        }
    std::vector<std::uint8_t> result(static_cast<std::size_t>(newWidth) * newHeight * 4, 0);
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (const Share& share : down[static_cast<std::size_t>(y)]) {
                const double* in = &rows[(static_cast<std::size_t>(share.from) * newWidth + x) * 4];
                r += in[0] * share.weight;
                g += in[1] * share.weight;
                b += in[2] * share.weight;
                a += in[3] * share.weight;
            }
            std::uint8_t* out = &result[(static_cast<std::size_t>(y) * newWidth + x) * 4];
            if (a > 0) {
                out[0] = toByte(r / a);
                out[1] = toByte(g / a);
                out[2] = toByte(b / a);
            }
            out[3] = toByte(a);
        }
    return result;
}

} // namespace bremora
