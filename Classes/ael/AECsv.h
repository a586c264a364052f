#pragma once
// Comma-separated tables: lines of text cells, addressed by 0-based line
// and column. Commas and line feeds are the only special bytes: there is no
// quoting, trimming or skipping of empty lines, and a carriage return stays
// at the end of its line's last cell.

#include <functional>
#include <string>
#include <vector>

#include "AERef.h"
#include "intrusive_ptr.h"

namespace AEL {

class AECsvLine : public AEObject {
public:
    std::vector<std::string> cells;  // never empty in a loaded table
};

using AECsvLinePtr = intrusive_ptr<AECsvLine>;

class AECsv : public AEObject {
public:
    // Replaces the contents with the lines of text (up to its first NUL).
    // Always leaves at least one line of at least one cell.
    void load(const char* text);
    void load(const std::string& text) { load(text.c_str()); }

    // Null when index is out of range.
    AECsvLinePtr getLine(int index) const;
    // The cell, or a shared empty string when either index is out of range.
    const std::string& getItem(int line, int col) const;
    // fn(line) for each line from start on; nothing when start is out of range.
    void foreachLines(const std::function<void(const AECsvLinePtr&)>& fn, int start = 0) const;

    int lineCount() const { return static_cast<int>(lines.size()); }

    std::vector<AECsvLinePtr> lines;
};

using AECsvPtr = intrusive_ptr<AECsv>;

}  // namespace AEL
