#pragma once
// The in-game menu: "menu/btMenu" opens a row of four captioned buttons
// on a panel (close, quit to the lobby, music on/off, effects on/off); the
// back key (Escape) opens and closes the row. The game goes on while it is
// open. Quit first asks "stQuitGameMessage" in the platform's message box
// and leaves only on the affirmative answer.
//
// The row stands at y = 0 when open and y = -60 when closed; its buttons
// are disabled, and hidden once they have slid away, while it is closed (on
// a tall screen -60 is still in view). Layout "ui/game/gamemenu.xml".

#include <memory>

#include "engine/core/Node.h"

class GameMenu : public qv::Node {
public:
    static constexpr float kClosedY = -60.0f;
    static constexpr float kSlideSeconds = 0.2f;
    // The message box's affirmative button.
    static constexpr int kLeaveAnswer = 0;

    static GameMenu* create();

    bool isOpen() const { return m_open; }
    // Slides the row in or out (see the table of places and delays).
    void setOpen(bool open);
    // Off: the back key leaves the menu alone (the result dialog has it).
    void setBackKeyEnabled(bool on) { m_backKey = on; }
    // The sound switches' on/off pictures follow the sound manager.
    void refreshSwitches();

private:
    GameMenu() = default;
    bool init();
    void askQuit();

    bool m_open = false;
    bool m_backKey = true;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);  // expires with the menu
};
