// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Number.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace bremora {

// How the user's locale writes numbers. Texts are UTF-8; a separator may be a
// multi-byte character (the French group separator is a narrow no-break space).
struct NumberLocale {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";

    static NumberLocale english() { return {".", ","}; }
    static NumberLocale french() { return {",", "\u202F"}; }
};

// Conversions between caption text and numbers. Every caption the program reads
// as a number was written by TextFromNumber, so on real inputs none of these fail.

// Strict reading by the locale: blanks around ignored, then an optional sign,
// digits with the locale's grouping, the locale's decimal separator and an
// optional exponent. Anything else, the empty text included, is TypeMismatch;
// a magnitude beyond double is Overflow.
Number NumberFromText(std::string_view text, const NumberLocale& locale);

// Lenient reading of the leading number with "." as decimal point, whatever the
// locale. Never fails: 0 when there is no digit.
Number LeadingNumber(std::string_view text);

// Whole numbers as plain digits with "-" when negative ("0", "-1", "1800");
// fractions with at most 15 significant digits and the locale's separator.
std::string TextFromNumber(Number number, const NumberLocale& locale);

// NumberFromText rounded to the nearest whole number, a half to the even
// neighbour; outside -32768 ... 32767 it is Overflow.
std::int16_t IndexFromText(std::string_view text, const NumberLocale& locale);

// Exact comparison: same characters in the same order, case included, no trimming.
bool CaptionEquals(std::string_view caption, std::string_view fixed);

} // namespace bremora
