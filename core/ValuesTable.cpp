// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValuesTable.h"

#include <cmath>
#include <cstdio>

namespace bremora {

namespace {

// Each of the three characters is replaced by one blank, so the cell keeps its length.
std::string plainCell(const std::string& cell) {
    std::string out = cell;
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return out;
}

// Works one character at a time, so an ampersand already in the text is escaped again: "a&lt;b"
// becomes "a&amp;lt;b".
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// No tab follows the last cell, and CR LF ends every line, the last included; an empty row still
// gives a bare line.
void addLine(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += '\t';
        out += plainCell(cells[i]);
    }
    out += "\r\n";
}

void addRow(std::string& out, const std::vector<std::string>& cells, const char* tag) {
    out += "<tr>";
    for (const std::string& cell : cells)
        out += std::string("<") + tag + ">" + escaped(cell) + "</" + tag + ">";
    out += "</tr>\n";
}

} // namespace

std::string ValuesTable::tabSeparated() const {
    std::string out;
    addLine(out, header);
    for (const auto& row : rows)
        addLine(out, row);
    return out;
}

std::string ValuesTable::html() const {
    // The charset comes before the table so that it applies to every cell.
    std::string out = "<meta charset=\"utf-8\">\n<table>\n<thead>\n";
    addRow(out, header, "th");
    out += "</thead>\n<tbody>\n";
    for (const auto& row : rows)
        addRow(out, row, "td");
    out += "</tbody>\n</table>\n";
    return out;
}

std::string ValuesTable::copiedSentence() const {
    const std::size_t count = rows.size();
    // French counts 0 and 1 in the singular.
    return "Valeurs copiées : " + std::to_string(count) + " " + rowNoun + (count > 1 ? "s" : "");
}

// snprintf rounds to `decimals` places, then the zeros and point are trimmed: 5.9 gives "5.90",
// then "5.9", then "5,9"; 42 gives "42.00", then "42.", then "42".
std::string decimalComma(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (const auto point = text.find('.'); point != std::string::npos) {
        // Trimming only runs when a point was written and stops at the point, so with decimals 0,
        // 100 keeps its zeros.
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
        else
            text[point] = ',';
    }
    // A value that rounds to nothing is 0, never "-0".
    if (text == "-0")
        text = "0";
    return text;
}

} // namespace bremora
