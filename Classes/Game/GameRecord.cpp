// Game: the saved record of one game type - seats, last ranks, scores and
// prizes - as one "Game" element with four "GOPlayer" children. Routes,
// pending throws, turn order and turn index are not kept: every game starts
// afresh from the order phase.

#include <string>

#include "Game/Game.h"
#include "ael/AEXml.h"

namespace {

std::string indexed(const char* prefix, int i) { return prefix + std::to_string(i); }

}  // namespace

AEL::intrusive_ptr<AEL::AEXml> Game::writeToXml() const {
    AEL::AEXmlPtr element(new AEL::AEXml("Game"));
    for (int i = 0; i < kMaxPlayers; ++i) {
        element->addAttr<int>(indexed("ranks_", i), m_ranks[i]);
        element->addAttr<int>(indexed("scores_", i), m_scores[i]);
        element->addAttr<int>(indexed("prizes_", i), m_prizes[i]);
    }
    for (int s = 0; s < kMaxPlayers; ++s) {
        const GOPlayer& p = *m_players[s];
        AEL::AEXmlPtr seat(new AEL::AEXml("GOPlayer"));
        seat->addAttr("name", p.getName());
        seat->addAttr<int>("playerType", p.getPlayerType());
        seat->addAttr<int>("aiLevel", p.getAILevel());
        seat->addAttr<int>("characterType", p.getCharacterType());
        seat->addAttr<int>("malType", p.getMalType());
        element->addChild(seat);
    }
    return element;
}

void Game::readFromXml(AEL::intrusive_ptr<AEL::AEXml> element) {
    if (!element) return;
    for (int i = 0; i < kMaxPlayers; ++i) {
        // A missing attribute gives 0 (a taken rank), as the record has
        // always been read.
        m_ranks[i] = element->getAttrValue<int>(indexed("ranks_", i), 0);
        m_scores[i] = element->getAttrValue<int>(indexed("scores_", i), 0);
        m_prizes[i] = element->getAttrValue<int>(indexed("prizes_", i), 0);
        m_turnOrder[i] = -1;
    }
    const auto& children = element->getChildren();
    for (size_t k = 0; k < children.size() && k < static_cast<size_t>(kMaxPlayers); ++k) {
        const AEL::AEXml& c = *children[k];
        GOPlayer& p = *m_players[k];
        p.setName(c.getAttrValue("name"));
        p.setPlayerType(c.getAttrValue<int>("playerType", 0));
        p.setAILevel(c.getAttrValue<int>("aiLevel", 0));
        p.setCharacterType(c.getAttrValue<int>("characterType", 0));
        p.setMalType(c.getAttrValue<int>("malType", 0));
    }
    // Seat 0 is always the device's own player.
    m_players[0]->setPlayerType(1);
}
