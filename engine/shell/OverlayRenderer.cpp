/*
 * Decides in beginFrame() whether a frame is drawn at all; endFrame() adds the overlay, then takes
 * any wanted capture.
 */
#include "engine/shell/OverlayRenderer.h"

#include "engine/core/Node.h"

namespace qv {

void OverlayRenderer::beginFrame(const Color4B& clear) {
    m_drawing = !m_onDemand || m_captureWanted;
    if (m_drawing) m_inner.beginFrame(clear);
}

void OverlayRenderer::endFrame() {
    if (!m_drawing) return;
    if (m_overlay && m_overlay->isVisible())
        m_overlay->visit(*this, AffineTransform::identity(), 255, Color3B::white());
    // Comes after the overlay, so the copy includes it. A request made during a skipped frame
    // stays set for the next one.
    if (m_captureWanted) {
        m_captureWanted = false;
        RefPtr<Image> img(Image::create());
        m_captureFailed = !m_inner.readPixels(*img) || !img->hasPixels();
        m_capture = m_captureFailed ? RefPtr<Image>() : img;
    }
    m_inner.endFrame();
}

RefPtr<Image> OverlayRenderer::takeCapture() {
    RefPtr<Image> out = m_capture;
    m_capture.reset();
    return out;
}

}  // namespace qv
