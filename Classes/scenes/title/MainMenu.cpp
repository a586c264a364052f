/*
 * Slides between the start panel and the game types, and opens the lobby once a type is chosen.
 * Button presses and keys end in the same methods, so both obey the single-choice guard in
 * chooseGameType(). Focus is a game type number, shown by scaling that type's button.
 */
#include "scenes/title/MainMenu.h"

#include <new>

#include "engine/core/actions/MoveActions.h"
#include "scenes/common/ScreenRoutes.h"
#include "system/GameManager.h"
#include "system/base/BaseSystem.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/ScaleManager.h"

namespace {

// `type` is passed to the game manager, indexes m_baseScale and is compared with m_focus, so the
// types must stay within 0 to 3 unless the array and the wrap in moveFocus() change too.
struct GameTypeButton {
    const char* path;
    int type;
};
constexpr GameTypeButton kGameTypeButtons[] = {{"play/menu/btSolo11", 0},
                                               {"play/menu/btSolo111", 1},
                                               {"play/menu/btSolo1111", 2},
                                               {"play/menu/btTeam", 3}};

}  // namespace

MainMenu* MainMenu::create() {
    auto* menu = new (std::nothrow) MainMenu();
    if (!menu) return nullptr;
    menu->autorelease();
    menu->init();
    return menu;
}

bool MainMenu::init() {
    loadFromFile(this, "ui/main/mainmenu.xml");
    NodeUtil::ChildCallback(this, "base/menu/btPlay", [this](qv::MenuItem*) { showGameTypes(); });
    NodeUtil::ChildCallback(this, "play/menu/btBack", [this](qv::MenuItem*) { showStart(); });
    for (const GameTypeButton& b : kGameTypeButtons) {
        int type = b.type;
        // Taken before any focus scaling, so that showFocus() multiplies the layout's scale each
        // time and the enlargement does not build up.
        if (qv::Node* n = NodeUtil::FindChild(this, b.path)) m_baseScale[type] = n->getScale();
        NodeUtil::ChildCallback(this, b.path, [this, type](qv::MenuItem*) { chooseGameType(type); });
    }
    return true;
}

void MainMenu::slide(const char* panel, float designX) {
    qv::Node* node = NodeUtil::FindChild(this, panel);
    if (!node) return;
    // Ends a slide still running, so that the new one starts from where the panel is now and the
    // two do not compete.
    node->stopAllActions();
    node->runAction(qv::MoveTo::create(kSlideSeconds, adjPos(qv::Vec2(designX, 0))));
}

void MainMenu::showGameTypes() {
    m_showingTypes = true;
    slide("base", -640);
    slide("play", 0);
}

void MainMenu::showStart() {
    // m_focus is kept, so the same type is still focused when the panel is opened again.
    m_showingTypes = false;
    slide("base", 0);
    slide("play", 640);
}

void MainMenu::onKey(qv::KeyCode key) {
    const bool press = key == qv::KeyCode::Enter || key == qv::KeyCode::Space;
    if (!m_showingTypes) {
        if (press) showGameTypes();
        return;
    }
    switch (key) {
        case qv::KeyCode::Tab:
        case qv::KeyCode::Down:
        case qv::KeyCode::Right:
            moveFocus(1);
            break;
        case qv::KeyCode::Up:
        case qv::KeyCode::Left:
            moveFocus(-1);
            break;
        case qv::KeyCode::Enter:
        case qv::KeyCode::Space:
            // The first Enter or Space only brings up the focus, on type 0; a second one chooses
            // it.
            if (m_focus < 0)
                moveFocus(1);
            else
                chooseGameType(m_focus);
            break;
        default:
            break;
    }
}

void MainMenu::moveFocus(int by) {
    // The first move lands on 0 in either direction. Adding 4 keeps the remainder from going
    // negative: from 0 one step back is (0 - 1 + 4) % 4 = 3, and from 3 one step on is 0.
    m_focus = m_focus < 0 ? 0 : (m_focus + by + 4) % 4;
    showFocus();
}

void MainMenu::showFocus() {
    constexpr float kFocusedScale = 1.06f;
    for (const GameTypeButton& b : kGameTypeButtons) {
        if (qv::Node* n = NodeUtil::FindChild(this, b.path))
            n->setScale(m_baseScale[b.type] * (b.type == m_focus ? kFocusedScale : 1.0f));
    }
}

bool MainMenu::chooseGameType(int type) {
    if (m_chosen) return false;
    // Set before the lobby is built, so the new screen can already read the chosen type.
    AEL::BaseSystem<GameManager>::inst().setGameType(type);
    // A failed change leaves m_chosen false, and the player can choose again.
    m_chosen = ScreenRoutes::Go(ScreenRoutes::kLobby);
    return m_chosen;
}

int g_tempCreatorMainMenu = registerNodeClass<MainMenu>("MainMenu");
