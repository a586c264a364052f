/*
 * Fits the shared ChoiceDlg to a seat's piece style, reading the present one from the player and
 * changing it through the game, which is given the seat number and not the player.
 */
#include "scenes/lobby/SelectMalDlg.h"

#include <new>

#include "Game/GOPlayer.h"
#include "Game/Game.h"
#include "uikit/NodeCreator.h"

SelectMalDlg* SelectMalDlg::create() {
    auto* dlg = new (std::nothrow) SelectMalDlg();
    if (!dlg) return nullptr;
    dlg->initWith("ui/lobby/selectmaldlg.xml", kChoiceCount);
    dlg->autorelease();
    return dlg;
}

int SelectMalDlg::currentChoice(const GOPlayer& seat) const { return seat.getMalType(); }

void SelectMalDlg::applyChoice(Game& game, int seat, int choice) const { game.changeMal(seat, choice); }

int g_tempCreatorSelectMalDlg = registerNodeClass<SelectMalDlg>("SelectMalDlg");
