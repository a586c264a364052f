// UTF-8 / UTF-16 / wide conversions on any bytes. Decoding then encoding
// must reach a fixed point after one round.
#include <cstdlib>
#include <cstring>
#include <string>

#include "ael/AEString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace AEL;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string once = WideStringtoCharString_UTF8(CharStringtoWideString_UTF8(bytes));
    std::string twice = WideStringtoCharString_UTF8(CharStringtoWideString_UTF8(once));
    if (once != twice) std::abort();

    std::wstring wide(size / sizeof(wchar_t), L'\0');
    if (!wide.empty()) std::memcpy(wide.data(), data, wide.size() * sizeof(wchar_t));
    WideStringtoCharString_UTF8(wide);

    toStringFromFileMemory(data, size);
    std::string marked = std::string("\xFF\xFE", 2) + bytes;
    toStringFromFileMemory(marked.data(), marked.size());
    return 0;
}
