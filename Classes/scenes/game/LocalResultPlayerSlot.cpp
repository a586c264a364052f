/*
 * Registers a layout creator for result rows and fills each row from the current game. The creator
 * makes the row, which loads its own layout, and then passes on the place; setPlaceIDX turns that
 * place into a seat and writes the badge and texts, or hides the row.
 */
#include "scenes/game/LocalResultPlayerSlot.h"

#include <new>

#include "Game/Game.h"
#include "ael/AEConvert.h"
#include "ael/AEXml.h"
#include "system/GameManager.h"
#include "system/base/BaseSystem.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/SpriteSlot.h"

namespace {

qv::Node* LocalResultPlayerSlotFromXml(AEL::AEXml* element) {
    LocalResultPlayerSlot* row = LocalResultPlayerSlot::create();
    if (row) row->setPlaceIDX(element ? element->getAttrValue<int>("placeIDX", 0) : 0);
    return row;
}

int g_tempCreatorLocalResultPlayerSlot = registerNodeCreator("LocalResultPlayerSlot", LocalResultPlayerSlotFromXml);

}  // namespace

LocalResultPlayerSlot* LocalResultPlayerSlot::create() {
    auto* row = new (std::nothrow) LocalResultPlayerSlot();
    if (!row) return nullptr;
    row->init();
    row->autorelease();
    return row;
}

bool LocalResultPlayerSlot::init() {
    loadFromFile(this, "ui/game/localresultplayerslot.xml");
    return true;
}

void LocalResultPlayerSlot::setPlaceIDX(int place) {
    const Game* g = AEL::BaseSystem<GameManager>::inst().getCurGame();
    const int seat = g && place >= 0 && place < Game::kMaxPlayers ? g->getRank(place) : -1;
    const GOPlayer* p = seat >= 0 && seat < Game::kMaxPlayers ? g->getPlayer(seat) : nullptr;
    // With no game, a place out of range or no seat for the place, p is null and this test stops
    // before g is used.
    if (!p || seat >= g->getPlayerCount()) {
        setVisible(false);
        return;
    }
    setVisible(true);
    // In a team game two places share one rank: places 2 and 3 both give 1. With a team count of 2
    // that is the last rank, so the badge uses texture 3.
    const int shown = g->isTeam() ? place / 2 : place;
    if (auto* rank = dynamic_cast<SpriteSlot*>(NodeUtil::FindChild(this, "spRank")))
        rank->setTextureIDX(shown + 1 == g->getTeamCount() ? 3 : shown);
    NodeUtil::ChildString(this, "lbName", p->getName());
    const int prize = shown >= 0 && shown < Game::kMaxPlayers ? g->getPrize(shown) : 0;
    NodeUtil::ChildString(this, "lbScore", AEL::toString(prize));
    NodeUtil::ChildString(this, "lbSum", AEL::toString(g->getScore(seat)));
}
