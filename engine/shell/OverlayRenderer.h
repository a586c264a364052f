#pragma once
// A renderer that draws one extra node tree over every frame, after the
// running scene and before the frame is finished: how the desktop dialogs
// sit on top of whatever scene runs, across scene changes. Everything else
// passes through to the real renderer.

#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/core/Renderer.h"

namespace qv {

class Node;

class OverlayRenderer : public Renderer {
public:
    explicit OverlayRenderer(Renderer& inner) : m_inner(inner) {}

    // The tree drawn on top (not owned; null: none). Drawn in world space.
    void setOverlay(Node* overlay) { m_overlay = overlay; }

    // Keeps a copy of the next finished frame, taken before it is shown
    // (a window's back buffer is undefined once presented).
    void requestCapture() { m_captureWanted = true; }
    // The copy, once taken; null before. Taking it clears it.
    RefPtr<Image> takeCapture();
    // False when the last capture failed (the renderer keeps no pixels).
    bool captureFailed() const { return m_captureFailed; }

    // With drawing on demand, only frames that are captured reach the
    // inner renderer: a headless run shows nothing else, and software
    // drawing is most of its cost.
    void setDrawOnDemand(bool on) { m_onDemand = on; }

    void beginFrame(const Color4B& clear) override;
    void endFrame() override;
    void drawQuad(const Texture* texture, const Quad& q) override {
        if (m_drawing) m_inner.drawQuad(texture, q);
    }
    void pushClip(const Rect& world) override {
        if (m_drawing) m_inner.pushClip(world);
    }
    void popClip() override {
        if (m_drawing) m_inner.popClip();
    }
    Size viewSize() const override { return m_inner.viewSize(); }
    bool readPixels(Image& out) override { return m_inner.readPixels(out); }
    void forgetTexture(const Texture* texture) override { m_inner.forgetTexture(texture); }

private:
    Renderer& m_inner;
    Node* m_overlay = nullptr;
    bool m_captureWanted = false, m_captureFailed = false;
    bool m_onDemand = false, m_drawing = true;
    RefPtr<Image> m_capture;
};

}  // namespace qv
