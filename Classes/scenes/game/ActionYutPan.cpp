/*
 * Steps a sprite through the cells of a square sheet by narrowing its texture rectangle as the
 * action progresses.
 */
#include "scenes/game/ActionYutPan.h"

#include <new>

#include "engine/render/Sprite.h"

ActionYutPan* ActionYutPan::create() {
    auto* a = new (std::nothrow) ActionYutPan();
    if (a) a->autorelease();
    return a;
}

void ActionYutPan::startWithTarget(qv::Node* target) {
    qv::IntervalAction::startWithTarget(target);
    auto* sprite = dynamic_cast<qv::Sprite*>(target);
    m_hasSheet = sprite != nullptr;
    // Saved once, because update() overwrites the sprite's rectangle with a single cell.
    if (m_hasSheet) m_sheet = sprite->getTextureRect();
}

int ActionYutPan::frameAt(float t) {
    const int f = static_cast<int>(t * kFrames);
    // t = 1 gives 16, one past the last frame, hence the clamp.
    return f < 0 ? 0 : (f > kFrames - 1 ? kFrames - 1 : f);
}

void ActionYutPan::update(float t) {
    auto* sprite = dynamic_cast<qv::Sprite*>(getTarget());
    if (!sprite || !m_hasSheet) return;
    const int f = frameAt(t);
    const float w = m_sheet.size.width / kColumns;
    const float h = m_sheet.size.height / kColumns;
    // Frame 6 lies in column 2 (6 % 4), row 1 (6 / 4).
    sprite->setTextureRect(qv::Rect(m_sheet.origin.x + (f % kColumns) * w, m_sheet.origin.y + (f / kColumns) * h, w, h));
}
