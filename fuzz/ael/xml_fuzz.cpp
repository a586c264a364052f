// The XML reader on any bytes; an accepted text must survive a write and a
// second read unchanged.
#include <cstdlib>

#include "ael/AEXml.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace AEL;
    AEXmlPtr root = AEXml::loadXmlFromString(reinterpret_cast<const char*>(data), size);
    if (!root) return 0;
    AEXmlPtr again = AEXml::loadXmlFromString(toString(root));
    if (!again || !AEXml::isEqualTree(root.get(), again.get())) std::abort();
    return 0;
}
