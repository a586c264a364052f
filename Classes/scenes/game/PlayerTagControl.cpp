#include "scenes/game/PlayerTagControl.h"

#include <new>

#include "uikit/NodeCreator.h"

PlayerTagControl* PlayerTagControl::create() {
    auto* node = new (std::nothrow) PlayerTagControl();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool PlayerTagControl::init() { return true; }

int g_tempCreatorPlayerTagControl = registerNodeClass<PlayerTagControl>("PlayerTagControl");
void PlayerTagControl::selectPlayer(int) {}
void PlayerTagControl::selectAll() {}
void PlayerTagControl::setTagMessage(int, const std::string&) {}
void PlayerTagControl::setTagRank(int, int) {}
void PlayerTagControl::shuffle() {}
