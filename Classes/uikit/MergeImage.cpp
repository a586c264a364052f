#include "uikit/MergeImage.h"

#include <algorithm>

void mergeImage(const uint32_t* src, uint32_t* dst, int, int, int srcW, int srcH, int x, int y, int dstW,
                int dstH, int outline) {
    if (!src || !dst || srcW <= 0 || srcH <= 0) return;
    const int cw = std::min(srcW, dstW - x);
    if (cw <= 0) return;
    // Extension past the canvas is cut off anyway; bound the loops by it.
    outline = std::clamp(outline, 0, std::max(dstW, dstH));
    for (int i = -outline; i < srcH + outline; ++i) {
        const int row = y + i;
        if (row < 0 || row >= dstH) continue;
        const int srcRow = i < 0 ? 0 : (i >= srcH ? srcH - 1 : i);
        const uint32_t* s = src + static_cast<long>(srcRow) * srcW;
        uint32_t* d = dst + static_cast<long>(row) * dstW;
        // A negative x leaves the columns left of the canvas out.
        const int from = std::max(0, -x);
        for (int k = from; k < cw; ++k) d[x + k] = s[k];
        for (int j = 0; j < outline; ++j) {
            if (j < x && x - 1 - j < dstW) d[x - 1 - j] = s[0];
            if (x + cw + j < dstW && x + cw + j >= 0) d[x + cw + j] = s[cw - 1];
        }
    }
}
