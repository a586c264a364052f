#pragma once
// Renderer over an SDL_Renderer (the window's accelerated one or the
// software one of the offscreen surface). Quads go through
// SDL_RenderGeometry with straight-alpha blending; textures are uploaded
// on first use and kept per texture id until the texture is forgotten.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace qv {

class SdlRenderer : public Renderer {
public:
    // Takes ownership of the renderer and (for offscreen) of the surface.
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, Size view);
    ~SdlRenderer() override;

    void beginFrame(const Color4B& clear) override;
    void endFrame() override;
    void drawQuad(const Texture* texture, const Quad& q) override;
    void pushClip(const Rect& world) override;
    void popClip() override;
    Size viewSize() const override { return m_view; }
    bool readPixels(Image& out) override;
    void forgetTexture(const Texture* texture) override;

    SDL_Renderer* sdlRenderer() const { return m_renderer; }

private:
    struct Uploaded {
        SDL_Texture* texture;
        uint64_t version;
    };
    SDL_Texture* upload(const Texture& t);
    bool drawUpright(SDL_Texture* tex, const Texture& texture, const Quad& q, const Color4B& color);
    void applyClip();

    SDL_Renderer* m_renderer;
    SDL_Surface* m_surface;
    Size m_view;
    std::vector<Rect> m_clips;
    std::unordered_map<uint64_t, Uploaded> m_textures;
    bool m_present;
};

}  // namespace qv
