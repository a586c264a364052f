/*
 * Builds the in-game menu from its layout, wires the buttons to the sound switches, the quit
 * question and the row's slide, and listens for the back key. setOpen() is the one place that
 * animates the row: the buttons and the back key go through it, and it may be called again
 * mid-slide. Quitting runs from askQuit() through the message box's callback to
 * GameScreens::GoToLobby().
 */
#include "scenes/game/GameMenu.h"

#include <new>

#include "engine/core/Director.h"
#include "engine/core/MenuItem.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/MoveActions.h"
#include "engine/core/actions/Sequence.h"
#include "scenes/game/GameScreens.h"
#include "system/SoundManager.h"
#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"
#include "uikit/AEMessageBox.h"
#include "uikit/ActionBuilders.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"

namespace {

SoundManager& sounds() { return AEL::BaseSystem<SoundManager>::inst(); }

struct RowButton {
    const char* path;
    float x;
    float delay;
};
// x is the button's place in both states, as only y changes when the row slides; delay staggers
// the start of each slide. The last entry must keep the longest delay, because setOpen() times the
// hiding of the panel by it.
const RowButton kRow[] = {
    {"menu/btContinue", -120, 0.0f},
    {"menu/btQuit", 0, 0.05f},
    {"menu/btSFX", 240, 0.1f},
    {"menu/btBGM", 120, 0.15f},
};

int g_tempCreatorGameMenu = registerNodeClass<GameMenu>("GameMenu");

}  // namespace

GameMenu* GameMenu::create() {
    auto* m = new (std::nothrow) GameMenu();
    if (!m) return nullptr;
    m->init();
    m->autorelease();
    return m;
}

bool GameMenu::init() {
    loadFromFile(this, "ui/game/gamemenu.xml");
    m_open = false;
    NodeUtil::ChildCallback(this, "menu/btMenu", [this](qv::MenuItem*) { setOpen(true); });
    NodeUtil::ChildCallback(this, "menu/btContinue", [this](qv::MenuItem*) { setOpen(false); });
    NodeUtil::ChildCallback(this, "menu/btQuit", [this](qv::MenuItem*) { askQuit(); });
    NodeUtil::ChildCallback(
        this, "menu/btSFX",
        [this](qv::MenuItem*) {
            sounds().setSFXOn(!sounds().isSFXOn());
            refreshSwitches();
            sounds().playClick();  // switching on is confirmed by a click
        },
        false);
    NodeUtil::ChildCallback(this, "menu/btBGM", [this](qv::MenuItem*) {
        sounds().setBGMOn(!sounds().isBGMOn());
        sounds().playBGM("bgm");
        refreshSwitches();
    });
    refreshSwitches();
    // The closed state is set directly instead of by setOpen(false), which would play the slide.
    if (qv::Node* panel = NodeUtil::FindChild(this, "spPanel")) panel->setVisible(false);
    // The row starts closed: disabled and out of sight.
    for (const RowButton& b : kRow) {
        qv::Node* n = NodeUtil::FindChild(this, b.path);
        if (!n) continue;
        n->setPosition(qv::Vec2(b.x, kClosedY));
        n->setVisible(false);
        if (auto* item = dynamic_cast<qv::MenuItem*>(n)) item->setEnabled(false);
    }
    qv::KeyListener keys;
    keys.onReleased = [this](qv::KeyCode k) {
        if (k == qv::KeyCode::Back && m_backKey) setOpen(!m_open);
    };
    // Dropped with the node.
    qv::Director::inst().getEventDispatcher().addKeyListener(this, keys);
    return true;
}

void GameMenu::refreshSwitches() {
    const bool sfx = sounds().isSFXOn();
    const bool bgm = sounds().isBGMOn();
    // Each pair shows exactly one picture, so both are set on every refresh.
    if (qv::Node* n = NodeUtil::FindChild(this, "menu/btSFX/spOn")) n->setVisible(sfx);
    if (qv::Node* n = NodeUtil::FindChild(this, "menu/btSFX/spOff")) n->setVisible(!sfx);
    if (qv::Node* n = NodeUtil::FindChild(this, "menu/btBGM/spOn")) n->setVisible(bgm);
    if (qv::Node* n = NodeUtil::FindChild(this, "menu/btBGM/spOff")) n->setVisible(!bgm);
}

void GameMenu::askQuit() {
    StringBag& texts = AEL::BaseSystem<StringBag>::inst();
    // One mis-tap must not lose the game. The answer comes a frame later at
    // the earliest: it leaves only if this menu (so its table) still stands.
    std::weak_ptr<bool> alive = m_alive;
    AEMessageBox::Show(texts.get("wdMenuLobby"), texts.get("stQuitGameMessage"), [alive](int result) {
        if (result == kLeaveAnswer && !alive.expired()) GameScreens::GoToLobby();
    });
}

void GameMenu::setOpen(bool open) {
    m_open = open;
    if (qv::Node* panel = NodeUtil::FindChild(this, "spPanel")) {
        // Drops a hide still pending from an earlier close, which would otherwise blank the panel
        // after a quick reopening.
        panel->stopAllActions();
        if (open) {
            panel->setVisible(true);
        } else {
            const float last = kRow[3].delay;
            // The panel outlasts the slowest button: 0.15 s delay + 0.2 s slide = 0.35 s.
            panel->runAction(qv::Sequence::create({qv::DelayTime::create(last + kSlideSeconds), actionVisible(false)}));
        }
    }
    for (const RowButton& b : kRow) {
        qv::Node* n = NodeUtil::FindChild(this, b.path);
        if (!n) continue;
        // Halts the previous slide, whose later steps could still disable or hide the button; the
        // new one starts from wherever it stopped.
        n->stopAllActions();
        const qv::Vec2 to(b.x, open ? 0.0f : kClosedY);
        if (open) {
            n->setVisible(true);
            n->runAction(qv::Sequence::create({qv::DelayTime::create(b.delay), actionEnable(true),
                                               qv::MoveTo::create(kSlideSeconds, to)}));
        } else {
            // Disabled before it moves and hidden only after, so a button on its way out cannot be
            // pressed but is still seen sliding.
            n->runAction(qv::Sequence::create({qv::DelayTime::create(b.delay), actionEnable(false),
                                               qv::MoveTo::create(kSlideSeconds, to), actionVisible(false)}));
        }
    }
}
