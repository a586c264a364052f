#pragma once
// One seat's slot in the local lobby: its kind button (human, or computer
// Easy / Normal / Expert, cycled by pressing), its name box, its character
// and piece-style pictures (each opening its choice dialog) and its score.
// Layout "ui/lobby/localplayerslot.xml"; layout element "LocalPlayerSlot"
// (attribute "playerIDX", 0 when missing).
//
// The kind button is "menu/btType<k>", in seat colour k in solo games. In
// team games seats 0+1 use button 0 and seats 2+3 button 2, dressed in the
// team's colour (team A blue, team B red, as on the table's team badges),
// and the slot's frame and "team" ribbon take that colour too, so partners
// look alike. Seat 0 is always the human at this device and its kind
// cannot be changed.
//
// Every change is written straight into the current game and saved. The
// slot refreshes on Game::kEventSetting and after its own changes; a slot
// whose seat is beyond the game's player count is hidden.

#include "ael/AEXml.h"
#include "engine/core/Node.h"
#include "system/base/EventSystem.h"

class LocalPlayerSlot : public qv::Node {
public:
    static LocalPlayerSlot* create();  // autoreleased
    ~LocalPlayerSlot() override;

    void setPlayerIDX(int index);
    int getPlayerIDX() const { return m_index; }
    // Shows the seat as it is in the current game.
    using qv::Node::update;
    void update();

    // The index of "menu/btType<k>" that seat `index` uses.
    static int kindButtonOf(int index, bool team);
    // The kind that follows (playerType, aiLevel) in the cycle human →
    // Easy → Normal → Expert → human.
    static void nextKind(int& playerType, int& aiLevel);

private:
    LocalPlayerSlot() = default;
    bool init();
    void cycleKind();
    void rename(const std::string& typed);
    void openCharacters();
    void openPieces();

    int m_index = -1;
    EventSystem::Helper m_helper;
};

qv::Node* LocalPlayerSlotFromXml(AEL::AEXml* element);
