#include "engine/shell/ShakeBurst.h"

#include <cmath>

namespace qv {

bool ShakeBurst::next(AccelSample& out) {
    if (m_left <= 0) return false;
    --m_left;
    out.x = (m_left % 2 == 0) ? kSwing : -kSwing;
    out.y = 0.1 * out.x;
    out.z = -1.0;
    return true;
}

bool FlickDetector::feed(long long t, float x, float y) {
    (void)y;
    if (!m_have || t - m_originMs > kWindowMs) {
        // Start over from here.
        m_have = true;
        m_originX = m_extremeX = x;
        m_originMs = t;
        m_dir = 0;
        return false;
    }
    if (m_dir == 0) {
        if (std::fabs(x - m_originX) >= kStroke) {
            m_dir = x > m_originX ? 1 : -1;
            m_extremeX = x;
        }
        return false;
    }
    // Follow the stroke to its far end, then wait for the way back.
    if ((x - m_extremeX) * m_dir > 0) m_extremeX = x;
    if ((m_extremeX - x) * m_dir < kStroke) return false;
    m_have = false;
    if (t - m_lastFlickMs < kCooldownMs) return false;
    m_lastFlickMs = t;
    return true;
}

}  // namespace qv
