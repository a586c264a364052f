/*
 * Holds the program-wide rasterizer pointer that labels look up at every refresh.
 */
#include "engine/render/FontRasterizer.h"

namespace qv {

namespace {
FontRasterizer* g_rasterizer = nullptr;
}

FontRasterizer* FontRasterizer::installed() { return g_rasterizer; }
void FontRasterizer::install(FontRasterizer* r) { g_rasterizer = r; }

}  // namespace qv
