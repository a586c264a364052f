#pragma once
// The character choice of one seat: six buttons "menu/bt0"…"menu/bt5".
// Layout "ui/lobby/selectcharacterdlg.xml"; layout element
// "SelectCharacterDlg".

#include "scenes/lobby/ChoiceDlg.h"

class SelectCharacterDlg : public ChoiceDlg {
public:
    static constexpr int kChoiceCount = 6;
    static SelectCharacterDlg* create();  // autoreleased

protected:
    int currentChoice(const GOPlayer& seat) const override;
    void applyChoice(Game& game, int seat, int choice) const override;
};
