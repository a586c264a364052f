/*
 * Computes pictures pixel by pixel into RGBA buffers and hands each buffer to a new texture. The
 * disc and its shine use the same size formula and centre, so one can lie exactly over the other;
 * a change to the margin has to be made in both.
 */
#include "app/demo/DemoArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace qv {

namespace {

// Clamping comes before the cast, which would otherwise wrap: 260 gives 255, not 4.
uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

}  // namespace

Texture* makePaperBackground(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    const float top[3] = {255, 244, 222}, bottom[3] = {238, 196, 140};
    for (int y = 0; y < h; ++y) {
        // Dividing by h - 1 makes the last row exactly the bottom colour; h must be at least 2.
        float t = static_cast<float>(y) / (h - 1);
        for (int x = 0; x < w; ++x) {
            float dx = (x - w / 2.0f) / w, dy = (y - h / 2.0f) / h;
            // Full brightness in the middle; at the top left pixel dx and dy are -0.5, which gives
            // 1 - 0.35 * 0.5 * 2.2 = 0.615.
            float vignette = 1.0f - 0.35f * (dx * dx + dy * dy) * 2.2f;
            // Faint concentric rings around a point above the centre, like
            // ripples on water paper.
            float rx = x - w / 2.0f, ry = y - h * 0.42f;
            // One ring is 2π * 9, about 57 pixels wide, and darkens by at most 5 levels.
            float ring = 0.5f + 0.5f * std::cos(std::sqrt(rx * rx + ry * ry) / 9.0f);
            // A hash of the position instead of a random number, so the same size gives the same
            // picture. The unsigned products may wrap; the result runs from -0.5 to about 0.44.
            float grain = ((x * 73856093u ^ y * 19349663u) % 17) / 17.0f - 0.5f;
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            for (int c = 0; c < 3; ++c) {
                float v = top[c] + (bottom[c] - top[c]) * t;
                v = v * vignette - ring * 5.0f + grain * 3.0f;
                p[c] = byte(v);
            }
            p[3] = 255;
        }
    }
    return Texture::createWithRGBA(w, h, px.data());
}

Texture* makeTokenDisc(int radius) {
    // Leaves 4 pixels on each side for the soft edge and the shadow: radius 92 gives 192.
    int size = radius * 2 + 8;
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 0);
    float c = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c;
            float d = std::sqrt(dx * dx + dy * dy);
            // A one-pixel soft edge: 1 up to half a pixel inside the radius, 0.5 on it, 0 half a
            // pixel outside.
            float cover = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
            // The shadow's centre lies 3 pixels lower; it fades from full at radius - 2 to nothing
            // at radius + 4.
            float shadow = std::clamp((radius + 4.0f - std::sqrt(dx * dx + (dy - 3) * (dy - 3))) / 6.0f, 0.0f, 1.0f);
            if (cover <= 0 && shadow <= 0) continue;
            // Light from the top left: bright highlight, darker lower rim.
            float nx = dx / radius, ny = dy / radius;
            float light = 0.78f + 0.22f * (-nx * 0.5f - ny * 0.7f);
            float rim = std::clamp((d - radius * 0.86f) / (radius * 0.14f), 0.0f, 1.0f);
            float v = 255 * std::clamp(light - rim * 0.22f, 0.0f, 1.0f);
            uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
            // The disc laid over a black shadow of 30 % opacity. As black adds no colour, k scales
            // the grey by the disc's share of the alpha: cover 0.5 and shadow 1 give a = 0.65 and
            // k = 0.77.
            float a = cover + shadow * 0.3f * (1 - cover);
            float k = a > 0 ? cover / a : 0;
            p[0] = p[1] = p[2] = byte(v * k);
            p[3] = byte(a * 255);
        }
    }
    return Texture::createWithRGBA(size, size, px.data());
}

Texture* makeTokenShine(int radius) {
    int size = radius * 2 + 8;
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4, 0);
    float c = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float hx = x + 0.5f - c + radius * 0.35f, hy = y + 0.5f - c + radius * 0.4f;
            // The spot is centred up and left of the middle and drops to 1/e at about 0.26 of the
            // radius, 24 pixels for radius 92.
            float highlight = std::exp(-(hx * hx + hy * hy) / (radius * radius * 0.07f));
            uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
            // White even where alpha is 0, so smoothing between pixels brings in no dark fringe.
            p[0] = p[1] = p[2] = 255;
            p[3] = byte(highlight * 200);
        }
    }
    return Texture::createWithRGBA(size, size, px.data());
}

}  // namespace qv
