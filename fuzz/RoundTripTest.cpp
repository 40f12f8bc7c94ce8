// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every whole number the program could write into a caption reads back the
// same with both readers: TextFromNumber over the int32 range, densely around
// zero and at both ends, sparsely in between, under several number formats.

#include "Conversions.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace bremora {
namespace {

struct FormatCase {
    const char* name;
    NumberLocale locale;
};

std::ostream& operator<<(std::ostream& out, const FormatCase& row) {
    return out << row.name;
}

constexpr std::int64_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();

// Calls visit for every number of the sample: all of -2^21 ... 2^21, the 2^16
// numbers at each end of the range, a step of 65521 (a prime, so every last
// digit pattern comes up) across it, and every power of two and of ten with
// its neighbours, with both signs.
template <class Visit> void forEachSampled(Visit visit) {
    for (std::int64_t n = -(1 << 21); n <= (1 << 21); ++n)
        visit(n);
    for (std::int64_t n = Min; n < Min + (1 << 16); ++n)
        visit(n);
    for (std::int64_t n = Max - (1 << 16) + 1; n <= Max; ++n)
        visit(n);
    for (std::int64_t n = Min; n <= Max; n += 65521)
        visit(n);
    std::vector<std::int64_t> landmarks;
    for (std::int64_t p = 1; p <= Max; p *= 2)
        landmarks.push_back(p);
    for (std::int64_t p = 10; p <= Max; p *= 10)
        landmarks.push_back(p);
    for (std::int64_t p : landmarks)
        for (std::int64_t n : {p - 1, p, p + 1, -p - 1, -p, -p + 1})
            if (n >= Min && n <= Max)
                visit(n);
}

class WholeRoundTrip : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WholeRoundTrip, BothReadersGiveBackEveryWholeNumber) {
    const NumberLocale& locale = GetParam().locale;
    std::vector<std::string> wrong;
    forEachSampled([&](std::int64_t n) {
        const double value = static_cast<double>(n);
        const std::string text = TextFromNumber(Number(value), locale);
        double strict = 0;
        try {
            strict = NumberFromText(text, locale).value();
        } catch (const RuntimeError& error) {
            if (wrong.size() < 10)
                wrong.push_back(std::to_string(n) + " -> [" + text + "]: " + error.what());
            return;
        }
        const double lenient = LeadingNumber(text).value();
        // Plain digits only: no blank, no separator, "-" for negatives only.
        const std::string plain = std::to_string(n);
        if ((strict != value || lenient != value || text != plain) && wrong.size() < 10)
            wrong.push_back(std::to_string(n) + " -> [" + text + "] -> " + std::to_string(strict) + " / " +
                            std::to_string(lenient));
    });
    for (const std::string& w : wrong)
        ADD_FAILURE() << w;
}

INSTANTIATE_TEST_SUITE_P(Formats, WholeRoundTrip,
                         ::testing::Values(FormatCase{"English", NumberLocale::english()},
                                           FormatCase{"French", NumberLocale::french()},
                                           FormatCase{"German", {",", "."}},
                                           FormatCase{"Arabic", {"\u066B", "\u066C"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace bremora
