/*
 * Shows one seat of the current game and keeps the view in step with it. setPlayerIDX writes what
 * is fixed for the seat, then subscribes to the seat's update event, which runs refresh() for
 * pieces and pending throws, and to the game start event, which runs orientYuts(). Selection,
 * message and rank are pushed in from outside. Seat data is looked up again on each use, so the
 * tag holds an index and no player pointer.
 */
#include "scenes/game/PlayerTag.h"

#include <new>
#include <string>

#include "Game/Game.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/RotateActions.h"
#include "engine/core/actions/ScaleActions.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"
#include "scenes/game/PlayerTagYut.h"
#include "scenes/game/YutMal.h"
#include "system/GameManager.h"
#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/SpriteSlot.h"

namespace {

Game* currentGame() { return AEL::BaseSystem<GameManager>::inst().getCurGame(); }

std::string text(const std::string& key) { return AEL::BaseSystem<StringBag>::inst().get(key); }

// Returns null when there is no game or the index is outside the seats in play, so callers need
// just one test.
GOPlayer* seatOf(int index) {
    Game* game = currentGame();
    if (!game || index < 0 || index >= game->getPlayerCount()) return nullptr;
    return game->getPlayer(index);
}

// Design px the name may take between the character and the pieces.
constexpr float kNameWidth = 136.0f;

// A long name is drawn smaller rather than run into the pieces.
void fitWidth(qv::Node* label, float width) {
    if (!label) return;
    const float w = label->getContentSize().width;
    // A label 170 wide in a width of 136 is scaled to 0.8; one that fits is set back to 1, which
    // undoes an earlier reduction.
    label->setScale(w > width ? width / w : 1.0f);
}

void showTexture(qv::Node* root, const std::string& path, int index) {
    if (auto* slot = dynamic_cast<SpriteSlot*>(NodeUtil::FindChild(root, path))) slot->setTextureIDX(index);
}

}  // namespace

PlayerTag* PlayerTag::create() {
    auto* node = new (std::nothrow) PlayerTag();
    if (node && node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool PlayerTag::init() {
    loadFromFile(this, "ui/yut/playertag.xml");
    for (int t = 0; t < kYutViews; ++t) {
        // A view the layout lacks stays null, and the loops over m_yuts skip it.
        m_yuts[t] = dynamic_cast<PlayerTagYut*>(NodeUtil::FindChild(this, "yut/" + std::to_string(t)));
        if (m_yuts[t]) m_yuts[t]->setType(t);
    }
    m_playerIndex = -1;
    return true;
}

void PlayerTag::setPlayerIDX(int index) {
    m_playerIndex = index;
    // Drops the subscriptions of an earlier binding, so the tag does not keep refreshing on
    // another seat's events.
    m_helper.clear();
    if (GOPlayer* player = seatOf(index)) {
        Game* game = currentGame();
        if (qv::Node* bg = NodeUtil::FindChild(this, "spBG" + std::to_string(index))) {
            // Renamed to the plain name because setSelect looks for "spBG" without a number;
            // before binding, the background is not found there and keeps its colour.
            bg->setName("spBG");
            bg->setVisible(true);
        }
        showTexture(this, "character/spImage", player->getCharacterType());
        // Team games use badge textures 4 and up: seat 2 shows 6 there and 2 otherwise.
        showTexture(this, "character/spNo", game->isTeam() ? index + 4 : index);
        if (auto* mal = dynamic_cast<YutMal*>(NodeUtil::FindChild(this, "mal"))) mal->setType(player->getMalType());
        if (qv::Node* ai = NodeUtil::FindChild(this, "lbAI")) ai->setVisible(player->getPlayerType() == 2);
        NodeUtil::ChildString(this, "lbName", player->getName());
        fitWidth(NodeUtil::FindChild(this, "lbName"), kNameWidth);
        // The running prize total, named so it is not read as a piece count.
        NodeUtil::ChildString(this, "lbScore", text("wdTotal") + " " + std::to_string(game->getScore(index)));
    }
    refresh();
    // The index is checked again because it may lie outside the event table even though the
    // binding itself accepts it.
    if (index >= 0 && index < 4) m_helper.add(GOPlayer::kEventUpdate[index], [this](int) { refresh(); });
    orientYuts();
    m_helper.add(Game::kEventStartGame, [this](int) { orientYuts(); });
}

void PlayerTag::refresh() {
    GOPlayer* player = seatOf(m_playerIndex);
    if (!player) {
        setVisible(false);
        return;
    }
    if (auto* mal = dynamic_cast<YutMal*>(NodeUtil::FindChild(this, "mal")))
        mal->setCount(player->getMalsAtStart(), player->getMalsAtEnd());
    NodeUtil::ChildString(this, "lbHome", text("wdTagHome") + " " + std::to_string(player->getMalsAtEnd()) + "/" +
                                              std::to_string(GOPlayer::kMalCount));
    int shown = 0;
    for (int t = 0; t < kYutViews; ++t) shown += player->getYutCount(t) > 0;
    // Slots are two apart and centred on 0: three kinds of throw start at -2 and take -2, 0 and 2,
    // while two kinds take -1 and 1. Kinds with no pending throw do not advance the slot.
    int slot = 1 - shown;
    for (int t = 0; t < kYutViews; ++t) {
        const int count = player->getYutCount(t);
        if (m_yuts[t]) m_yuts[t]->setCount(count, slot);
        if (count > 0) slot += 2;
    }
}

void PlayerTag::orientYuts() {
    Game* game = currentGame();
    const int order = game ? game->getPlayerTurnOrder(m_playerIndex) : -1;
    for (PlayerTagYut* view : m_yuts) {
        // Turn orders 0 and 1 are the ones PlayerTagControl::shuffle moves to the upper places. A
        // missing game gives -1, which counts as upper too.
        if (view) view->setUpside(order < 2);
    }
}

void PlayerTag::setSelect(bool selected) {
    m_selected = selected;
    const qv::Color3B color = selected ? qv::Color3B(255, 255, 255) : qv::Color3B(150, 150, 150);
    for (const char* path : {"spBG", "character/spImage", "character/spNo", "mal/sp0", "mal/sp1", "mal/sp2", "mal/sp3"}) {
        if (qv::Node* n = NodeUtil::FindChild(this, path)) n->setColor(color);
    }
    qv::Node* character = NodeUtil::FindChild(this, "character");
    if (!character) return;
    // Stops the previous animation first, so that quick changes of selection do not leave two of
    // them driving the same scale and rotation.
    character->stopAllActions();
    if (selected) {
        character->runAction(qv::Sequence::create({
            qv::ScaleTo::create(0.2f, 1.2f),
            qv::RotateTo::create(0, 10),
            qv::DelayTime::create(0.1f),
            qv::RotateTo::create(0, 0),
            qv::DelayTime::create(0.2f),
            qv::RotateTo::create(0, 10),
            qv::DelayTime::create(0.1f),
            qv::RotateTo::create(0, 0),
            qv::DelayTime::create(0.2f),
        }));
    } else {
        // Also turns back to 0 degrees, since the wiggle may have been stopped while tilted at 10.
        character->runAction(qv::Spawn::create({qv::ScaleTo::create(0.2f, 1.0f), qv::RotateTo::create(0.2f, 0)}));
    }
}

void PlayerTag::setMessage(const std::string& text) { NodeUtil::ChildString(this, "lbMessage", text); }

void PlayerTag::setRank(int rank) {
    if (qv::Node* mal = NodeUtil::FindChild(this, "mal")) mal->setVisible(rank == -1);
    if (qv::Node* home = NodeUtil::FindChild(this, "lbHome")) home->setVisible(rank == -1);
    if (qv::Node* badge = NodeUtil::FindChild(this, "spRank")) badge->setVisible(rank != -1);
    if (rank == -1) return;
    Game* game = currentGame();
    // The last rank gets texture 3 whatever the number of teams: with a team count of 2, rank 1
    // shows 3 instead of 1.
    const bool last = game && rank + 1 == game->getTeamCount();
    showTexture(this, "spRank", last ? 3 : rank);
}

int g_tempCreatorPlayerTag = registerNodeClass<PlayerTag>("PlayerTag");
