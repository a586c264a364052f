#pragma once
// The keyboard's focus ring over the board's choice buttons: the stacks
// that can move, then (once a stack is picked) its destinations. next() and
// prev() move the ring, pick() presses the ringed button as a tap would.
//
// The ring follows the board's "menu": whenever its set of buttons changes
// the focus goes back to the first button that is not "btCancel". The ring
// shows only once a key has been used (a touch player never sees it) and
// only while there are buttons. Layout "ui/game/focusring.xml".

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"

class YutBoard;

class BoardFocus : public qv::Node {
public:
    static BoardFocus* create(YutBoard* board);

    bool hasTargets() const { return !m_items.empty(); }
    void next();
    void prev();
    // Presses the ringed button; false when there is none.
    bool pick();
    // Off: the ring hides and keys do nothing (the game is over).
    void setEnabled(bool on);
    // The ringed button's name, "" when none.
    std::string focusedName() const;
    bool isRingShown() const;
    // Re-reads the board's buttons now (also done every frame).
    void refresh();
    // True while the buttons are a picked stack's destinations (with
    // "btCancel"), false for the stack choice or no buttons.
    bool showsDestinations() const;
    // Called from refresh() whenever the set of buttons has changed.
    void setChangeHandler(std::function<void()> handler) { m_onChange = std::move(handler); }

private:
    explicit BoardFocus(YutBoard* board) : m_board(board) {}
    bool init();
    void move(int by);
    void placeRing();

    YutBoard* m_board;
    qv::Node* m_ring = nullptr;
    std::vector<qv::Node*> m_items;
    std::vector<std::string> m_names;
    int m_index = 0;
    bool m_keyUsed = false;
    bool m_enabled = true;
    std::function<void()> m_onChange;
};
