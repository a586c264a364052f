// CSV loading on any bytes: one line per line feed before the first NUL,
// plus one.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "ael/AECsv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text.resize(std::min(text.size(), text.find('\0')));
    AEL::AECsv csv;
    csv.load(text);
    if (csv.lineCount() != int(std::count(text.begin(), text.end(), '\n')) + 1) std::abort();
    csv.getItem(csv.lineCount() - 1, 0);
    return 0;
}
