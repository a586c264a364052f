#include "scenes/game/ActionYutPan.h"

#include <new>

ActionYutPan* ActionYutPan::create() {
    auto* a = new (std::nothrow) ActionYutPan();
    if (a) a->autorelease();
    return a;
}
void ActionYutPan::startWithTarget(qv::Node* target) { qv::IntervalAction::startWithTarget(target); }
void ActionYutPan::update(float) {}
int ActionYutPan::frameAt(float t) {
    int f = static_cast<int>(t * kFrames);
    return f < 0 ? 0 : (f > kFrames - 1 ? kFrames - 1 : f);
}
