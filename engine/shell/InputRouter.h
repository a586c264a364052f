#pragma once
// Sends the window's input to the open dialog or to the scene.
//
// While a dialog is open it is modal: touches that begin, keys that are
// pressed and text that is typed go to it, not to the scene. A touch or a
// key stays with whoever got its start, so a touch that began on the scene
// still ends there, and the release of an Escape that closed a dialog never
// reaches the scene's back-key listeners as a fresh back press.
// Frame thread only; call beforeFrame() once before each frame.

#include <functional>
#include <set>

#include "engine/shell/AppLifecycle.h"
#include "engine/shell/ShakeBurst.h"
#include "engine/shell/ShellInput.h"

namespace qv {

class Director;

// The part of the dialog presenter the router talks to.
class ModalInput {
public:
    virtual ~ModalInput() = default;
    virtual bool isModalOpen() const = 0;
    virtual void modalTouch(InputEvent::Type phase, int id, Vec2 design) = 0;
    virtual void modalKey(KeyCode code) = 0;
    virtual void modalText(const std::string& utf8) = 0;
    virtual void modalComposition(const std::string& utf8) = 0;
};

class InputRouter : public ShellInput {
public:
    InputRouter(Director& director, ModalInput& modal, AppLifecycle& lifecycle)
        : m_director(director), m_modal(modal), m_lifecycle(lifecycle) {}

    void touch(InputEvent::Type phase, int id, Vec2 design) override;
    void key(KeyCode code, bool pressed) override;
    void textInput(const std::string& utf8) override;
    void textEditing(const std::string& utf8) override;
    void acceleration(const Acceleration& a) override;
    void shakeGesture() override;
    void windowMinimized(bool minimized) override { m_lifecycle.windowMinimized(minimized); }
    void focusChanged(bool focused) override { m_lifecycle.focusChanged(focused); }
    void quitRequested() override;
    void screenshotKey() override {
        if (m_screenshotHook) m_screenshotHook();
    }
    void setScreenshotHook(std::function<void()> hook) { m_screenshotHook = std::move(hook); }

    // Feeds the next sample of a running synthetic shake, stamped `now`
    // seconds (one sample a frame, so the samples lie a frame apart).
    void beforeFrame(double nowSeconds);
    bool shaking() const { return m_burst.active(); }

private:
    Director& m_director;
    ModalInput& m_modal;
    AppLifecycle& m_lifecycle;
    ShakeBurst m_burst;
    std::set<int> m_modalTouches;
    std::set<KeyCode> m_modalKeys;
    std::function<void()> m_screenshotHook;
};

}  // namespace qv
