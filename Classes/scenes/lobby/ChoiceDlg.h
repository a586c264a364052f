#pragma once
// What the character and piece-style dialogs share: a layout with one
// button per choice ("menu/bt0", "menu/bt1", …, each with its picture at
// "menu/btN/sp") and "menu/btClose", opened for one seat of the current
// game over a dim shade.
//
// The seat's current choice is shown grey and cannot be pressed; pressing
// another choice applies it to the current game (a seat that held it gets
// the seat's old one), saves, and closes the dialog. "menu/btClose", a tap
// on the shade and the back key close it without a change.
//
// A dialog is open on the running screen as its child named kName; at most
// one is open at a time (opening one closes the other).

#include <string>

#include "engine/core/Node.h"

class Game;
class GOPlayer;

class ChoiceDlg : public qv::Node {
public:
    static constexpr const char* kName = "choiceDlg";

    // Prepares the dialog for seat `seat` of the current game. A seat that
    // does not exist binds nothing: the layout shows as it is.
    void setPlayerIDX(int seat);
    int getPlayerIDX() const { return m_seat; }

    // Adds `dlg` to the running screen, above everything, in place of a
    // dialog open there. Nothing happens without a running screen.
    static void open(ChoiceDlg* dlg);
    // The dialog open on the running screen, or null.
    static ChoiceDlg* openOne();
    // Closes the open dialog; false when none was open.
    static bool closeOpen();

    // Removes the dialog from its parent.
    void close();

protected:
    ChoiceDlg() = default;
    // Loads `layout`, puts the shade under it and binds "menu/btClose".
    bool initWith(const std::string& layout, int choiceCount);

    virtual int currentChoice(const GOPlayer& seat) const = 0;
    virtual void applyChoice(Game& game, int seat, int choice) const = 0;

private:
    int m_choiceCount = 0;
    int m_seat = -1;
};
