#pragma once
// The platform's message box and text entry on the desktop, drawn by the
// engine as modal overlays over the running scene (see DialogModel for the
// keys and result rules, DialogView for the look). Install it with
// PlatformDialogs::setPresenter at start-up and draw root() over every frame.
//
// Requests made on another thread are moved to the frame thread first;
// results always reach their handlers on the frame thread, through the
// main-thread queue.

#include <functional>
#include <thread>

#include "engine/platform/PlatformDialogs.h"
#include "engine/shell/DialogModel.h"
#include "engine/shell/DialogView.h"
#include "engine/shell/InputRouter.h"

namespace qv {

class DialogPresenter : public PlatformDialogPresenter, public ModalInput {
public:
    explicit DialogPresenter(Size screen = Size(640, 960));

    void showMessageBox(const std::string& title, const std::string& message,
                        std::function<void(int)> onResult) override;
    void showTextEntry(const std::string& title, const std::string& text,
                       std::function<void(int, const std::string&)> onResult) override {
        showLimitedTextEntry(title, text, 0, std::move(onResult));
    }
    void showLimitedTextEntry(const std::string& title, const std::string& text, size_t maxChars,
                              std::function<void(int, const std::string&)> onResult) override;

    bool isModalOpen() const override { return m_model.isOpen(); }
    void modalTouch(InputEvent::Type phase, int id, Vec2 design) override;
    void modalKey(KeyCode code) override;
    void modalText(const std::string& utf8) override;
    void modalComposition(const std::string& utf8) override;

    // Called with true (and the text box) when a text entry opens and with
    // false when it closes, so the window can switch text input.
    void setTextInputHook(std::function<void(bool, const Rect&)> hook) { m_textHook = std::move(hook); }

    // Once a frame, before drawing: brings the view up to date.
    void tick(float dt);

    Node* root() const { return m_view.root(); }
    const DialogModel& model() const { return m_model; }
    DialogView& view() { return m_view; }

private:
    bool onFrameThread() const { return std::this_thread::get_id() == m_frameThread; }
    void afterChange();

    DialogModel m_model;
    DialogView m_view;
    std::thread::id m_frameThread;
    std::function<void(bool, const Rect&)> m_textHook;
    unsigned m_shownRevision = ~0u;
    unsigned m_shownSerial = ~0u;
    bool m_textOn = false;
    int m_pressId = -1, m_pressButton = -1;
};

}  // namespace qv
