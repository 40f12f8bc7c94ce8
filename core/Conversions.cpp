// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Conversions.h"

#include "RuntimeError.h"

#include <fast_float/fast_float.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <system_error>

// Nothing here may go through the process's locale: the toolkit calls
// setlocale at start-up, which would make strtod or printf read and write
// French separators behind our back. Every text is normalised to plain ASCII
// first; fast_float reads it in the "C" notation, and the C library's
// correctly rounded printf writes it under a "C" locale set for this thread
// only. Both work alike in the desktop and the WebAssembly build, whose C++
// library has no floating-point from_chars or to_chars.

namespace bremora {

namespace {

constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
constexpr std::string_view kNoBreakSpace = "\u00A0";

// Exponents are kept far from the int64 limits; anything this large is
// already beyond double range either way.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// Beyond these decimal magnitudes a nonzero number is certainly out of range,
// so the result is decided without asking from_chars.
constexpr std::int64_t kSurelyTooLarge = 400;
constexpr std::int64_t kSurelyTooSmall = -400;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A number split into its parts, digits as written (leading zeros included).
struct Scanned {
    bool negative = false;
    std::string whole;
    std::string fraction;
    std::int64_t exponent = 0; // saturated at +/- kExponentCap
};

enum class Range { InRange, TooLarge };

// The value of a scanned number. A magnitude beyond double reports TooLarge;
// a tiny one is 0 (with its sign).
double valueOf(const Scanned& number, Range& range) {
    range = Range::InRange;
    const double signedZero = number.negative ? -0.0 : 0.0;

    // Decimal exponent of the first significant digit, to tell an overflow
    // from an underflow whatever from_chars reports.
    std::int64_t magnitude = 0;
    if (auto first = number.whole.find_first_not_of('0'); first != std::string::npos) {
        magnitude = static_cast<std::int64_t>(number.whole.size() - first) - 1;
    } else if (auto firstFraction = number.fraction.find_first_not_of('0');
               firstFraction != std::string::npos) {
        magnitude = -static_cast<std::int64_t>(firstFraction) - 1;
    } else {
        return signedZero;
    }
    magnitude += number.exponent;
    if (magnitude > kSurelyTooLarge) {
        range = Range::TooLarge;
        return 0.0;
    }
    if (magnitude < kSurelyTooSmall)
        return signedZero;

    std::string ascii;
    ascii.reserve(number.whole.size() + number.fraction.size() + 24);
    if (number.negative)
        ascii += '-';
    ascii += number.whole.empty() ? std::string("0") : number.whole;
    if (!number.fraction.empty()) {
        ascii += '.';
        ascii += number.fraction;
    }
    if (number.exponent != 0) {
        // |exponent| is bounded here by the magnitude test and the digit count.
        ascii += 'e';
        ascii += std::to_string(number.exponent);
    }

    double value = 0.0;
    const char* begin = ascii.data();
    const char* end = begin + ascii.size();
    auto [ptr, ec] = fast_float::from_chars(begin, end, value, fast_float::chars_format::general);
    if (ec != std::errc() || ptr != end)
        return signedZero; // cannot happen: the text was built from digits only
    // fast_float rounds a value past the largest double to infinity and a
    // tiny one to zero instead of reporting the range.
    if (std::isinf(value)) {
        range = Range::TooLarge;
        return 0.0;
    }
    return value;
}

// Reads exponent digits at text[pos...], saturating; returns the position after them.
std::size_t readExponentDigits(std::string_view text, std::size_t pos, std::int64_t& value) {
    value = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        if (value < kExponentCap)
            value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    return pos;
}

bool startsWithAt(std::string_view text, std::size_t pos, std::string_view piece) {
    return !piece.empty() && text.substr(pos, piece.size()) == piece;
}

// The group separators a locale accepts: French users type either no-break space.
std::size_t groupSeparatorLength(std::string_view text, std::size_t pos, const NumberLocale& locale) {
    if (startsWithAt(text, pos, locale.groupSeparator))
        return locale.groupSeparator.size();
    const bool noBreakFamily =
        locale.groupSeparator == kNarrowNoBreakSpace || locale.groupSeparator == kNoBreakSpace;
    if (noBreakFamily) {
        if (startsWithAt(text, pos, kNarrowNoBreakSpace))
            return kNarrowNoBreakSpace.size();
        if (startsWithAt(text, pos, kNoBreakSpace))
            return kNoBreakSpace.size();
    }
    return 0;
}

// Strict scan of the whole text (already trimmed) by the locale's rules.
bool scanStrict(std::string_view text, const NumberLocale& locale, Scanned& out) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        out.negative = text[pos] == '-';
        ++pos;
    }

    // Whole part: a group separator only between two digits.
    while (pos < text.size()) {
        if (isDigit(text[pos])) {
            out.whole += text[pos++];
            continue;
        }
        if (out.whole.empty() || startsWithAt(text, pos, locale.decimalSeparator))
            break;
        const std::size_t sep = groupSeparatorLength(text, pos, locale);
        if (sep == 0 || pos + sep >= text.size() || !isDigit(text[pos + sep]))
            break;
        pos += sep;
    }

    if (startsWithAt(text, pos, locale.decimalSeparator)) {
        pos += locale.decimalSeparator.size();
        while (pos < text.size() && isDigit(text[pos]))
            out.fraction += text[pos++];
    }
    if (out.whole.empty() && out.fraction.empty())
        return false;

    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        const std::size_t digitsStart = pos;
        pos = readExponentDigits(text, pos, out.exponent);
        if (pos == digitsStart)
            return false;
        if (negativeExponent)
            out.exponent = -out.exponent;
    }
    return pos == text.size();
}

// Names the offending text in an error, cut short so a long caption does not
// swamp the report.
std::string quoted(std::string_view text) {
    constexpr std::size_t kMaxBytes = 40;
    std::string shown(text);
    if (shown.size() > kMaxBytes) {
        std::size_t cut = kMaxBytes;
        // Do not split a UTF-8 character: back up over continuation bytes.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
            --cut;
        shown.resize(cut);
        shown += "…";
    }
    return "« " + shown + " »";
}

// The "C" locale, made once and set for the calling thread only while printf
// writes a number: setlocale by anyone else cannot reach it.
class CNumericScope {
  public:
    CNumericScope() : previous_(uselocale(cLocale())) {}
    ~CNumericScope() { uselocale(previous_); }
    CNumericScope(const CNumericScope&) = delete;
    CNumericScope& operator=(const CNumericScope&) = delete;

  private:
    static locale_t cLocale() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }
    locale_t previous_;
};

// The magnitude in "d.ddddddddddddddde+XX" form, 15 significant digits,
// correctly rounded.
std::string scientific15(double magnitude) {
    char buffer[40];
    int length = 0;
    {
        const CNumericScope cNotation;
        length = std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    }
    // 40 bytes always hold 15 digits and a three-digit exponent
    return std::string(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// Appends the decimal digits of a whole number below 1e15 in magnitude.
void appendWhole(std::string& out, double value) {
    char buffer[32];
    const auto whole = static_cast<std::int64_t>(value);
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, whole);
    (void)ec; // 32 bytes always hold an int64
    out.append(buffer, ptr);
}

} // namespace

Number NumberFromText(std::string_view text, const NumberLocale& locale) {
    Scanned scanned;
    if (!scanStrict(trimBlanks(text), locale, scanned))
        throw RuntimeError(ErrorCode::TypeMismatch, quoted(text));
    Range range;
    const double value = valueOf(scanned, range);
    if (range == Range::TooLarge)
        throw RuntimeError(ErrorCode::Overflow, quoted(text));
    return Number(value);
}

Number LeadingNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;

    Scanned scanned;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        scanned.negative = text[pos] == '-';
        ++pos;
    }
    while (pos < text.size() && isDigit(text[pos]))
        scanned.whole += text[pos++];
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && isDigit(text[pos]))
            scanned.fraction += text[pos++];
    }
    if (scanned.whole.empty() && scanned.fraction.empty())
        return Number(0.0);

    // The 'e' belongs to the number only when digits follow it.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponentPos = pos + 1;
        bool negativeExponent = false;
        if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-')) {
            negativeExponent = text[exponentPos] == '-';
            ++exponentPos;
        }
        std::int64_t exponent = 0;
        if (readExponentDigits(text, exponentPos, exponent) != exponentPos)
            scanned.exponent = negativeExponent ? -exponent : exponent;
    }

    Range range;
    const double value = valueOf(scanned, range);
    if (range == Range::TooLarge) {
        // Saturates rather than fails: this reading must never raise.
        const double largest = std::numeric_limits<double>::max();
        return Number(scanned.negative ? -largest : largest);
    }
    return Number(value);
}

std::string TextFromNumber(Number number, const NumberLocale& locale) {
    const double value = number.value();
    if (!std::isfinite(value))
        throw RuntimeError(ErrorCode::Overflow);

    std::string out;
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        appendWhole(out, value); // -0.0 converts to 0, hence "0"
        return out;
    }

    const std::string scientific = scientific15(std::fabs(value));
    const std::string_view written(scientific);
    const std::size_t ePos = written.find('e');

    std::string digits;
    for (char c : written.substr(0, ePos))
        if (isDigit(c))
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    int exponent = 0;
    std::string_view exponentText = written.substr(ePos + 1);
    if (!exponentText.empty() && exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    if (value < 0)
        out += '-';
    if (exponent >= -5 && exponent <= 14) {
        if (exponent >= 0) {
            const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= wholeDigits) {
                out += digits;
                out.append(wholeDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, wholeDigits);
                out += locale.decimalSeparator;
                out += digits.substr(wholeDigits);
            }
        } else {
            out += '0';
            out += locale.decimalSeparator;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        }
        return out;
    }

    out += digits.front();
    if (digits.size() > 1) {
        out += locale.decimalSeparator;
        out += digits.substr(1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int absExponent = std::abs(exponent);
    if (absExponent < 10)
        out += '0';
    out += std::to_string(absExponent);
    return out;
}

std::int16_t IndexFromText(std::string_view text, const NumberLocale& locale) {
    const double value = NumberFromText(text, locale).value();

    // Round half to even by hand rather than through the floating-point
    // environment's rounding mode.
    const double below = std::floor(value);
    const double rest = value - below; // exact for any double with a fraction
    double rounded = below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;

    if (rounded < -32768.0 || rounded > 32767.0)
        throw RuntimeError(ErrorCode::Overflow, quoted(text));
    return static_cast<std::int16_t>(rounded);
}

bool CaptionEquals(std::string_view caption, std::string_view fixed) {
    return caption == fixed;
}

} // namespace bremora
