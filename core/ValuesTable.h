// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace bremora {

// A window's values as a table for the pupils' spreadsheet: a header line
// naming the columns, then one row per day or per manipulation. Cells are
// text as they are to be pasted; numbers are written the French way
// (decimalComma), which a spreadsheet in French reads as numbers.
struct ValuesTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    // What one row stands for, singular ("jour", "manipulation"), for the
    // sentence a screen reader hears once the values are copied.
    std::string rowNoun;

    // Tab-separated lines, each ending in CR LF: what LibreOffice Calc, Excel
    // and Google Sheets put on the clipboard themselves, so each of them, and
    // a text editor on any system, pastes one cell per tab and one row per
    // line. A tab, CR or LF inside a cell becomes a blank so that it cannot
    // split the table.
    std::string tabSeparated() const;
    // The same as an HTML table (<th> header cells), for word processors;
    // text is escaped, and a charset is given so that accents survive a paste.
    std::string html() const;
    // "Valeurs copiées : 39 jours", "Valeurs copiées : 1 manipulation".
    std::string copiedSentence() const;
};

// A number with a decimal comma and at most `decimals` decimals, the trailing
// zeros dropped: 5.9 gives "5,9", 42 gives "42", -0.5 gives "-0,5".
std::string decimalComma(double value, int decimals = 2);

} // namespace bremora
