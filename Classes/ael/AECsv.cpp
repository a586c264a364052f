/*
 * Splits text into lines of cells in a single pass, then serves them by index. Lookups outside the
 * table give null or a shared empty string.
 */
#include "AECsv.h"

#include <cstring>

namespace AEL {

namespace {
const std::string kEmpty;
}

void AECsv::load(const char* text) {
    lines.clear();
    if (!text) text = "";
    AECsvLinePtr line(new AECsvLine());
    const char* cell = text;
    for (const char* p = text;; ++p) {
        char ch = *p;
        // The closing NUL also ends a cell, so the last one is stored: "a,b\n" gives a line of two
        // cells and then a line with one empty cell.
        if (ch != ',' && ch != '\n' && ch != '\0') continue;
        line->cells.emplace_back(cell, size_t(p - cell));
        cell = p + 1;
        if (ch == ',') continue;
        lines.push_back(std::move(line));
        if (ch == '\0') return;
        // The old pointer was moved into the table, so further cells need a new line.
        line = AECsvLinePtr(new AECsvLine());
    }
}

AECsvLinePtr AECsv::getLine(int index) const {
    if (index < 0 || index >= lineCount()) return nullptr;
    return lines[size_t(index)];
}

const std::string& AECsv::getItem(int line, int col) const {
    if (line < 0 || line >= lineCount()) return kEmpty;
    const auto& cells = lines[size_t(line)]->cells;
    if (col < 0 || size_t(col) >= cells.size()) return kEmpty;
    return cells[size_t(col)];
}

void AECsv::foreachLines(const std::function<void(const AECsvLinePtr&)>& fn, int start) const {
    if (!fn || start < 0) return;
    for (size_t i = size_t(start); i < lines.size(); ++i) fn(lines[i]);
}

}  // namespace AEL
