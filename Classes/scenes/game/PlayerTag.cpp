#include "scenes/game/PlayerTag.h"

#include <new>

#include "uikit/NodeCreator.h"

PlayerTag* PlayerTag::create() {
    auto* node = new (std::nothrow) PlayerTag();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool PlayerTag::init() { return true; }

int g_tempCreatorPlayerTag = registerNodeClass<PlayerTag>("PlayerTag");
void PlayerTag::setPlayerIDX(int index) { m_playerIndex = index; }
void PlayerTag::setSelect(bool selected) { m_selected = selected; }
void PlayerTag::setMessage(const std::string&) {}
void PlayerTag::setRank(int) {}
void PlayerTag::refresh() {}
void PlayerTag::orientYuts() {}
