/*
 * Turns text into a white fill image and, when asked for, a white outline image of the same size,
 * with the glyph shapes in the alpha channel. Text is split into lines, each line is rendered to a
 * coverage grid by the plain font and by a second font with the outline set, and the grids are
 * pasted onto transparent canvases by alignment. Font paths and opened fonts are cached on the
 * way, failures included.
 */
#include "engine/backend/sdl/SdlFontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"

namespace qv {

namespace {

// Tried in this order; the first one the file service finds is used.
const char* const kSystemFonts[] = {"fonts/NanumGothic.ttf", "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"};

// Gives at least one line: empty text is one empty line, and "a\n" is "a" followed by an empty
// line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// Alpha of a rendered line, as an 8-bit coverage grid.
struct Coverage {
    int w = 0, h = 0;
    std::vector<uint8_t> a;
};

// An empty line or a failed rendering gives a 0 × 0 grid, which pastes nothing; the line still
// takes up its height in render.
Coverage renderLine(TTF_Font* f, const std::string& line) {
    Coverage c;
    if (!f || line.empty()) return c;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return c;
    // Converted so that the bytes lie in the order R, G, B, A and the alpha is at offset 3 of each
    // pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return c;
    c.w = rgba->w, c.h = rgba->h;
    c.a.resize(static_cast<size_t>(c.w) * c.h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < c.h; ++y) {
        // Rows are stepped by pitch, since a surface row may be longer than its pixels.
        const uint8_t* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < c.w; ++x) c.a[static_cast<size_t>(y) * c.w + x] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return c;
}

// White pixels with the coverage as alpha, pasted at (x, y); max-combined.
void paste(std::vector<uint8_t>& px, int W, int H, const Coverage& c, int x, int y) {
    // Pixels off the canvas are skipped, so x and y may be negative. Taking the larger alpha keeps
    // overlapping lines from erasing each other.
    for (int j = 0; j < c.h; ++j) {
        int ty = y + j;
        if (ty < 0 || ty >= H) continue;
        for (int i = 0; i < c.w; ++i) {
            int tx = x + i;
            if (tx < 0 || tx >= W) continue;
            uint8_t* p = &px[(static_cast<size_t>(ty) * W + tx) * 4];
            p[3] = std::max(p[3], c.a[static_cast<size_t>(j) * c.w + i]);
        }
    }
}

std::vector<uint8_t> whiteCanvas(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
    // Only the alpha is cleared; the colour stays white, and paste later writes nothing but alpha.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 0;
    return px;
}

}  // namespace

SdlFontRasterizer::SdlFontRasterizer() {
    // SDL_ttf is started only if it is not running already.
    m_ready = TTF_WasInit() || TTF_Init() == 0;
    if (!m_ready) QV_LOGE("SDL_ttf did not start: %s", SDL_GetError());
}

SdlFontRasterizer::~SdlFontRasterizer() {
    // Fonts that failed to open are in the map as null and are passed over.
    for (auto& [k, f] : m_fonts)
        if (f) TTF_CloseFont(f);
}

std::string SdlFontRasterizer::resolve(const std::string& file) {
    auto it = m_resolved.find(file);
    if (it != m_resolved.end()) return it->second;
    std::string path = file.empty() ? "" : FileService::inst().fullPathForFile(file);
    if (path.empty()) {
        for (const char* f : kSystemFonts) {
            path = FileService::inst().fullPathForFile(f);
            if (!path.empty()) break;
        }
        if (!file.empty()) QV_LOGW("font not found: %s (using the system font)", file.c_str());
    }
    // An empty result is stored too, so each name is looked up, and its warning logged, once per
    // rasterizer.
    m_resolved[file] = path;
    return path;
}

TTF_Font* SdlFontRasterizer::font(const std::string& file, int size, int outline) {
    auto key = std::make_tuple(file, size, outline);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* f = nullptr;
    std::string path = resolve(file);
    if (m_ready && !path.empty()) {
        f = TTF_OpenFont(path.c_str(), size);
        if (f) {
            TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
            // The outline is a setting of the font object itself, so fill and outline need
            // separate objects of the same file and size.
            TTF_SetFontOutline(f, outline);
        } else {
            QV_LOGW("font not opened: %s: %s", path.c_str(), SDL_GetError());
        }
    }
    // A null is kept as well: a font that failed is not tried again.
    m_fonts[key] = f;
    return f;
}

bool SdlFontRasterizer::render(const std::string& text, const TextStyle& style, Image& fill, Image& outline) {
    // Rounded to whole points and kept at 1 or more: 27.5 opens at 28, 0.3 at 1.
    int size = std::max(1, static_cast<int>(std::lround(style.fontSize)));
    int o = std::max(0, style.outline);
    TTF_Font* f = font(style.fontFile, size, 0);
    TTF_Font* fo = o > 0 ? font(style.fontFile, size, o) : nullptr;
    fill.setSizeOnly(0, 0);
    outline.setSizeOnly(0, 0);
    // Without the fill font the call fails with both images empty; without the outline font only
    // the outline layer is left out.
    if (!f) return false;
    std::vector<std::string> lines = splitLines(text);
    std::vector<Coverage> glyphs, edges;
    int textW = 0;
    for (auto& l : lines) {
        glyphs.push_back(renderLine(f, l));
        edges.push_back(fo ? renderLine(fo, l) : Coverage());
        textW = std::max(textW, glyphs.back().w + 2 * o);
    }
    int skip = TTF_FontLineSkip(f);
    // Two lines with a skip of 30 and outline 3 are 66 high; the outline is added once for the
    // block, not per line.
    int textH = text.empty() ? 0 : static_cast<int>(lines.size()) * skip + 2 * o;
    int W = style.dimensions.width > 0 ? static_cast<int>(style.dimensions.width) : textW;
    int H = style.dimensions.height > 0 ? static_cast<int>(style.dimensions.height) : textH;
    // Nothing to draw is a success with empty images, as for empty text without fixed dimensions.
    if (W <= 0 || H <= 0) return true;
    // Text taller than a fixed height gives a negative top when centred or bottom-aligned: height
    // 40 with text 60 centres at -10, and paste cuts off the overhang.
    int top = style.vAlign == TextVAlign::Top ? 0 : style.vAlign == TextVAlign::Center ? (H - textH) / 2 : H - textH;
    std::vector<uint8_t> fillPx = whiteCanvas(W, H), edgePx = fo ? whiteCanvas(W, H) : std::vector<uint8_t>();
    for (size_t i = 0; i < lines.size(); ++i) {
        int lw = glyphs[i].w + 2 * o;
        // Each line is aligned by its own width, outline included.
        int left = style.hAlign == TextHAlign::Left ? 0 : style.hAlign == TextHAlign::Center ? (W - lw) / 2 : W - lw;
        int y = top + static_cast<int>(i) * skip;
        // The outline grid already includes its border, so the fill is shifted by o both ways to
        // sit in the middle of it.
        paste(fillPx, W, H, glyphs[i], left + o, y + o);
        if (fo) paste(edgePx, W, H, edges[i], left, y);
    }
    fill.assign(W, H, std::move(fillPx));
    if (fo) outline.assign(W, H, std::move(edgePx));
    return true;
}

}  // namespace qv
