#pragma once
// Measures text without drawing it: each UTF-8 character is 0.6 × the font
// size wide, each line 1.25 × the font size high, plus the outline on every
// side. Images come back with a size and no pixels.

#include "engine/render/FontRasterizer.h"

namespace qv {

class NullFontRasterizer : public FontRasterizer {
public:
    bool render(const std::string& text, const TextStyle& style, Image& fill, Image& outline) override;
};

}  // namespace qv
