#pragma once
// The main screen's menu: two panels side by side, "base" (the start panel
// with the logo and Play) and "play" (the game types and Back), from
// "ui/main/mainmenu.xml". Play slides the panels one screen width left,
// Back slides them back (0.2 s each, from wherever they are); a game type
// is set on the game manager and then the lobby is opened. Once a game
// type has been chosen the menu takes no further choice, so two presses in
// one frame open one lobby.
//
// Registered as the layout element "MainMenu".

#include "engine/core/Node.h"

class MainMenu : public qv::Node {
public:
    static constexpr float kSlideSeconds = 0.2f;

    static MainMenu* create();

    // The buttons' actions.
    void showGameTypes();
    void showStart();
    // GameManager::setGameType(type), then the lobby; false when a choice
    // was already made or the lobby could not be built.
    bool chooseGameType(int type);

private:
    MainMenu() = default;
    bool init();
    void slide(const char* panel, float designX);

    bool m_chosen = false;
};
