#pragma once
// The local lobby: one slot per seat of the current game, the settings
// panel, and the way on to the table (Play) or back to the main screen.
// Layout "ui/locallobbyscene.xml"; layout element "LocalLobbyScene"
// (which builds createScene()); reached by screen route
// ScreenRoutes::kLobby.
//
// The back key (released after being pressed here) closes an open choice
// dialog, else returns to the main screen. Team games show the "teamMarks"
// part of the layout (which seats play together); solo games hide it.

#include "scenes/common/BaseScene.h"

namespace qv {
class Scene;
}

class LocalLobbyScene : public BaseScene {
public:
    LocalLobbyScene() = default;
    // A new scene holding a new lobby with tag 1 (not the running screen's
    // tag: the normal way in is SceneUtil::Create<LocalLobbyScene>()).
    static qv::Scene* createScene();

    bool init() override;
    void onKeyPressed(qv::KeyCode key) override;
    void onKeyReleased(qv::KeyCode key) override;

    // What the back key does: closes an open dialog, else goes to the main
    // screen. Returns false when the lobby is already being left.
    bool back();

private:
    bool m_backDown = false;
};
