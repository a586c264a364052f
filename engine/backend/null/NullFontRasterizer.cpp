/*
 * Derives a text's image sizes from its character count, line count and style alone, so layout can
 * run without any font.
 */
#include "engine/backend/null/NullFontRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"

namespace qv {

bool NullFontRasterizer::render(const std::string& text, const TextStyle& style, Image& fill, Image& outline) {
    int lines = 1, longest = 0, current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines, longest = std::max(longest, current), current = 0;
        } else if ((c & 0xC0) != 0x80) {
            // UTF-8 continuation bytes (10xxxxxx) are skipped, so a three-byte character counts
            // once.
            ++current;
        }
    }
    longest = std::max(longest, current);
    // "Seat" at size 28 without outline: 4 × 28 × 0.6 = 67.2, rounded up to 68 wide, and 35 high.
    int w = text.empty() ? 0 : static_cast<int>(std::ceil(longest * style.fontSize * 0.6f)) + 2 * style.outline;
    int h = text.empty() ? 0 : static_cast<int>(std::ceil(lines * style.fontSize * 1.25f)) + 2 * style.outline;
    // A fixed dimension replaces the measured one, even for empty text.
    if (style.dimensions.width > 0) w = static_cast<int>(style.dimensions.width);
    if (style.dimensions.height > 0) h = static_cast<int>(style.dimensions.height);
    fill.setSizeOnly(w, h);
    outline.setSizeOnly(style.outline > 0 ? w : 0, style.outline > 0 ? h : 0);
    return true;
}

}  // namespace qv
