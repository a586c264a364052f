/*
 * Builds the result dialog from its layout, fills in the winner, cuts the panel to the rows in use
 * and turns one choice into one screen change. Buttons and keys meet in choose(), which records
 * the choice, starts a fallback timer and asks for the advertisement. The timer and the done
 * report both end in leave(), and m_choice and m_left let each of those two steps take effect
 * once.
 */
#include "scenes/game/LocalResultDialog.h"

#include <new>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/MenuItem.h"
#include "Game/Game.h"
#include "scenes/game/GameScreens.h"
#include "scenes/game/NameNotice.h"
#include "system/GameManager.h"
#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"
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
    showWinner();
    // Has to run after the layout is loaded, because it counts the rows still visible once they
    // have filled themselves.
    fitToRows();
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

void LocalResultDialog::showWinner() {
    StringBag& texts = AEL::BaseSystem<StringBag>::inst();
    const Game* g = AEL::BaseSystem<GameManager>::inst().getCurGame();
    // Without a game the seat is -1, so the range check returns before g is read and the label
    // keeps its layout text.
    const int seat = g ? g->getRank(0) : -1;
    if (seat < 0 || seat >= g->getPlayerCount()) return;
    // Teams are seats 1-2 (A) and 3-4 (B), as the lobby names them.
    const std::string who = g->isTeam() ? texts.get(seat / 2 == 0 ? "wdLobbyTeamA" : "wdLobbyTeamB")
                                        : g->getPlayer(seat)->getName();
    NodeUtil::ChildString(this, "dialog/lbWinner", formatNameNotice(texts.get("stWinner"), who));
}

void LocalResultDialog::fitToRows() {
    qv::Node* dialog = NodeUtil::FindChild(this, "dialog");
    if (!dialog) return;
    int rows = 0;
    for (int i = 0; i < 4; ++i) {
        const qv::Node* row = NodeUtil::FindChild(dialog, "slot" + std::to_string(i));
        // Keeps the highest visible index plus one, so a hidden row between two shown ones still
        // takes up its space.
        if (row && row->isVisible()) rows = i + 1;
    }
    if (rows == 0) return;
    // Dialog space, y up: the panel's top stays under the ribbon, the
    // buttons come kButtonGap under the last row and the panel ends
    // kBottomMargin under them; then everything moves so the panel is
    // centred again.
    const float lastRowY = kFirstRowY - kRowStep * static_cast<float>(rows - 1);
    // With two rows lastRowY is 140 - 88 = 52, so the buttons sit at -64, the bottom at -144 and
    // the height is 464. With four rows the bottom is -320 and the final shift is 0.
    const float buttonsY = lastRowY - kButtonGap;
    const float bottom = buttonsY - kBottomMargin;
    const float height = kPanelTop - bottom;
    for (const char* b : {"menu/btBack", "menu/btRetry"})
        if (qv::Node* n = NodeUtil::FindChild(dialog, b)) n->setPosition(qv::Vec2(n->getPosition().x, buttonsY));
    if (qv::Node* panel = NodeUtil::FindChild(dialog, "spPanel")) {
        panel->setContentSize(qv::Size(panel->getContentSize().width, height));
        panel->setPosition(qv::Vec2(0, (kPanelTop + bottom) / 2));
    }
    if (qv::Node* paper = NodeUtil::FindChild(dialog, "bgPanel")) {
        paper->setContentSize(qv::Size(paper->getContentSize().width, height - 2 * kPaperInset));
        paper->setPosition(qv::Vec2(paper->getPosition().x, bottom + kPaperInset));
    }
    // Two rows give -88, which brings the panel's centre from 88 to 0. The shift is added to each
    // child's present position, so a second call would move the rows again.
    const float dy = -(kPanelTop + bottom) / 2;
    for (qv::Node* child : dialog->getChildren()) {
        const qv::Vec2 p = child->getPosition();
        child->setPosition(qv::Vec2(p.x, p.y + dy));
    }
}

void LocalResultDialog::choose(int choice) {
    if (m_choice != kNone) return;
    // Stored before the advertisement is requested, because the done handler ignores reports while
    // the choice is kNone.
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
