#pragma once
// Entry points of the SDL backend that need no SDL types: the offscreen
// renderer, the PNG codec and the TrueType rasterizer. Install the codec
// and the rasterizer with ImageCodec::install / FontRasterizer::install.

#include <memory>

#include "engine/core/Geometry.h"

namespace qv {

class FontRasterizer;
class ImageCodec;
class Renderer;

// SDL's software renderer drawing into a surface of `size` pixels; its
// pixels are the same from run to run. Needs no display. Null (logged)
// when SDL cannot make it.
std::unique_ptr<Renderer> createOffscreenRenderer(const Size& size);
std::unique_ptr<ImageCodec> createSdlImageCodec();
// Fonts are resolved through the file service; an empty or missing font
// uses the system font ("fonts/NanumGothic.ttf", then the installed Nanum
// Gothic).
std::unique_ptr<FontRasterizer> createSdlFontRasterizer();

}  // namespace qv
