/*
 * Creates autoreleased waits; the inherited elapsed time alone decides when they end.
 */
#include "engine/core/actions/DelayTime.h"

namespace qv {

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime(duration);
    a->autorelease();
    return a;
}

}  // namespace qv
