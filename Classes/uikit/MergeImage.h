#pragma once
// Composes one 32-bit RGBA image into an atlas canvas, repeating its border
// pixels `outline` pixels outward on every side (corners included) so that
// filtering at a sub-image's edge never picks up a neighbour's pixels.
//
// The source (srcW x srcH) lands with its top-left at (x, y) of the target
// (dstW x dstH). Columns past the target's right edge are cut off, and then
// nothing is extended to the right; rows outside the target are skipped.
// `unusedA` and `unusedB` are not read.

#include <cstdint>

void mergeImage(const uint32_t* src, uint32_t* dst, int unusedA, int unusedB, int srcW, int srcH, int x, int y,
                int dstW, int dstH, int outline);
