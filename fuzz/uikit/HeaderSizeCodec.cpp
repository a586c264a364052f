#include "HeaderSizeCodec.h"

#include <cstdint>

#include "engine/render/Image.h"

namespace {

// Big-endian 32-bit value at `pos` of a PNG's bytes.
uint32_t be32(const std::string& b, size_t pos) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[pos + i]);
    return v;
}

}  // namespace

bool HeaderSizeCodec::decode(const std::string& bytes, qv::Image& out) {
    // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height.
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return false;
    const uint32_t w = be32(bytes, 16), h = be32(bytes, 20);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) return false;
    out.setSizeOnly(static_cast<int>(w), static_cast<int>(h));
    return true;
}
