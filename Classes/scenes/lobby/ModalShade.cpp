#include "scenes/lobby/ModalShade.h"

#include <new>

#include "engine/core/RefPtr.h"

ModalShade* ModalShade::create(uint8_t opacity, std::function<void()> onTap) {
    auto* shade = new (std::nothrow) ModalShade();
    if (!shade) return nullptr;
    shade->setColor(qv::Color3B::black());
    shade->setOpacity(opacity);
    shade->m_onTap = std::move(onTap);
    shade->setSwallowsTouches(true);
    shade->setTouchEnabled(true);
    shade->autorelease();
    return shade;
}

void ModalShade::onTouchEnded(const qv::Touch&) {
    // The tap may remove the shade with its dialog.
    qv::RefPtr<ModalShade> hold(this);
    std::function<void()> tap = m_onTap;
    if (tap) tap();
}
