// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Conversions.h"
#include "Number.h"
#include "RuntimeError.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace bremora {
namespace {

// The french flag in each case picks between these two; the French locale reads a comma as the
// decimal point and accepts no-break and narrow no-break spaces as group separators.
const NumberLocale kEnglish = NumberLocale::english();
const NumberLocale kFrench = NumberLocale::french();

// Runs a conversion and tells which run-time error it raised, if any.
template <typename F> std::optional<ErrorCode> errorOf(F&& f) {
    // Only RuntimeError is caught here; any other exception escapes and fails the test, and a call
    // that throws nothing yields nullopt.
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.code();
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------
// NumberFromText

struct ReadCase {
    const char* name;
    const char* text;
    bool french;
    double expected;
};

// Lets GoogleTest print a failing case by its name instead of its raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberFromTextValid : public ::testing::TestWithParam<ReadCase> {};

// EXPECT_DOUBLE_EQ allows a few units in the last place, so these cases check the reading rather
// than the final bit; the text is echoed on failure.
TEST_P(NumberFromTextValid, Reads) {
    const ReadCase& c = GetParam();
    const Number n = NumberFromText(c.text, c.french ? kFrench : kEnglish);
    EXPECT_DOUBLE_EQ(n.value(), c.expected) << "text: [" << c.text << "]";
}

// Blanks allowed around the number are spaces and tabs only, grouping commas must sit between
// digits of the whole part, and results that underflow read as zero however long the exponent.
const ReadCase kValidReads[] = {
    {"EnWhole", "42", false, 42},
    {"EnBlanksAround", " 6 ", false, 6},
    {"EnTabsAround", "\t-7\t ", false, -7},
    {"EnPlusSign", "+5", false, 5},
    {"EnFraction", "3.25", false, 3.25},
    {"EnLeadingPoint", ".5", false, 0.5},
    {"EnSignedLeadingPoint", "-.5", false, -0.5},
    {"EnTrailingPoint", "5.", false, 5},
    {"EnGrouping", "1,234,567.5", false, 1234567.5},
    {"EnExponent", "1e3", false, 1000},
    {"EnUpperExponentSigned", "2.5E-2", false, 0.025},
    {"EnExponentPlus", "-1e+2", false, -100},
    {"EnLeadingZeros", "000123", false, 123},
    {"EnUnderflowIsZero", "1e-400", false, 0},
    {"EnLongFractionUnderflow", "0.0000000000000000000000000000000000000000001e-300", false, 0},
    {"EnZeroWithHugeExponent", "0e999999999999999999999", false, 0},
    {"EnHugeNegativeExponent", "1e-99999999999999999999", false, 0},
    {"EnLargestDouble", "1.7976931348623157e308", false, DBL_MAX},
    {"EnSubnormal", "4.9406564584124654e-324", false, 4.9406564584124654e-324},
    {"FrFraction", "2,5", true, 2.5},
    {"FrBlanksAround", " 6 ", true, 6},
    {"FrNarrowNoBreakGrouping", "1\u202F234\u202F567,25", true, 1234567.25},
    {"FrNoBreakGrouping", "-1\u00A0234,5", true, -1234.5},
    {"FrMixedGrouping", "1\u00A0234\u202F567", true, 1234567},
    {"FrExponent", "1,5e3", true, 1500},
    {"FrExponentBlanks", "  -2,5E-1\t", true, -0.25},
};

// Each case name becomes part of the test name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Conversions, NumberFromTextValid, ::testing::ValuesIn(kValidReads),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReadErrorCase {
    const char* name;
    const char* text;
    bool french;
    ErrorCode expected;
};

void PrintTo(const ReadErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberFromTextInvalid : public ::testing::TestWithParam<ReadErrorCase> {};

TEST_P(NumberFromTextInvalid, Raises) {
    const ReadErrorCase& c = GetParam();
    // The result is discarded; only which error escapes matters, and nullopt, meaning nothing was
    // raised, never equals the expected code.
    EXPECT_EQ(errorOf([&] { NumberFromText(c.text, c.french ? kFrench : kEnglish); }), c.expected)
        << "text: [" << c.text << "]";
}

constexpr ErrorCode kMismatch = ErrorCode::TypeMismatch;

// Malformed text raises TypeMismatch; only text that parses but exceeds the double range raises
// Overflow, including an exponent with more digits than a 64-bit integer holds.
const ReadErrorCase kInvalidReads[] = {
    {"EnEmpty", "", false, kMismatch},
    {"EnBlanksOnly", " \t ", false, kMismatch},
    {"EnLetters", "abc", false, kMismatch},
    {"EnTrailingLetters", "12abc", false, kMismatch},
    {"EnInnerSpace", "1 2", false, kMismatch},
    {"EnDoubleSign", "--1", false, kMismatch},
    {"EnSignOnly", "-", false, kMismatch},
    {"EnPointOnly", ".", false, kMismatch},
    {"EnExponentWithoutDigits", "1e", false, kMismatch},
    {"EnExponentSignWithoutDigits", "1e+", false, kMismatch},
    {"EnExponentWithoutMantissa", "e5", false, kMismatch},
    {"EnFractionalExponent", "1e3.5", false, kMismatch},
    {"EnTwoPoints", "1.2.3", false, kMismatch},
    {"EnGroupInFraction", "1.234,5", false, kMismatch},
    {"EnDoubledGroup", "1,,234", false, kMismatch},
    {"EnLeadingGroup", ",123", false, kMismatch},
    {"EnTrailingGroup", "123,", false, kMismatch},
    {"EnGroupBeforePoint", "1,.5", false, kMismatch},
    {"EnNewlineIsNotBlank", "1\n", false, kMismatch},
    {"EnInfinityWord", "inf", false, kMismatch},
    {"EnNanWord", "nan", false, kMismatch},
    {"EnHex", "0x10", false, kMismatch},
    {"FrEmpty", "", true, kMismatch},
    {"FrLetters", "abc", true, kMismatch},
    {"FrEnglishPoint", "1.5", true, kMismatch},
    {"FrPlainSpaceGrouping", "1 2", true, kMismatch},
    {"FrGroupInFraction", "1,2\u202F3", true, kMismatch},
    {"FrDoubleSign", "--1", true, kMismatch},
    {"FrExponentWithoutDigits", "1e", true, kMismatch},
    {"FrExponentWithoutMantissa", "e5", true, kMismatch},
    {"EnOverflow", "1e400", false, ErrorCode::Overflow},
    {"EnNegativeOverflow", "-1e400", false, ErrorCode::Overflow},
    {"EnJustBeyondLargest", "1.8e308", false, ErrorCode::Overflow},
    {"EnHugeExponent", "1e99999999999999999999999", false, ErrorCode::Overflow},
    {"FrOverflow", "1e400", true, ErrorCode::Overflow},
};

INSTANTIATE_TEST_SUITE_P(Conversions, NumberFromTextInvalid, ::testing::ValuesIn(kInvalidReads),
                         [](const auto& info) { return std::string(info.param.name); });

// The error detail quotes the offending text, so a report shows what could not be read.
TEST(NumberFromText, MismatchNamesTheText) {
    try {
        NumberFromText("abc", kEnglish);
        FAIL() << "no error raised";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.code(), ErrorCode::TypeMismatch);
        EXPECT_NE(e.detail().find("abc"), std::string::npos) << e.detail();
    }
}

TEST(NumberFromText, LongTextIsCutOnACharacterBoundary) {
    // 'é' is two bytes and the leading 'a' puts the cut inside one.
    std::string text = "a";
    for (int i = 0; i < 100; ++i)
        text += "é";
    try {
        NumberFromText(text, kFrench);
        FAIL() << "no error raised";
    } catch (const RuntimeError& e) {
        // A shorter detail proves the text was cut; finding the two é characters followed by the
        // ellipsis proves the cut ended after a whole character.
        EXPECT_LT(e.detail().size(), text.size());
        EXPECT_NE(e.detail().find("éé…"), std::string::npos) << e.detail();
    }
}

// Digit runs far longer than a double's precision: a 1 followed by 400 zeros is 1e400 and
// overflows, a 1 after 400 fractional zeros underflows to exactly zero, and 500 leading zeros
// leave the value 7 intact.
TEST(NumberFromText, VeryLongDigitRuns) {
    EXPECT_EQ(errorOf([] { NumberFromText("1" + std::string(400, '0'), kEnglish); }), ErrorCode::Overflow);
    EXPECT_EQ(NumberFromText("0." + std::string(400, '0') + "1", kEnglish).value(), 0.0);
    EXPECT_DOUBLE_EQ(NumberFromText(std::string(500, '0') + "7", kEnglish).value(), 7.0);
}

// ---------------------------------------------------------------------------
// LeadingNumber

struct LeadingCase {
    const char* name;
    const char* text;
    double expected;
};

void PrintTo(const LeadingCase& c, std::ostream* os) {
    *os << c.name;
}

class LeadingNumberTest : public ::testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, Reads) {
    const LeadingCase& c = GetParam();
    EXPECT_DOUBLE_EQ(LeadingNumber(c.text).value(), c.expected) << "text: [" << c.text << "]";
}

// Unlike NumberFromText, none of these cases raises: LeadingNumber reads the longest numeric
// prefix, ignores the locale so a comma ends the number, treats an exponent without digits as
// absent, gives 0 when no digits start the text, and clamps overflow to plus or minus DBL_MAX.
const LeadingCase kLeadingCases[] = {
    {"Empty", "", 0},
    {"Negative", "-1", -1},
    {"TrailingLetters", "12abc", 12},
    {"CommaIsNotDecimal", "3,5", 3},
    {"BlanksFractionExponent", "  7.25e1x", 72.5},
    {"BareExponentIgnored", "1e", 1},
    {"ExponentSignWithoutDigits", "2e-x", 2},
    {"NegativeExponent", "25E-1", 2.5},
    {"PointOnly", ".", 0},
    {"MinusOnly", "-", 0},
    {"LeadingPoint", ".5", 0.5},
    {"TrailingPoint", "4.", 4},
    {"PlusSign", "+8", 8},
    {"LettersOnly", "abc", 0},
    {"ExponentWithoutMantissa", "e5", 0},
    {"SecondPointStops", "1.2.3", 1.2},
    {"InnerSpaceStops", "1 2", 1},
    {"DoubleSign", "--1", 0},
    {"Huge", "1e400", DBL_MAX},
    {"HugeNegative", "-9e99999999999999999999", -DBL_MAX},
    {"Tiny", "1e-400", 0},
};

INSTANTIATE_TEST_SUITE_P(Conversions, LeadingNumberTest, ::testing::ValuesIn(kLeadingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// TextFromNumber

struct WriteCase {
    const char* name;
    double value;
    bool french;
    const char* expected;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class TextFromNumberTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(TextFromNumberTest, Writes) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(TextFromNumber(c.value, c.french ? kFrench : kEnglish), c.expected);
}

// Output keeps at most 15 significant digits, drops trailing zeros and the sign of negative zero,
// and writes plain notation from 1e-5 up to below 1e15. Anything else becomes a mantissa, E, a
// sign and at least two exponent digits. For example, 999999999999999.9 rounds to 1e15 at 15
// digits and so switches to scientific form.
const WriteCase kWrites[] = {
    {"Zero", 0.0, true, "0"},
    {"NegativeZero", -0.0, true, "0"},
    {"MinusOne", -1.0, true, "-1"},
    {"Year", 1800.0, true, "1800"},
    {"OtherYear", 1830.0, false, "1830"},
    {"LargestPlainWhole", 999999999999999.0, false, "999999999999999"},
    {"FrHalf", 2.5, true, "2,5"},
    {"EnHalf", 2.5, false, "2.5"},
    {"NegativeFraction", -0.125, true, "-0,125"},
    {"Third", 1.0 / 3.0, true, "0,333333333333333"},
    {"TwoThirdsRounded", 2.0 / 3.0, false, "0.666666666666667"},
    {"TenthWithoutNoise", 0.1 + 0.2, false, "0.3"},
    {"SmallestPlain", 1e-5, false, "0.00001"},
    {"FirstScientificSmall", 1.5e-6, true, "1,5E-06"},
    {"EnScientificSmall", 1.5e-6, false, "1.5E-06"},
    {"OneE15", 1e15, false, "1E+15"},
    {"OneE16", 1e16, true, "1E+16"},
    {"BigWholeRounded", 123456789012345678.0, true, "1,23456789012346E+17"},
    {"RoundsUpIntoScientific", 999999999999999.9, false, "1E+15"},
    {"LargeFractionPlain", 12345678901234.5, false, "12345678901234.5"},
    {"ThreeDigitExponent", 1e300, false, "1E+300"},
    {"NegativeScientific", -2.5e-10, true, "-2,5E-10"},
    {"Largest", DBL_MAX, false, "1.79769313486232E+308"},
};

INSTANTIATE_TEST_SUITE_P(Conversions, TextFromNumberTest, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.name); });

// Infinity and NaN have no text form, and both raise Overflow, NaN included.
TEST(TextFromNumber, NonFiniteIsOverflow) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {inf, -inf, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(errorOf([&] { TextFromNumber(v, kFrench); }), ErrorCode::Overflow) << v;
}

// Every caption the program reads was written by TextFromNumber; whole numbers
// must survive the trip exactly, through both readers.
TEST(TextFromNumber, WholeNumbersRoundTrip) {
    // The samples cover both 32-bit ends, every 40009th value across the range (about 107000
    // values) and each value from -2000 to 2000; ASSERT stops at the first failure so that one
    // fault does not flood the output.
    std::vector<std::int64_t> samples = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, INT32_MAX - 1, INT32_MAX};
    for (std::int64_t i = INT32_MIN; i <= INT32_MAX; i += 40'009)
        samples.push_back(i);
    for (std::int64_t i = -2000; i <= 2000; ++i)
        samples.push_back(i);

    for (const NumberLocale& locale : {kEnglish, kFrench}) {
        for (std::int64_t i : samples) {
            const double value = static_cast<double>(i);
            const std::string text = TextFromNumber(value, locale);
            // LeadingNumber must agree even though it takes no locale, because whole numbers are
            // written with no decimal separator or grouping.
            ASSERT_EQ(NumberFromText(text, locale).value(), value) << text;
            ASSERT_EQ(LeadingNumber(text).value(), value) << text;
        }
    }
}

// Written fractions are read back to a number that is written the same way.
TEST(TextFromNumber, FractionsRoundTripThroughText) {
    // These include the smallest subnormal and values written in scientific form; only the text
    // must be stable, not the value, since 15 digits cannot hold every bit of 1/3.
    const double samples[] = {2.5, -0.1, 1.0 / 3.0, 1.5e-6, 1e16, -123456.789, 6.02214076e23, 5e-324};
    for (const NumberLocale& locale : {kEnglish, kFrench}) {
        for (double value : samples) {
            const std::string text = TextFromNumber(value, locale);
            EXPECT_EQ(TextFromNumber(NumberFromText(text, locale), locale), text);
        }
    }
}

// The toolkit switches the C library to the user's locale at start-up; with a
// French LC_NUMERIC the conversions must still follow only the given locale.
TEST(Conversions, IgnoreTheCLibraryLocale) {
    // The current locale is copied into a std::string because a later setlocale call may overwrite
    // the buffer the returned pointer refers to. If neither French name is installed, both calls
    // fail, the locale is left as it was, and the test is skipped.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.utf8"))
        GTEST_SKIP() << "no French C locale installed";

    // A French LC_NUMERIC makes the C library format and parse numbers with a comma; these checks
    // show the conversions take the separator from the NumberLocale argument instead.
    EXPECT_EQ(NumberFromText("2.5", kEnglish).value(), 2.5);
    EXPECT_EQ(errorOf([] { NumberFromText("2.5", kFrench); }), ErrorCode::TypeMismatch);
    EXPECT_EQ(LeadingNumber("7.25").value(), 7.25);
    EXPECT_EQ(TextFromNumber(2.5, kEnglish), "2.5");
    EXPECT_EQ(TextFromNumber(1.5e-6, kEnglish), "1.5E-06");

    std::setlocale(LC_NUMERIC, saved.c_str());
}

// ---------------------------------------------------------------------------
// IndexFromText

struct IndexCase {
    const char* name;
    const char* text;
    bool french;
    std::optional<std::int16_t> expected; // nullopt: Overflow
};

void PrintTo(const IndexCase& c, std::ostream* os) {
    *os << c.name;
}

class IndexFromTextTest : public ::testing::TestWithParam<IndexCase> {};

TEST_P(IndexFromTextTest, Converts) {
    const IndexCase& c = GetParam();
    const NumberLocale& locale = c.french ? kFrench : kEnglish;
    // An empty expected value means the conversion must raise Overflow; otherwise it must return
    // exactly that index.
    if (c.expected) {
        EXPECT_EQ(IndexFromText(c.text, locale), *c.expected);
    } else {
        EXPECT_EQ(errorOf([&] { IndexFromText(c.text, locale); }), ErrorCode::Overflow);
    }
}

// Halves round to even: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0. The int16_t range is checked
// after rounding, so 32767.5 rounds to 32768 and overflows, while -32768.5 rounds to the even
// -32768 and fits.
const IndexCase kIndexCases[] = {
    {"Plain", "38", false, 38},
    {"Negative", "-1", false, -1},
    {"HalfToEvenDown", "2.5", false, 2},
    {"HalfToEvenUp", "3.5", false, 4},
    {"NegativeHalfToZero", "-0.5", false, 0},
    {"NegativeHalfToEven", "-1.5", false, -2},
    {"BelowHalf", "2.49", false, 2},
    {"AboveHalf", "2.51", false, 3},
    {"FrenchHalf", "4,5", true, 4},
    {"Largest", "32767", false, 32767},
    {"JustAboveLargest", "32768", false, std::nullopt},
    {"Smallest", "-32768", false, -32768},
    {"JustBelowSmallest", "-32769", false, std::nullopt},
    {"RoundsDownToLargest", "32767.4", false, 32767},
    {"RoundsUpBeyondLargest", "32767.5", false, std::nullopt},
    {"RoundsToSmallest", "-32768.5", false, -32768},
    {"RoundsBeyondSmallest", "-32768.6", false, std::nullopt},
    {"Huge", "1e10", false, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Conversions, IndexFromTextTest, ::testing::ValuesIn(kIndexCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Text that is not a number raises TypeMismatch from the read itself, and a number beyond the
// double range raises Overflow, the same code an out-of-range index gets.
TEST(IndexFromText, NotANumberIsTypeMismatch) {
    EXPECT_EQ(errorOf([] { IndexFromText("abc", kEnglish); }), ErrorCode::TypeMismatch);
    EXPECT_EQ(errorOf([] { IndexFromText("1e400", kEnglish); }), ErrorCode::Overflow);
}

// ---------------------------------------------------------------------------
// CaptionEquals

TEST(CaptionEquals, ComparesExactly) {
    // The comparison is exact: case, trailing blanks and prefixes all count, and two empty
    // captions are equal.
    EXPECT_TRUE(CaptionEquals("Valider", "Valider"));
    EXPECT_TRUE(CaptionEquals("", ""));
    EXPECT_FALSE(CaptionEquals("valider", "Valider"));
    EXPECT_FALSE(CaptionEquals("Valider ", "Valider"));
    EXPECT_FALSE(CaptionEquals("Valide", "Valider"));
}

// ---------------------------------------------------------------------------
// Number arithmetic

TEST(NumberArithmetic, ChecksResults) {
    // Each operation here raises on a non-finite result. Overflow raises Overflow, any division by
    // zero (0/0 and division by negative zero included) raises DivisionByZero, and an
    // indeterminate result such as infinity minus infinity or infinity times zero raises
    // InvalidCall.
    EXPECT_EQ(errorOf([] { Number(DBL_MAX) * Number(2); }), ErrorCode::Overflow);
    EXPECT_EQ(errorOf([] { Number(DBL_MAX) + Number(DBL_MAX); }), ErrorCode::Overflow);
    EXPECT_EQ(errorOf([] { Number(-DBL_MAX) - Number(DBL_MAX); }), ErrorCode::Overflow);
    EXPECT_EQ(errorOf([] { Number(DBL_MAX) / Number(0.5); }), ErrorCode::Overflow);
    EXPECT_EQ(errorOf([] { Number(1) / Number(0); }), ErrorCode::DivisionByZero);
    EXPECT_EQ(errorOf([] { Number(0) / Number(0); }), ErrorCode::DivisionByZero);
    EXPECT_EQ(errorOf([] { Number(1) / Number(-0.0); }), ErrorCode::DivisionByZero);

    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(errorOf([&] { Number(inf) - Number(inf); }), ErrorCode::InvalidCall);
    EXPECT_EQ(errorOf([&] { Number(inf) * Number(0); }), ErrorCode::InvalidCall);

    // Ordinary results pass through unchanged; 7 / 2 gives 3.5, so division is never integer
    // division.
    EXPECT_EQ((Number(7) + Number(5)).value(), 12);
    EXPECT_EQ((Number(7) - Number(5)).value(), 2);
    EXPECT_EQ((Number(7) * Number(5)).value(), 35);
    EXPECT_EQ((Number(7) / Number(2)).value(), 3.5);
}

// Floor rounds toward negative infinity, so -0.5 gives -1 rather than 0.
TEST(NumberArithmetic, FloorRoundsDown) {
    EXPECT_EQ(Floor(Number(-0.5)).value(), -1);
    EXPECT_EQ(Floor(Number(2.9)).value(), 2);
    EXPECT_EQ(Floor(Number(-3)).value(), -3);
}

// checked turns a raw double into a Number: infinity raises Overflow, NaN raises InvalidCall, and
// a finite value passes through unchanged.
TEST(NumberArithmetic, CheckedRejectsNonFinite) {
    EXPECT_EQ(errorOf([] { checked(std::numeric_limits<double>::infinity()); }), ErrorCode::Overflow);
    EXPECT_EQ(errorOf([] { checked(std::numeric_limits<double>::quiet_NaN()); }), ErrorCode::InvalidCall);
    EXPECT_EQ(checked(4.5).value(), 4.5);
}

// ---------------------------------------------------------------------------
// RuntimeError report

TEST(RuntimeErrorReport, NamesErrorCodeAndPlace) {
    // The French report carries the error's text and its number 13. The procedure name appears
    // only after setWhere sets it, which is why the catch takes the error by non-const reference.
    try {
        NumberFromText("abc", kFrench);
        FAIL() << "no error raised";
    } catch (RuntimeError& e) {
        const std::string before = e.frenchReport();
        EXPECT_NE(before.find("Incompatibilité de type"), std::string::npos) << before;
        EXPECT_NE(before.find("13"), std::string::npos) << before;
        EXPECT_EQ(before.find("Form2.Timer1_Timer"), std::string::npos) << before;

        e.setWhere("Form2.Timer1_Timer");
        const std::string after = e.frenchReport();
        EXPECT_NE(after.find("Form2.Timer1_Timer"), std::string::npos) << after;
    }
}

} // namespace
} // namespace bremora
