/*
 * Builds the SDL implementations behind the engine's renderer, codec and rasterizer interfaces, so
 * callers handle no SDL types.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlFontRasterizer.h"
#include "engine/backend/sdl/SdlImageCodec.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/platform/Log.h"

namespace qv {

std::unique_ptr<Renderer> createOffscreenRenderer(const Size& size) {
    // Fractions are cut off: a width of 640.5 gives 640 pixels.
    int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        QV_LOGE("offscreen surface failed: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        QV_LOGE("software renderer failed: %s", SDL_GetError());
        // No SdlRenderer exists yet to take the surface over, so it is freed here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The wrapper gets both handles, as the software renderer draws into this surface.
    return std::make_unique<SdlRenderer>(r, surface, size);
}

std::unique_ptr<ImageCodec> createSdlImageCodec() { return std::make_unique<SdlImageCodec>(); }

std::unique_ptr<FontRasterizer> createSdlFontRasterizer() { return std::make_unique<SdlFontRasterizer>(); }

}  // namespace qv
