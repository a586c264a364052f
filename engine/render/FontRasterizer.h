#pragma once
// Turns text into images, provided by a backend (SDL_ttf; the null
// backend measures without pixels). Both images come back white with the
// glyph coverage in alpha, so that the label tints them: `fill` the glyphs,
// `outline` (when an outline is asked for) the glyphs grown by the outline
// width. They have the same size; the outline extends outline pixels on
// every side of the fill's glyphs.

#include <string>

#include "engine/core/Geometry.h"

namespace qv {

class Image;

enum class TextHAlign { Left = 0, Center = 1, Right = 2 };
enum class TextVAlign { Top = 0, Center = 1, Bottom = 2 };

struct TextStyle {
    std::string fontFile;  // resource name; empty or missing: the system font
    float fontSize = 12;   // pixels
    int outline = 0;       // pixels; 0: none
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    Size dimensions;       // box to place the text in; 0 in a component: fit the text
};

class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    // Lines are separated by "\n". Returns false only when nothing could be
    // measured at all (no font anywhere); then both images are empty.
    virtual bool render(const std::string& text, const TextStyle& style, Image& fill, Image& outline) = 0;

    // The installed rasterizer (not owned); null when none.
    static FontRasterizer* installed();
    static void install(FontRasterizer* r);
};

}  // namespace qv
