#include "scenes/game/PlayerTagYut.h"

#include <new>

#include "uikit/NodeCreator.h"

PlayerTagYut* PlayerTagYut::create() {
    auto* node = new (std::nothrow) PlayerTagYut();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool PlayerTagYut::init() { return true; }

int g_tempCreatorPlayerTagYut = registerNodeClass<PlayerTagYut>("PlayerTagYut");
void PlayerTagYut::setUpside(bool up) { m_upside = up; }
void PlayerTagYut::setType(int type) { m_type = type; }
void PlayerTagYut::setCount(int count, int) { m_prevCount = count; }
