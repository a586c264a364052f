#pragma once
// Pixels in memory: 8-bit RGBA rows from the top, straight alpha.
// An image may have a size without pixels (the null backend's text).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace qv {

class Image : public Ref {
public:
    static Image* create();  // empty, autoreleased
    // Copies width × height × 4 bytes; null data gives transparent pixels.
    static Image* createWithRGBA(int width, int height, const uint8_t* data);
    // Decodes a PNG named relative to the resource search paths (or an
    // absolute path). Null (and a log line) when missing or unreadable.
    static Image* createWithFile(const std::string& file);

    void assign(int width, int height, std::vector<uint8_t> rgba);
    void setSizeOnly(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool hasPixels() const { return !m_pixels.empty(); }
    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    std::vector<uint8_t>& pixels() { return m_pixels; }
    uint8_t* pixelAt(int x, int y) { return &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4]; }
    const uint8_t* pixelAt(int x, int y) const { return &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4]; }
    // Writes a PNG through the installed image codec.
    bool savePng(const std::string& path) const;

private:
    int m_width = 0, m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace qv
