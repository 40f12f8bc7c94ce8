// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the caption conversions. Whatever a caption holds, the
// readers give a number or one of the program's own errors (a text that is not
// a number, or one too large): never a crash, a hang, another exception or
// undefined behaviour. A number they give is finite, and a whole number written
// back with TextFromNumber reads back the same.
//
// The first byte picks the user's number format among real ones; the rest is
// the caption.

#include "Conversions.h"
#include "RuntimeError.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace {

using bremora::ErrorCode;
using bremora::NumberLocale;
using bremora::RuntimeError;

// Decimal and group separators as desktop locales give them.
const NumberLocale kLocales[] = {
    {".", ","},           // English
    {",", "\u202F"},      // French: narrow no-break space
    {",", "\u00A0"},      // French, older systems: no-break space
    {",", "."},           // German
    {".", "\u2019"},      // Swiss German: right single quotation mark
    {"\u066B", "\u066C"}, // Arabic: two-byte separators
    {",", " "},           // a plain blank as the group separator
    {".", ""},            // no grouping at all
};

// The smallest magnitude that 15 significant digits write as 1.79769313486232E+308.
constexpr double kRoundsPastLargest = 1.797693134862315e308;

[[noreturn]] void fail(const char* what, std::string_view text, const std::string& more = {}) {
    std::fprintf(stderr, "%s for the caption [%.*s] %s\n", what, static_cast<int>(text.size()), text.data(),
                 more.c_str());
    std::abort();
}

bool isDefinedError(ErrorCode code) {
    return code == ErrorCode::TypeMismatch || code == ErrorCode::Overflow;
}

// The reading, or the error it raised; anything but a RuntimeError escapes and
// is a finding.
template <class F>
auto attempt(F&& read, std::optional<ErrorCode>& error) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const RuntimeError& e) {
        error = e.code();
        return std::nullopt;
    }
}

// Rounds half to even, as IndexFromText is to.
double roundHalfEven(double v) {
    const double below = std::floor(v);
    const double rest = v - below;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0))
        return below + 1.0;
    return below;
}

void checkWholeRoundTrip(double value, const NumberLocale& locale, std::string_view caption) {
    const std::string text = bremora::TextFromNumber(bremora::Number(value), locale);
    std::optional<ErrorCode> error;
    const auto strict = attempt([&] { return bremora::NumberFromText(text, locale).value(); }, error);
    if (!strict || *strict != value)
        fail("TextFromNumber does not read back strictly", caption, "as [" + text + "]");
    if (bremora::LeadingNumber(text).value() != value)
        fail("TextFromNumber does not read back leniently", caption, "as [" + text + "]");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const NumberLocale& locale = kLocales[data[0] % std::size(kLocales)];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::optional<ErrorCode> strictError;
    const auto strict = attempt([&] { return bremora::NumberFromText(text, locale).value(); }, strictError);
    if (strictError && !isDefinedError(*strictError))
        fail("NumberFromText raised an undefined error", text);
    if (strict && !std::isfinite(*strict))
        fail("NumberFromText gave a number that is not finite", text);

    // The lenient reading never fails.
    std::optional<ErrorCode> leadingError;
    const auto leading = attempt([&] { return bremora::LeadingNumber(text).value(); }, leadingError);
    if (!leading)
        fail("LeadingNumber raised an error", text);
    if (!std::isfinite(*leading))
        fail("LeadingNumber gave a number that is not finite", text);

    // An Index: the strict number rounded, or its error, or an overflow.
    std::optional<ErrorCode> indexError;
    const auto index = attempt([&] { return bremora::IndexFromText(text, locale); }, indexError);
    if (strict) {
        const double rounded = roundHalfEven(*strict);
        const bool fits = rounded >= -32768.0 && rounded <= 32767.0;
        if (fits && (!index || *index != rounded))
            fail("IndexFromText disagrees with the rounded number", text);
        if (!fits && indexError != ErrorCode::Overflow)
            fail("IndexFromText accepted a number outside 16 bits", text);
    } else if (indexError != strictError) {
        fail("IndexFromText failed otherwise than NumberFromText", text);
    }

    // Whole numbers, as the program writes them, read back the same.
    if (strict && *strict == std::trunc(*strict) && std::fabs(*strict) < 1e15)
        checkWholeRoundTrip(*strict, locale, text);
    if (*leading == std::trunc(*leading) && std::fabs(*leading) < 1e15)
        checkWholeRoundTrip(*leading, locale, text);

    // Any finite number can be written, and the text it gives is a number. At
    // the very top of the range, 15 significant digits round up past the
    // largest double, so reading that text back is an overflow.
    if (strict) {
        const std::string written = bremora::TextFromNumber(bremora::Number(*strict), locale);
        std::optional<ErrorCode> error;
        if (!attempt([&] { return bremora::NumberFromText(written, locale).value(); }, error) &&
            !(error == ErrorCode::Overflow && std::fabs(*strict) >= kRoundsPastLargest))
            fail("TextFromNumber wrote a text that is not a number", text, "[" + written + "]");
    }
    return 0;
}
