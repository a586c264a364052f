/*
 * Fits the shared ChoiceDlg to a seat's character: it supplies the layout and the number of
 * choices, reads the present choice from the seat and applies a new one through the game by seat
 * number.
 */
#include "scenes/lobby/SelectCharacterDlg.h"

#include <new>

#include "Game/GOPlayer.h"
#include "Game/Game.h"
#include "uikit/NodeCreator.h"

SelectCharacterDlg* SelectCharacterDlg::create() {
    auto* dlg = new (std::nothrow) SelectCharacterDlg();
    if (!dlg) return nullptr;
    dlg->initWith("ui/lobby/selectcharacterdlg.xml", kChoiceCount);
    dlg->autorelease();
    return dlg;
}

int SelectCharacterDlg::currentChoice(const GOPlayer& seat) const { return seat.getCharacterType(); }

void SelectCharacterDlg::applyChoice(Game& game, int seat, int choice) const {
    game.changeCharacter(seat, choice);
}

int g_tempCreatorSelectCharacterDlg = registerNodeClass<SelectCharacterDlg>("SelectCharacterDlg");
