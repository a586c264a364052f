#include "scenes/lobby/ModalShade.h"

#include <new>

#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "uikit/NodeUtil.h"

ModalShade* ModalShade::create(uint8_t opacity, std::function<void()> onTap) {
    auto* shade = new (std::nothrow) ModalShade();
    if (!shade) return nullptr;
    // The window may show more than the design area (the letterbox bars
    // of a taller or wider screen, where a layout may also draw): reach one
    // design size past every edge so no part of the window stays bright.
    const qv::Size design = qv::Director::inst().getVisibleSize();
    shade->setPosition(qv::Vec2(-design.width, -design.height));
    shade->setContentSize(qv::Size(3 * design.width, 3 * design.height));
    shade->setColor(qv::Color3B::black());
    shade->setOpacity(opacity);
    shade->m_onTap = std::move(onTap);
    shade->m_bornTick = NodeUtil::msCurTick;
    shade->setSwallowsTouches(true);
    shade->setTouchEnabled(true);
    shade->autorelease();
    return shade;
}

bool ModalShade::onTouchBegan(const qv::Touch&) {
    m_tapStarted = NodeUtil::msCurTick != m_bornTick;
    return true;
}

void ModalShade::onTouchEnded(const qv::Touch&) {
    if (!m_tapStarted) return;
    // The tap may remove the shade with its dialog.
    qv::RefPtr<ModalShade> hold(this);
    std::function<void()> tap = m_onTap;
    if (tap) tap();
}
