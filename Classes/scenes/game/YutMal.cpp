#include "scenes/game/YutMal.h"

#include <new>

#include "uikit/NodeCreator.h"

YutMal* YutMal::create() {
    auto* node = new (std::nothrow) YutMal();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool YutMal::init() { return true; }

int g_tempCreatorYutMal = registerNodeClass<YutMal>("YutMal");
void YutMal::setType(int type) { m_type = type; }
void YutMal::setCount(int, bool) {}
void YutMal::setCount(int count, int special) { m_special = special; setCount(count + special, false); }
void YutMal::stopSlotActions() {}
