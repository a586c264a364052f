/*
 * Turns encoded image bytes into tightly packed RGBA pixels and writes such pixels back as PNG,
 * both in memory through SDL_image. Decoding loads the source format, converts it to one byte
 * order and copies it row by row into the engine's image. Encoding wraps the image's pixels in a
 * surface and saves it through a small stream whose callbacks append to the caller's string.
 */
#include "engine/backend/sdl/SdlImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "engine/render/Image.h"

namespace qv {

namespace {

// An SDL_RWops that appends what is written to a string.
size_t appendWrite(SDL_RWops* ctx, const void* p, size_t size, size_t num) {
    auto* out = static_cast<std::string*>(ctx->hidden.unknown.data1);
    out->append(static_cast<const char*>(p), size * num);
    // A write callback reports objects, not bytes, so the result is num although size * num bytes
    // were appended.
    return num;
}
Sint64 appendSize(SDL_RWops* ctx) { return static_cast<std::string*>(ctx->hidden.unknown.data1)->size(); }
Sint64 appendSeek(SDL_RWops* ctx, Sint64, int) { return appendSize(ctx); }
int appendClose(SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
}

}  // namespace

SdlImageCodec::SdlImageCodec() { IMG_Init(IMG_INIT_PNG); }

bool SdlImageCodec::decode(const std::string& bytes, Image& out) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    // The 1 hands the stream to SDL_image, which closes it on failure too.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    int w = rgba->w, h = rgba->h;
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one by one because the surface's pitch may exceed w * 4, while px has no
    // padding: 3 pixels take exactly 12 bytes.
    for (int y = 0; y < h; ++y)
        std::memcpy(&px[static_cast<size_t>(y) * w * 4], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<size_t>(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    out.assign(w, h, std::move(px));
    return true;
}

bool SdlImageCodec::encodePng(const Image& image, std::string& out) {
    if (!image.hasPixels()) return false;
    // The surface borrows the image's pixels, so it must be freed before they go away. Saving only
    // reads them, hence the const_cast.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels().data()), image.width(),
                                                        image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_RWops* rw = SDL_AllocRW();
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->write = appendWrite;
    rw->size = appendSize;
    rw->seek = appendSeek;
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = appendClose;
    out.clear();
    int rc = IMG_SavePNG_RW(s, rw, 1);
    SDL_FreeSurface(s);
    return rc == 0 && !out.empty();
}

}  // namespace qv
