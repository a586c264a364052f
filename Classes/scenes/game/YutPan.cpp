#include "scenes/game/YutPan.h"

#include <new>

#include "uikit/NodeCreator.h"

YutPan* YutPan::create() {
    auto* node = new (std::nothrow) YutPan();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool YutPan::init() { return true; }

int g_tempCreatorYutPan = registerNodeClass<YutPan>("YutPan");
int YutPan::kEventOnResult = EventSystem::GenUniqueID();
void YutPan::setState(int state) { m_state = state; }
void YutPan::doThrow() {}
void YutPan::play(int result) { m_result = result; }
void YutPan::setInside() {}
void YutPan::setOutside() {}
void YutPan::setText(const std::string&) {}
void YutPan::onAcceleration(const qv::Acceleration&) {}
