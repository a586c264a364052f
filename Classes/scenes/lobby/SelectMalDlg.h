#pragma once
// The piece-style choice of one seat: five buttons "menu/bt0"…"menu/bt4".
// Layout "ui/lobby/selectmaldlg.xml"; layout element
// "SelectMalDlg".

#include "scenes/lobby/ChoiceDlg.h"

class SelectMalDlg : public ChoiceDlg {
public:
    static constexpr int kChoiceCount = 5;
    static SelectMalDlg* create();  // autoreleased

protected:
    int currentChoice(const GOPlayer& seat) const override;
    void applyChoice(Game& game, int seat, int choice) const override;
};
