#include "scenes/lobby/ModalShade.h"

#include <new>

#include "engine/core/RefPtr.h"
#include "uikit/NodeUtil.h"

ModalShade* ModalShade::create(uint8_t opacity, std::function<void()> onTap) {
    auto* shade = new (std::nothrow) ModalShade();
    if (!shade) return nullptr;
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
