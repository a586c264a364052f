/*
 * Builds the two settings the frame loop can run in: one draws to an offscreen surface, the other
 * to a desktop window. Both put a letterbox renderer between the game and the real renderer, and
 * both take input through an event pump that is given the design size. After handling events, the
 * window platform compares the renderer's output size with its view and rebuilds the renderer when
 * they differ. Creation returns null and fills in the error text when the window or renderer
 * cannot be made.
 */
#include "engine/backend/sdl/window/SdlPlatforms.h"

// Index: shared codec/fonts · headless platform · window platform

#include <SDL.h>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/window/SdlEventPump.h"
#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "engine/render/Image.h"
#include "engine/render/FontRasterizer.h"
#include "engine/render/ImageCodec.h"
#include "engine/core/Renderer.h"
#include "engine/shell/LetterboxRenderer.h"

namespace qv {

namespace {

// PNG coding and text for as long as a platform lives.
class SdlServices {
public:
    SdlServices() : m_codec(createSdlImageCodec()), m_fonts(createSdlFontRasterizer()) {
        // The registries get plain pointers while ownership stays in the members here, so this
        // object has to live as long as anyone uses the installed services.
        ImageCodec::install(m_codec.get());
        FontRasterizer::install(m_fonts.get());
    }
    ~SdlServices() {
        // A service is withdrawn only if it is still the installed one. If a second platform has
        // installed its own in the meantime, those stay in place when the first platform goes
        // away.
        if (FontRasterizer::installed() == m_fonts.get()) FontRasterizer::install(nullptr);
        if (ImageCodec::installed() == m_codec.get()) ImageCodec::install(nullptr);
    }

private:
    std::unique_ptr<ImageCodec> m_codec;
    std::unique_ptr<FontRasterizer> m_fonts;
};

class HeadlessPlatform : public ShellPlatform {
public:
    // The box is bound to *m_surface and not to the parameter, which is empty once it has been
    // moved from.
    HeadlessPlatform(std::unique_ptr<Renderer> surface, Size design)
        : m_surface(std::move(surface)), m_box(*m_surface, design), m_pump(nullptr, design) {}
    Renderer& renderer() override { return m_box; }
    // No window sends input, but SDL turns SIGINT and SIGTERM into a quit
    // event, which ends the run as closing a window would.
    void pumpEvents(ShellInput& in, long long nowMs) override { m_pump.pump(in, nowMs); }
    void waitEvents(ShellInput& in, long long nowMs, int timeoutMs) override { m_pump.wait(in, nowMs, timeoutMs); }
    void setTextInput(bool, const Rect&) override {}

private:
    SdlServices m_services;
    // Declared before m_box, which refers to this renderer: members are built in this order and
    // destroyed in reverse, so the box goes first.
    std::unique_ptr<Renderer> m_surface;
    LetterboxRenderer m_box;
    SdlEventPump m_pump;
};

class WindowPlatform : public ShellPlatform {
public:
    WindowPlatform(SDL_Window* window, std::unique_ptr<SdlRenderer> r, Size design)
        : m_window(window), m_sdl(std::move(r)), m_box(*m_sdl, design), m_pump(window, design) {}
    ~WindowPlatform() override {
        // The renderer is dropped while its window still exists. Left to the member destructors,
        // it would go after SDL_DestroyWindow.
        m_sdl.reset();
        SDL_DestroyWindow(m_window);
    }
    Renderer& renderer() override { return m_box; }
    void pumpEvents(ShellInput& in, long long nowMs) override {
        m_pump.pump(in, nowMs);
        // The check follows the pump, so a size change among the events just handled is taken up
        // before this call returns.
        followResize();
    }
    void waitEvents(ShellInput& in, long long nowMs, int timeoutMs) override {
        m_pump.wait(in, nowMs, timeoutMs);
        followResize();
    }
    void setTextInput(bool on, const Rect& area) override { m_pump.setTextInput(on, area); }

private:
    // The renderer's view is fixed at creation; after a resize it is made
    // again for the new size (textures upload again on first use).
    void followResize();

    SDL_Window* m_window;
    std::unique_ptr<SdlRenderer> m_sdl;
    LetterboxRenderer m_box;
    SdlEventPump m_pump;
    SdlServices m_services;
};

// Tries an accelerated renderer synchronised to the display first, then whatever SDL can offer
// without those flags. Returns null if both fail, with the reason left in SDL_GetError().
std::unique_ptr<SdlRenderer> makeWindowRenderer(SDL_Window* window) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, 0);
    if (!r) return nullptr;
    int w = 0, h = 0;
    // The view takes the renderer's output size in pixels, the same measure that followResize()
    // later compares it with.
    SDL_GetRendererOutputSize(r, &w, &h);
    return std::make_unique<SdlRenderer>(r, nullptr, Size(static_cast<float>(w), static_cast<float>(h)));
}

void WindowPlatform::followResize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_sdl->sdlRenderer(), &w, &h);
    Size now(static_cast<float>(w), static_cast<float>(h));
    // An empty output, as a minimised window may report, keeps the old renderer, and so does an
    // unchanged size. Going from 640x960 to 800x1200 passes this test and rebuilds.
    if (w <= 0 || h <= 0 || now == m_sdl->viewSize()) return;
    m_sdl.reset();  // a window has one renderer at a time
    m_sdl = makeWindowRenderer(m_window);
    // Without a renderer the run cannot go on, so a quit event is queued for a later pump. Until
    // it is handled, a software renderer on the window's surface stands in, because m_box needs an
    // object to draw to.
    if (!m_sdl) {
        QV_LOGE("renderer lost after a resize: %s", SDL_GetError());
        SDL_Event quit;
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        m_sdl = std::make_unique<SdlRenderer>(SDL_CreateSoftwareRenderer(SDL_GetWindowSurface(m_window)), nullptr, now);
    }
    // From the reset above until this call m_box still refers to the destroyed renderer, so
    // nothing may draw through it in between.
    m_box.setInner(*m_sdl);
    // The pump keeps its own letterbox for mapping the mouse and fingers; it has to follow the new
    // size or touches would land beside what is drawn.
    m_pump.refreshWindowSize();
}

}  // namespace

std::unique_ptr<ShellPlatform> createHeadlessPlatform(const PlatformSpec& want, std::string& error) {
    SDL_InitSubSystem(SDL_INIT_EVENTS);  // for the quit event of a signal
    std::unique_ptr<Renderer> surface = createOffscreenRenderer(want.size);
    if (!surface) {
        error = std::string("cannot make the offscreen renderer: ") + SDL_GetError();
        return nullptr;
    }
    return std::make_unique<HeadlessPlatform>(std::move(surface), want.design);
}

namespace {

// Decodes the icon with the shared codec; anything that fails leaves the
// window without an icon.
void setWindowIcon(SDL_Window* window, const std::string& path) {
    if (path.empty() || !ImageCodec::installed()) return;
    std::string bytes;
    if (!FileService::inst().readFile(path, bytes)) return;
    Image image;
    if (!ImageCodec::installed()->decode(bytes, image) || !image.hasPixels()) return;
    // The surface borrows the image's pixels instead of copying them, so image has to outlive it,
    // and freeing the surface leaves them alone. A row is width * 4 bytes, 128 for an icon 32
    // pixels wide.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels().data()), image.width(),
                                                           image.height(), 32, image.width() * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

std::unique_ptr<ShellPlatform> createWindowPlatform(const PlatformSpec& want, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // The graphics context the game asks for: 8 bits a channel, a 24-bit
    // depth and an 8-bit stencil buffer, no multisampling.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    SDL_Window* window = SDL_CreateWindow(want.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(want.size.width), static_cast<int>(want.size.height),
                                          SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    setWindowIcon(window, want.iconPath);
    std::unique_ptr<SdlRenderer> r = makeWindowRenderer(window);
    if (!r) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        // No platform owns the window yet, so it is destroyed here, after the error text has been
        // taken from SDL.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 160, 240);
    // From here the platform owns the window and destroys it in its destructor.
    return std::make_unique<WindowPlatform>(window, std::move(r), want.design);
}

}  // namespace qv
