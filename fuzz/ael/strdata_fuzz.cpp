// String-tree reading on any bytes, then writing what was read.
#include <string>

#include "ael/StrData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    AEL::StrDataPtr root = AEL::StrData::FromString(text);
    std::string written = root->toString();
    AEL::StrData::FromString(written);
    return 0;
}
