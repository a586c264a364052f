#pragma once
// The main screen's menu: two panels side by side, "base" (the start panel
// with the logo and Play) and "play" (the game types and Back), from
// "ui/main/mainmenu.xml". Play slides the panels one screen width left,
// Back slides them back (0.2 s each, from wherever they are); a game type
// is set on the game manager and then the lobby is opened. Once a game
// type has been chosen the menu takes no further choice, so two presses in
// one frame open one lobby.
//
// Keys (the main screen passes them on): on the start panel Enter or Space
// plays; on the game-type panel Tab and the arrows move the focus over the
// game types (the focused one stands out, larger) and Enter or Space
// chooses it. The focus shows only once a key was used.
//
// Registered as the layout element "MainMenu".

#include "engine/core/InputEvent.h"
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
    // A key released on the main screen (the back key excepted).
    void onKey(qv::KeyCode key);

    bool isShowingGameTypes() const { return m_showingTypes; }
    // The focused game type, -1 while no key has been used on the panel.
    int focusedGameType() const { return m_focus; }

private:
    MainMenu() = default;
    bool init();
    void slide(const char* panel, float designX);
    void moveFocus(int by);
    void showFocus();

    bool m_chosen = false;
    bool m_showingTypes = false;
    int m_focus = -1;
    float m_baseScale[4] = {1, 1, 1, 1};
};
