/*
 * Owns the layout of the seat tags, forwards selection, messages and ranks to them, and animates
 * them into turn order. Tag i is bound to seat i for good; shuffle() changes where a tag stands,
 * not which seat it shows. Tags absent from the layout are null and are passed over.
 */
#include "scenes/game/PlayerTagControl.h"

#include <new>
#include <string>

#include "Game/Game.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/MoveActions.h"
#include "engine/core/actions/Sequence.h"
#include "scenes/game/PlayerTag.h"
#include "system/GameManager.h"
#include "system/base/BaseSystem.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"

PlayerTagControl* PlayerTagControl::create() {
    auto* node = new (std::nothrow) PlayerTagControl();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool PlayerTagControl::init() {
    loadFromFile(this, "ui/yut/playertagcontrol.xml");
    for (int i = 0; i < kTags; ++i) {
        m_tags[i] = dynamic_cast<PlayerTag*>(NodeUtil::FindChild(this, std::to_string(i)));
        if (!m_tags[i]) continue;
        // Binding comes before the selection, because it gives the background the name that
        // setSelect looks up to tint it.
        m_tags[i]->setPlayerIDX(i);
        m_tags[i]->setSelect(false);
    }
    return true;
}

void PlayerTagControl::selectPlayer(int index) {
    for (int i = 0; i < kTags; ++i) {
        // An index that matches no tag, such as -1, deselects them all.
        if (m_tags[i]) m_tags[i]->setSelect(i == index);
    }
}

void PlayerTagControl::selectAll() {
    for (PlayerTag* tag : m_tags) {
        if (tag) tag->setSelect(true);
    }
}

void PlayerTagControl::setTagMessage(int index, const std::string& text) {
    if (PlayerTag* tag = getTag(index)) tag->setMessage(text);
}

void PlayerTagControl::setTagRank(int index, int rank) {
    if (PlayerTag* tag = getTag(index)) tag->setRank(rank);
}

void PlayerTagControl::shuffle() {
    static const qv::Vec2 kPlaces[kTags] = {{-150, 344}, {170, 344}, {-150, -356}, {170, -356}};
    Game* game = AEL::BaseSystem<GameManager>::inst().getCurGame();
    if (!game) return;
    const int n = game->getPlayerCount();
    for (int i = 0; i < n && i < kTags; ++i) {
        if (!m_tags[i]) continue;
        int o = game->getPlayerTurnOrder(i);
        // An order outside the table falls back to the seat number, which keeps the kPlaces lookup
        // in range.
        if (o < 0 || o >= kTags) o = i;
        m_tags[i]->stopAllActions();
        // Tags gather at the origin one by one, wait for each other, then leave in turn order.
        // With four players each tag has finished its gathering wait at 0.7 + 0.8 = 1.5 s,
        // whatever its seat; order 0 leaves at 2.0 s and order 3 at 2.6 s, arriving at 2.8 s.
        m_tags[i]->runAction(qv::Sequence::create({
            qv::DelayTime::create(0.5f + 0.2f * i),
            qv::MoveTo::create(0.2f, qv::Vec2(0, 0)),
            qv::DelayTime::create(0.2f * (n - i)),
            qv::DelayTime::create(0.5f + 0.2f * o),
            qv::MoveTo::create(0.2f, kPlaces[o]),
        }));
    }
}

int g_tempCreatorPlayerTagControl = registerNodeClass<PlayerTagControl>("PlayerTagControl");
