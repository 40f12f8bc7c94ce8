// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The values as a spreadsheet and a word processor take them from the
// clipboard: tab-separated lines ending in CR LF, an HTML table, numbers
// with a decimal comma.

#include "ValuesTable.h"

#include <gtest/gtest.h>

namespace bremora {
namespace {

// One row: a name shown on failure, the number, and its expected text.
struct DecimalCase {
    const char* name;
    double value;
    const char* text;
};

// Values are rounded to two decimals and trailing zeros are dropped, so 6.999 becomes "7". The
// separator is a comma and there is no thousands grouping. A negative value that rounds to zero
// prints as "0", not "-0".
TEST(DecimalComma, WritesFrenchNumbers) {
    const DecimalCase cases[] = {
        {"whole", 42, "42"},
        {"one decimal", 5.9, "5,9"},
        {"two decimals", 42.52, "42,52"},
        {"trailing zero dropped", 10.30, "10,3"},
        {"rounded to two", 0.306, "0,31"},
        {"rounds up to whole", 6.999, "7"},
        {"zero", 0, "0"},
        {"negative", -0.5, "-0,5"},
        {"negative rounding to zero", -0.001, "0"},
        {"large", 1234.5, "1234,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalComma(c.value), c.text) << c.name;
}

// Headers, rows, and the noun that copiedSentence counts. The empty third cell of the first row
// still leaves its tab.
const ValuesTable sample{
    {"Jour", "Quantité", "Injection"}, {{"0", "0,9", ""}, {"1", "5,9", "injection 1"}}, "jour"};

// Every line ends in CR LF, the last one included.
TEST(ValuesTable, TabSeparatedLinesEndInCrLf) {
    EXPECT_EQ(sample.tabSeparated(), "Jour\tQuantité\tInjection\r\n"
                                     "0\t0,9\t\r\n"
                                     "1\t5,9\tinjection 1\r\n");
}

// Each tab, CR or LF inside a cell becomes one space, so "c\r\nd" becomes "c  d" with two spaces.
// No cell can add a column or a line.
TEST(ValuesTable, ACellCannotSplitTheTable) {
    const ValuesTable table{{"a\tb", "c\r\nd"}, {{"x\ny", "z"}}, "ligne"};
    EXPECT_EQ(table.tabSeparated(), "a b\tc  d\r\nx y\tz\r\n");
}

// The headers go in thead as th cells and the rows in tbody as td cells. <, & and " are escaped,
// while non-ASCII text stays as it is under the utf-8 meta tag.
TEST(ValuesTable, HtmlHasHeaderCellsAndEscapedText) {
    const ValuesTable table{{"Sérum", "A<B"}, {{"x & y", "\"q\""}}, "manipulation"};
    EXPECT_EQ(table.html(), "<meta charset=\"utf-8\">\n<table>\n<thead>\n"
                            "<tr><th>Sérum</th><th>A&lt;B</th></tr>\n"
                            "</thead>\n<tbody>\n"
                            "<tr><td>x &amp; y</td><td>&quot;q&quot;</td></tr>\n"
                            "</tbody>\n</table>\n");
}

// The noun takes an s only above one row, so 0 and 1 stay singular, as French counts them.
TEST(ValuesTable, CopiedSentenceCountsInFrench) {
    struct Case {
        int rows;
        const char* noun;
        const char* sentence;
    };
    const Case cases[] = {
        {0, "jour", "Valeurs copiées : 0 jour"},
        {1, "jour", "Valeurs copiées : 1 jour"},
        {39, "jour", "Valeurs copiées : 39 jours"},
        {2, "manipulation", "Valeurs copiées : 2 manipulations"},
    };
    for (const auto& c : cases) {
        // Builds a table of c.rows rows, each holding a single "0" cell.
        ValuesTable table{{"Jour"}, std::vector<std::vector<std::string>>(c.rows, {"0"}), c.noun};
        EXPECT_EQ(table.copiedSentence(), c.sentence) << c.rows << " " << c.noun;
    }
}

} // namespace
} // namespace bremora
