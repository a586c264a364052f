#pragma once
// The desktop window: an SDL window with its accelerated renderer (vsync)
// and the mapping of SDL's events to engine input. No SDL types here.
//
//   auto win = SdlWindow::open("Quorvel", {640, 960});
//   Director::inst().setRenderer(&win->renderer());
//   while (win->pumpEvents() && !Director::inst().isEndRequested()) Director::inst().runFrame();
//
// Mouse button 1 is touch 0 (y flipped to the engine's y-up points);
// Escape and the Android back key are KeyCode::Back; typed text goes to
// the focused text field (text input is switched on while one has focus).

#include <memory>
#include <string>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace qv {

class Renderer;
class SdlRenderer;

class SdlWindow {
public:
    // Null (logged) when no window can be opened (no display).
    static std::unique_ptr<SdlWindow> open(const std::string& title, const Size& size);
    ~SdlWindow();

    Renderer& renderer();
    // Queues the pending events on the director; false once the window was
    // asked to close.
    bool pumpEvents();
    void setTitle(const std::string& title);
    SDL_Window* sdlWindow() const { return m_window; }

private:
    SdlWindow() = default;
    SDL_Window* m_window = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
    Size m_size;
    bool m_mouseDown = false;
    bool m_textInput = false;
};

}  // namespace qv
