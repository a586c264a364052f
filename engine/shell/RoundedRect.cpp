/*
 * Paints a rounded box pixel by pixel from its signed distance and stores the result as a texture.
 * For each pixel one distance gives the edge coverage and the border, a second, shifted one gives
 * the shadow, and the two layers are blended into straight alpha. makeRoundedRect() looks up the
 * style's key in the texture cache first and paints only on a miss.
 */
#include "engine/shell/RoundedRect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace qv {

namespace {

// Signed distance from (x, y) to a rounded box centred at the origin with
// half extents (hx, hy) and corner radius r; negative inside.
float roundedBoxDistance(float x, float y, float hx, float hy, float r) {
    // Measured from the centre of the corner circle. With hx 50, hy 20 and r 12, the point (50, 0)
    // gives qx 12 and qy -8, so 12 + 0 - 12 = 0, on the edge.
    float qx = std::fabs(x) - (hx - r), qy = std::fabs(y) - (hy - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

uint8_t mix(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

}  // namespace

namespace {

Image* drawRoundedRect(const RoundedRectStyle& s) {
    int W = s.width + 2 * s.shadow, H = s.height + 2 * s.shadow;
    std::vector<uint8_t> px(static_cast<size_t>(W) * H * 4, 0);
    float hx = s.width / 2.0f, hy = s.height / 2.0f;
    // A larger radius would make hx - r or hy - r negative; a 100 × 40 box caps it at 20.
    float r = std::min({s.radius, hx, hy});
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            float cx = x + 0.5f - W / 2.0f, cy = y + 0.5f - H / 2.0f;
            float d = roundedBoxDistance(cx, cy, hx, hy, r);
            // Half covered where the edge runs through the pixel's centre, full from half a pixel
            // inside.
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            uint8_t* p = &px[(static_cast<size_t>(y) * W + x) * 4];
            // Shadow: the same box a little lower, blurred by distance.
            float shadowA = 0;
            if (s.shadow > 0) {
                float ds = roundedBoxDistance(cx, cy - s.shadow * 0.4f, hx, hy, r);
                shadowA = std::clamp(1.0f - ds / s.shadow, 0.0f, 1.0f);
                shadowA = shadowA * shadowA * 0.35f;
            }
            Color4B c = s.fill;
            if (s.top.a) {
                float t = std::clamp((cy + hy) / (2 * hy), 0.0f, 1.0f);
                c = Color4B{mix(s.top.r, s.fill.r, t), mix(s.top.g, s.fill.g, t), mix(s.top.b, s.fill.b, t),
                            mix(s.top.a, s.fill.a, t)};
            }
            if (s.borderWidth > 0) {
                // With a border of 2, d = -1 gives 0 (all border), -2 gives 0.5 and -3 gives 1
                // (all fill).
                float inner = std::clamp(-d - s.borderWidth + 0.5f, 0.0f, 1.0f);
                c = Color4B{mix(s.border.r, c.r, inner), mix(s.border.g, c.g, inner), mix(s.border.b, c.b, inner),
                            mix(s.border.a, c.a, inner)};
            }
            float a = cover * c.a / 255.0f;
            // Box over shadow: a = 0.5 and shadowA = 0.2 give 0.6, so k is 0.83 and a red of 240
            // is stored as 200.
            float outA = a + shadowA * (1 - a);
            // Leaves the pixel at its zero fill and keeps k from dividing by zero.
            if (outA <= 0) continue;
            // Shadow is black: colour only from the box, weighted by its share.
            float k = a / outA;
            p[0] = static_cast<uint8_t>(std::lround(c.r * k));
            p[1] = static_cast<uint8_t>(std::lround(c.g * k));
            p[2] = static_cast<uint8_t>(std::lround(c.b * k));
            p[3] = static_cast<uint8_t>(std::lround(outA * 255));
        }
    }
    return Image::createWithRGBA(W, H, px.data());
}

std::string cacheKey(const RoundedRectStyle& s) {
    char k[160];
    auto c = [](const Color4B& v) { return (v.r << 24) | (v.g << 16) | (v.b << 8) | v.a; };
    std::snprintf(k, sizeof k, "shell.rrect:%dx%d:%.2f:%08x:%08x:%08x:%.2f:%d", s.width, s.height, s.radius,
                  static_cast<unsigned>(c(s.fill)), static_cast<unsigned>(c(s.border)),
                  static_cast<unsigned>(c(s.top)), s.borderWidth, s.shadow);
    return k;
}

}  // namespace

Texture* makeRoundedRect(const RoundedRectStyle& s) {
    // Dialogs and buttons ask for the same few shapes again and again.
    std::string key = cacheKey(s);
    if (Texture* t = TextureCache::inst().getTextureForKey(key)) return t;
    return TextureCache::inst().addImage(drawRoundedRect(s), key);
}

}  // namespace qv
