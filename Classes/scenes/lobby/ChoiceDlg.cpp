/*
 * Handles a dialog from opening to closing, while subclasses supply only how a seat's current
 * choice is read and how a new one is applied. A subclass calls initWith() first, then
 * setPlayerIDX() binds the buttons, and open() puts the dialog on the running screen. No pointer
 * to the open dialog is stored: it is looked up among the screen's children.
 */
#include "scenes/lobby/ChoiceDlg.h"

#include "Game/GOPlayer.h"
#include "Game/Game.h"
#include "engine/core/MenuItem.h"
#include "engine/core/RefPtr.h"
#include "scenes/common/BaseScene.h"
#include "scenes/common/SceneUtil.h"
#include "scenes/lobby/LobbyEdits.h"
#include "scenes/lobby/ModalShade.h"
#include "system/GameManager.h"
#include "system/base/BaseSystem.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"

namespace {

// Above the slots and the settings panel.
constexpr int kDialogZ = 100;
constexpr uint8_t kShadeOpacity = 170;

Game* currentGame() { return AEL::BaseSystem<GameManager>::inst().getCurGame(); }

std::string buttonPath(int choice) { return "menu/bt" + std::to_string(choice); }

}  // namespace

bool ChoiceDlg::initWith(const std::string& layout, int choiceCount) {
    m_choiceCount = choiceCount;
    setName(kName);
    // The negative order puts the shade behind the layout's own nodes, so it does not cover the
    // buttons.
    addChild(ModalShade::create(kShadeOpacity, [this] { close(); }), -1);
    loadFromFile(this, layout);
    NodeUtil::ChildCallback(this, "menu/btClose", [this](qv::MenuItem*) { close(); });
    return true;
}

void ChoiceDlg::setPlayerIDX(int seat) {
    Game* game = currentGame();
    if (!game || seat < 0 || seat >= game->getPlayerCount()) return;
    m_seat = seat;
    const int current = currentChoice(*game->getPlayer(seat));
    for (int i = 0; i < m_choiceCount; ++i) {
        const std::string path = buttonPath(i);
        if (auto* item = dynamic_cast<qv::MenuItem*>(NodeUtil::FindChild(this, path)))
            item->setEnabled(i != current);
        if (qv::Node* picture = NodeUtil::FindChild(this, path + "/sp"))
            picture->setColor(i == current ? qv::Color3B::gray() : qv::Color3B::white());
        NodeUtil::ChildCallback(this, path, [this, seat, i](qv::MenuItem*) {
            // The game is looked up again at the press instead of being captured, so no pointer
            // from binding time is used.
            if (Game* g = currentGame()) {
                applyChoice(*g, seat, i);
                LobbyEdits::save();
            }
            // Comes last because leaving the parent may release the dialog.
            close();
        });
    }
}

void ChoiceDlg::close() {
    if (getParent()) removeFromParent();
}

void ChoiceDlg::open(ChoiceDlg* dlg) {
    BaseScene* screen = SceneUtil::runningScreen();
    if (!dlg || !screen) return;
    // If dlg is itself the open dialog, closeOpen() removes it from the screen; this reference
    // keeps it alive until it is added again.
    qv::RefPtr<ChoiceDlg> hold(dlg);
    closeOpen();
    dlg->setPosition(0, 0);
    screen->addChild(dlg, kDialogZ);
}

ChoiceDlg* ChoiceDlg::openOne() {
    BaseScene* screen = SceneUtil::runningScreen();
    if (!screen) return nullptr;
    for (qv::Node* child : screen->getChildren())
        if (auto* dlg = dynamic_cast<ChoiceDlg*>(child); dlg && child->getName() == kName) return dlg;
    return nullptr;
}

bool ChoiceDlg::closeOpen() {
    ChoiceDlg* dlg = openOne();
    if (!dlg) return false;
    dlg->close();
    return true;
}
