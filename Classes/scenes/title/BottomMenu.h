#pragma once
// The main screen's bottom row, from "ui/main/bottommenu.xml": the store
// link ("menu/btRecommand"), two social links ("menu/btFacebook",
// "menu/btTwitter"), mail ("menu/btMail") and the music and effects
// switches, each a pair of which only the button that changes the current
// state shows ("menu/btBGMOn" while music is off, "menu/btBGMOff" while it
// is on; the same for "menu/btSFXOn" / "menu/btSFXOff").
//
// A link button whose string-bag key holds no http(s) address is hidden
// and the row closes up around it, so no button silently does nothing.
// Mail that no program takes shows the "stMailMessage" box.
//
// Registered as the layout element "BottomMenu".

#include <string>

#include "engine/core/Node.h"

class BottomMenu : public qv::Node {
public:
    struct Link {
        const char* button;  // path below the menu node
        const char* key;     // string-bag key of the address
    };
    static const Link kLinks[3];

    static BottomMenu* create();

    // Shows the one button of each sound pair that changes the state.
    void refresh();
    // The mail button's action.
    void sendMail();
    // Shows the "stMailMessage" box ("wdTitle" as its title).
    static void showMailFailed();

private:
    BottomMenu() = default;
    bool init();
    void bindButtons();
    void hideEmptyLinks();
    void closeUpRow();
};
