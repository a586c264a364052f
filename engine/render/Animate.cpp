/*
 * Maps an interval action's progress to a frame index and passes the sprite a new frame only when
 * that index changes.
 */
#include "engine/render/Animate.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace qv {

Animate* Animate::create(const std::vector<SpriteFrame>& frames, float delayPerFrame) {
    auto* a = new Animate(frames, delayPerFrame);
    a->autorelease();
    return a;
}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    // No index equals -1, so a restarted run sets its first frame again.
    m_shown = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    if (!sprite || m_frames.empty()) return;
    int n = static_cast<int>(m_frames.size());
    // With 4 frames, t = 0.5 gives index 2; t = 1 gives 4, which the clamp brings back to 3.
    int i = std::clamp(static_cast<int>(t * n), 0, n - 1);
    if (i == m_shown) return;
    m_shown = i;
    sprite->setSpriteFrame(m_frames[i]);
}

}  // namespace qv
