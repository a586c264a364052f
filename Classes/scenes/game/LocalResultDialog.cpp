#include "scenes/game/LocalResultDialog.h"

#include <new>

#include "engine/core/Director.h"
#include "engine/core/MenuItem.h"
#include "scenes/game/GameScreens.h"
#include "system/ADManager.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"

LocalResultDialog* LocalResultDialog::create() {
    auto* d = new (std::nothrow) LocalResultDialog();
    if (!d) return nullptr;
    d->init();
    d->autorelease();
    return d;
}

bool LocalResultDialog::init() {
    m_choice = kNone;
    // Rows fill themselves as the layout builds them.
    loadFromFile(this, "ui/game/localresultdialog.xml");
    NodeUtil::ChildCallback(this, "dialog/menu/btBack", [this](qv::MenuItem*) { choose(kBack); });
    NodeUtil::ChildCallback(this, "dialog/menu/btRetry", [this](qv::MenuItem*) { choose(kRetry); });
    m_helper.add(ADManager::kEventDoneInterstitial, [this](int) {
        if (m_choice != kNone) leave();
    });
    qv::KeyListener keys;
    keys.onReleased = [this](qv::KeyCode k) {
        if (k == qv::KeyCode::Enter) {
            NodeUtil::DoPlayClick();
            choose(kRetry);
        } else if (k == qv::KeyCode::Back) {
            NodeUtil::DoPlayClick();
            choose(kBack);
        }
    };
    qv::Director::inst().getEventDispatcher().addKeyListener(this, keys);  // dropped with the node
    return true;
}

void LocalResultDialog::choose(int choice) {
    if (m_choice != kNone) return;
    m_choice = choice;
    m_helper.addUpdator(kLeaveMs, [this](int) { leave(); });
    ADManager::ShowInterstitialAD();
}

void LocalResultDialog::leave() {
    if (m_left) return;
    m_left = true;
    if (m_choice == kBack)
        GameScreens::GoToLobby();
    else
        GameScreens::PlayAgain();
}
