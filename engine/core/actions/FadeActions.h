/*
 * Declares one fade action, with fade-in and fade-out as factories that only fix its end at 255 or
 * 0; both start from the node's current opacity, not from the opposite extreme.
 */
#pragma once
// Opacity over time (0 transparent … 255 opaque).

#include <cstdint>

#include "engine/core/actions/Action.h"

namespace qv {

class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float duration, uint8_t opacity) : IntervalAction(duration), m_end(opacity) {}
    uint8_t m_end, m_start = 255;
};

struct FadeIn {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 255); }
};
struct FadeOut {
    static FadeTo* create(float duration) { return FadeTo::create(duration, 0); }
};

}  // namespace qv
