/*
 * Opens the SDL window with its renderer and turns SDL's events into input queued on the director.
 * Each pump first brings SDL's text input in line with whether a text field has focus, then drains
 * the event queue. The left mouse button becomes a single touch, with a flag remembering whether
 * it is held. On destruction the director lets go of the renderer before the renderer and then the
 * window are destroyed.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/platform/Log.h"

namespace qv {

namespace {

// Keys without an engine code still arrive, as Other, so a listener can react to any key press.
KeyCode mapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        case SDLK_UP: return KeyCode::Up;
        case SDLK_DOWN: return KeyCode::Down;
        case SDLK_MENU: return KeyCode::Menu;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_TAB: return KeyCode::Tab;
        default: return KeyCode::Other;
    }
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, const Size& size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        QV_LOGE("SDL video did not start: %s", SDL_GetError());
        return nullptr;
    }
    // From here on a failed step can simply return: the destructor closes whatever was opened.
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    w->m_size = size;
    w->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.width), static_cast<int>(size.height), 0);
    if (!w->m_window) {
        QV_LOGE("window not opened: %s", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(w->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without flags SDL may pick any driver, including the software one, and frames may then not
    // wait for vsync.
    if (!r) r = SDL_CreateRenderer(w->m_window, -1, 0);
    if (!r) {
        QV_LOGE("renderer not created: %s", SDL_GetError());
        return nullptr;
    }
    w->m_renderer = std::make_unique<SdlRenderer>(r, nullptr, size);
    // SDL may start with text input on, while m_textInput starts false; the two must agree,
    // because pumpEvents only acts on a change.
    SDL_StopTextInput();
    return w;
}

SdlWindow::~SdlWindow() {
    // The director holds a plain pointer, which would dangle once the renderer is gone. Another
    // renderer set in the meantime is left alone.
    if (Director::inst().getRenderer() == m_renderer.get()) Director::inst().setRenderer(nullptr);
    m_renderer.reset();
    if (m_window) SDL_DestroyWindow(m_window);
}

Renderer& SdlWindow::renderer() { return *m_renderer; }

void SdlWindow::setTitle(const std::string& title) { SDL_SetWindowTitle(m_window, title.c_str()); }

bool SdlWindow::pumpEvents() {
    Director& d = Director::inst();
    bool wantText = d.getTextInputTarget() != nullptr;
    // SDL is told only when the focus state changes. It is read once per pump, so a focus change
    // made while handling input takes effect at the next one.
    if (wantText != m_textInput) {
        wantText ? SDL_StartTextInput() : SDL_StopTextInput();
        m_textInput = wantText;
    }
    bool open = true;
    SDL_Event e;
    // Flips to y-up: in a window 960 high, mouse y 100 becomes 860.
    auto point = [&](int x, int y) { return Vec2(static_cast<float>(x), m_size.height - static_cast<float>(y)); };
    using T = InputEvent::Type;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // The flag lets moves through only while the button is held, and drops a release
                // whose press was never seen.
                m_mouseDown = true;
                d.queueInput(InputEvent::touch(T::TouchBegan, 0, point(e.button.x, e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (m_mouseDown) d.queueInput(InputEvent::touch(T::TouchMoved, 0, point(e.motion.x, e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || !m_mouseDown) break;
                m_mouseDown = false;
                d.queueInput(InputEvent::touch(T::TouchEnded, 0, point(e.button.x, e.button.y)));
                break;
            case SDL_KEYDOWN:
                // Held keys send one press, except Backspace, which repeats so that holding it
                // keeps deleting.
                if (!e.key.repeat || e.key.keysym.sym == SDLK_BACKSPACE)
                    d.queueInput(InputEvent::keyEvent(true, mapKey(e.key.keysym.sym)));
                break;
            case SDL_KEYUP: d.queueInput(InputEvent::keyEvent(false, mapKey(e.key.keysym.sym))); break;
            case SDL_TEXTINPUT: d.queueInput(InputEvent::textEvent(e.text.text)); break;
            default: break;
        }
    }
    return open;
}

}  // namespace qv
