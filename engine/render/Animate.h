#pragma once
// Frame animation of a sprite: shows each frame for `delayPerFrame`
// seconds, in order; lasts frames × delay. On a node that is not a sprite,
// or with no frames, it only takes its time.

#include <vector>

#include "engine/core/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace qv {

class Animate : public IntervalAction {
public:
    static Animate* create(const std::vector<SpriteFrame>& frames, float delayPerFrame);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Animate(const std::vector<SpriteFrame>& frames, float delay)
        : IntervalAction(delay * static_cast<float>(frames.size())), m_frames(frames) {}
    std::vector<SpriteFrame> m_frames;
    int m_shown = -1;
};

}  // namespace qv
