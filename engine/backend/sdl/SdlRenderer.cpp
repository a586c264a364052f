/*
 * Draws the engine's y-up quads with SDL, whose y runs down, and keeps uploaded textures and a
 * stack of clip rectangles between calls. A frame starts by dropping old clips and clearing; each
 * quad then finds or uploads its texture and goes out either as a plain copy or as two triangles.
 * Ending the frame presents it in a window, or just flushes it to the offscreen surface. Reading
 * pixels back serves both targets and returns packed RGBA.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace qv {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, Size view)
    : m_renderer(renderer), m_surface(surface), m_view(view), m_present(surface == nullptr) {
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

// The order matters: destroying the renderer also frees its textures, so they go first, and a
// software renderer draws into the surface, so the surface goes last.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, u] : m_textures) SDL_DestroyTexture(u.texture);
    SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

void SdlRenderer::beginFrame(const Color4B& c) {
    // A push left without its pop in the previous frame must not clip this one.
    m_clips.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::endFrame() {
    if (m_present)
        SDL_RenderPresent(m_renderer);
    else
        SDL_RenderFlush(m_renderer);
}

// Returns the cached texture while its version matches the source. A changed version destroys the
// old copy and builds a new one, as the size may differ too. Null means no pixels or a failed
// creation; neither is cached, so the next draw tries again.
SDL_Texture* SdlRenderer::upload(const Texture& t) {
    auto it = m_textures.find(t.id());
    if (it != m_textures.end() && it->second.version == t.version()) return it->second.texture;
    if (it != m_textures.end()) {
        SDL_DestroyTexture(it->second.texture);
        m_textures.erase(it);
    }
    const Image& img = t.image();
    if (!img.hasPixels()) return nullptr;
    SDL_Texture* tex =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.width(), img.height());
    if (!tex) {
        QV_LOGW("texture upload failed (%dx%d): %s", img.width(), img.height(), SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, img.pixels().data(), img.width() * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    m_textures[t.id()] = {tex, t.version()};
    return tex;
}

void SdlRenderer::forgetTexture(const Texture* t) {
    auto it = m_textures.find(t->id());
    if (it == m_textures.end()) return;
    SDL_DestroyTexture(it->second.texture);
    m_textures.erase(it);
}

void SdlRenderer::drawQuad(const Texture* texture, const Quad& q) {
    // Nothing can show through an empty clip, so even the upload is skipped.
    if (!m_clips.empty() && (m_clips.back().size.width <= 0 || m_clips.back().size.height <= 0)) return;
    SDL_Texture* tex = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (texture) {
        tex = upload(*texture);
        if (!tex) return;
        const Size ts = texture->size();  // points, like the texture rectangle
        float w = ts.width, h = ts.height;
        // Texture coordinates are fractions of the size in points: in a texture 200 points wide, a
        // rectangle from x 50 to 100 gives u 0.25 to 0.5.
        u0 = q.texRect.minX() / w, u1 = q.texRect.maxX() / w;
        v0 = q.texRect.minY() / h, v1 = q.texRect.maxY() / h;
    }
    SDL_Color col{q.color.r, q.color.g, q.color.b, q.color.a};
    // A false result means nothing was drawn yet, so the geometry below takes over.
    if (tex && drawUpright(tex, *texture, q, q.color)) return;
    const float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};  // bl, br, tr, tl
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // World y counts up from the bottom and SDL's down from the top: in a view 960 high, y 100
        // becomes 860. The uv table gives the bottom corners v1 for the same reason.
        v[i].position = {q.corners[i].x, m_view.height - q.corners[i].y};
        v[i].color = col;
        v[i].tex_coord = {uv[i][0], uv[i][1]};
    }
    // Two triangles sharing the diagonal from bottom left to top right.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, tex, v, 4, kIndices, 6);
}

// SDL 2.26's software renderer maps textures onto large triangles
// inexactly (rows shear along the triangles' shared edge), and on a small
// source stretched over a large triangle (a nine-slice middle filling a
// dialog) it reads outside the texture and can crash. A large, upright,
// unflipped quad over whole texture pixels is therefore drawn as a plain
// (scaled) copy. Smaller quads keep the geometry path, whose sampling the
// golden pictures hold. False when the quad is not of that kind.
bool SdlRenderer::drawUpright(SDL_Texture* tex, const Texture& texture, const Quad& q, const Color4B& col) {
    const Vec2* c = q.corners;  // bl, br, tr, tl
    // Exact comparison is intended: even a slightly rotated or skewed quad must go to the geometry
    // path, since a copy can only fill an upright rectangle.
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[3].x || c[1].x != c[2].x) return false;
    // Mirrored quads, and those with no width or height, are refused here.
    if (c[1].x <= c[0].x || c[3].y <= c[0].y) return false;
    constexpr float kLargeQuad = 512;  // pixels on the longer side
    if (std::max(c[1].x - c[0].x, c[3].y - c[0].y) < kLargeQuad) return false;
    const Image& img = texture.image();
    const Size ts = texture.size();
    // Image pixels per point. An image 400 pixels wide shown as 200 points gives kx 2, so a
    // rectangle starting at point 10.5 starts at pixel 21 and still counts as whole.
    const float kx = static_cast<float>(img.width()) / ts.width, ky = static_cast<float>(img.height()) / ts.height;
    const float sx = q.texRect.minX() * kx, sy = q.texRect.minY() * ky;
    const float sw = q.texRect.size.width * kx, sh = q.texRect.size.height * ky;
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    if (!whole(sx) || !whole(sy) || !whole(sw) || !whole(sh) || sw <= 0 || sh <= 0) return false;
    SDL_Rect src{static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy)),
                 static_cast<int>(std::lround(sw)), static_cast<int>(std::lround(sh))};
    // SDL places a copy by its top left corner, so y comes from the quad's top edge: a top at 900
    // in a view 960 high lands on row 60.
    SDL_FRect dst{c[0].x, m_view.height - c[3].y, c[1].x - c[0].x, c[3].y - c[0].y};
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_RenderCopyF(m_renderer, tex, &src, &dst);
    // Geometry draws multiply by the texture's own modulation too.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return true;
}

void SdlRenderer::pushClip(const Rect& world) {
    // Each entry is already cut by its parent, so an inner clip can't reach outside an outer one
    // and the top entry alone is enough to apply.
    m_clips.push_back(m_clips.empty() ? world : m_clips.back().intersection(world));
    applyClip();
}

void SdlRenderer::popClip() {
    // A pop without a push is tolerated and leaves clipping off.
    if (!m_clips.empty()) m_clips.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const Rect& r = m_clips.back();
    // Pixel edges: a point-aligned rectangle clips exactly at its edges.
    int x0 = static_cast<int>(std::lround(r.minX())), x1 = static_cast<int>(std::lround(r.maxX()));
    // The flip swaps the edges: in a view 960 high, world y 100 to 300 becomes rows 660 to 860.
    // Rounding edges rather than sizes lets neighbouring clips meet without a gap or overlap.
    int y0 = static_cast<int>(std::lround(m_view.height - r.maxY()));
    int y1 = static_cast<int>(std::lround(m_view.height - r.minY()));
    SDL_Rect px{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(m_renderer, &px);
}

bool SdlRenderer::readPixels(Image& out) {
    int w = static_cast<int>(m_view.width), h = static_cast<int>(m_view.height);
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    if (m_surface) {
        // SDL batches draw calls, so they must be flushed before the surface's memory holds the
        // picture. The copy does no conversion: the surface has to hold 4-byte pixels in RGBA
        // order and be at least as large as the view.
        SDL_RenderFlush(m_renderer);
        SDL_LockSurface(m_surface);
        for (int y = 0; y < h; ++y)
            std::memcpy(&px[static_cast<size_t>(y) * w * 4], static_cast<uint8_t*>(m_surface->pixels) + y * m_surface->pitch,
                        static_cast<size_t>(w) * 4);
        SDL_UnlockSurface(m_surface);
    } else if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) {
        return false;
    }
    out.assign(w, h, std::move(px));
    return true;
}

}  // namespace qv
