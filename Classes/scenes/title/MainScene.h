#pragma once
// The main screen: the title with its main menu (the start panel and the
// game-type panel) and the bottom menu (links, mail, sound switches). It
// starts the music unless it already plays, shows the banner
// advertisement, and answers the back key with the quit question: the
// answer 0 ends the app, any other leaves the screen as it is. Other keys go
// to the main menu (MainMenu::onKey).
//
// Registered as the layout element "MainScene" (a complete new main scene)
// and as the screen route ScreenRoutes::kMain.

#include "scenes/common/BaseScene.h"

namespace qv {
class Scene;
}

class MainScene : public BaseScene {
public:
    // Result of the quit question that ends the app.
    static constexpr int kQuitAnswer = 0;

    // A new main scene with the screen at tag 1 (the layout element's form).
    static qv::Scene* createScene();

    bool init() override;
    void onKeyReleased(qv::KeyCode key) override;

    // Shows the quit question ("wdTitle", "stTerminateMessage").
    void askQuit();
};
