#include "engine/shell/OverlayRenderer.h"

#include "engine/core/Node.h"

namespace qv {

void OverlayRenderer::endFrame() {
    if (m_overlay && m_overlay->isVisible())
        m_overlay->visit(*this, AffineTransform::identity(), 255, Color3B::white());
    m_inner.endFrame();
}

}  // namespace qv
