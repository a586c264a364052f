// A human seat plays whole games against the computer, once by taps on the
// pad and the board's buttons, once by keyboard; the referee checks every
// move and the dialog is checked against "game.cfg".

#include <algorithm>
#include <random>

#include "TableFixture.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "scenes/game/BoardFocus.h"
#include "scenes/game/LocalResultDialog.h"
#include "scenes/game/YutBoard.h"
#include "scenes/game/YutPan.h"

namespace {

LocalGameScene* currentTable() { return dynamic_cast<LocalGameScene*>(SceneUtil::runningScreen()); }

constexpr double kGameLimitSeconds = 40 * 60;

// The board's choice buttons by name, in menu order.
std::vector<std::string> boardButtons() {
    std::vector<std::string> names;
    LocalGameScene* t = currentTable();
    qv::Menu* menu = t && t->board() ? t->board()->getMenu() : nullptr;
    if (!menu) return names;
    for (qv::Node* n : menu->getChildren())
        if (auto* item = dynamic_cast<qv::MenuItem*>(n); item && item->isVisible() && item->isEnabled())
            names.push_back(item->getName());
    return names;
}

bool humanToThrow() {
    LocalGameScene* t = currentTable();
    const GOPlayer* p = the<GameManager>().getCurGame()->getCurPlayer();
    return t && t->pan() && p && p->getPlayerType() == 1 && t->pan()->getState() == YutPan::kStateWaiting &&
           t->pan()->getNumberOfRunningActions() == 0;
}

}  // namespace

class TableHuman : public TableTest {
protected:
    // Plays until the result dialog, acting for the human seat with `act`
    // whenever it has something to do; counts the human's moves.
    template <class Act>
    void playAsHuman(Act act) {
        RulesReferee referee;
        int humanMoves = 0;
        const int limit = static_cast<int>(kGameLimitSeconds * 60);
        for (int i = 0; i < limit && !(table() && table()->resultDialog()); ++i) {
            const int before = referee.moves();
            const bool human = game()->getCurPlayer() && game()->getCurPlayer()->getPlayerType() == 1;
            act();
            frame();
            if (human && referee.moves() > before) ++humanMoves;
        }
        ASSERT_TRUE(table() && table()->resultDialog()) << "no result after " << referee.moves() << " moves";
        EXPECT_GT(humanMoves, 5);
        expectDialogMatchesSave();
    }
    std::mt19937 m_pick{2026};  // the test's own choices; the game's rand() is left alone
};

TEST_F(TableHuman, PlaysAWholeGameByTapsOnThePadAndTheBoard) {
    setUpGame(Solo111, "hen", 5);
    startTable();
    int stuck = 0;
    playAsHuman([&] {
        if (humanToThrow()) {
            ASSERT_TRUE(tap("head/pan/menu/bt"));
            return;
        }
        const std::vector<std::string> buttons = boardButtons();
        if (buttons.empty() || table()->board()->getNumberOfRunningActions()) return;
        std::vector<std::string> moves, stacks;
        for (const std::string& b : buttons) (b.rfind("btMove", 0) == 0 ? moves : stacks).push_back(b);
        if (!moves.empty()) {
            ASSERT_TRUE(tap("head/board/menu/" + moves[m_pick() % moves.size()]));
        } else {
            stacks.erase(std::remove(stacks.begin(), stacks.end(), "btCancel"), stacks.end());
            ASSERT_FALSE(stacks.empty());
            ASSERT_TRUE(tap("head/board/menu/" + stacks[m_pick() % stacks.size()]));
        }
        ASSERT_LT(++stuck, 100000);
    });
}

TEST_F(TableHuman, PlaysAWholeGameByKeyboard) {
    setUpGame(Solo11, "hx", 9);
    LocalGameScene* t = startTable();
    bool ringSeen = false;
    playAsHuman([&] {
        if (humanToThrow()) {
            key(m_pick() % 2 ? qv::KeyCode::Space : qv::KeyCode::Enter);
            return;
        }
        const std::vector<std::string> buttons = boardButtons();
        if (buttons.empty()) return;
        // The ring starts on the first stack, or on the first destination
        // (not on the cancel button); Tab and the arrows walk round.
        const std::string first = t->focus()->focusedName();
        EXPECT_NE(first, "btCancel");
        const int steps = static_cast<int>(m_pick() % buttons.size());
        for (int s = 0; s < steps; ++s) key(s % 2 ? qv::KeyCode::Tab : qv::KeyCode::Right);
        if (t->focus()->focusedName() == "btCancel") key(qv::KeyCode::Down);
        ringSeen = ringSeen || t->focus()->isRingShown();
        key(qv::KeyCode::Enter);
    });
    EXPECT_TRUE(ringSeen);
}

TEST_F(TableHuman, TheFocusRingWalksTheButtonsBothWays) {
    setUpGame(Solo11, "hx", 3);
    LocalGameScene* t = startTable();
    // Until the human has stacks to choose from, by keyboard.
    ASSERT_TRUE(runUntil(
        [&] {
            if (humanToThrow()) key(qv::KeyCode::Space);
            return boardButtons().size() >= 1 && game()->getCurPlayer()->getPlayerType() == 1;
        },
        120));
    EXPECT_FALSE(t->focus()->isRingShown());  // no key used on the board yet
    const std::vector<std::string> buttons = boardButtons();
    key(qv::KeyCode::Tab);
    EXPECT_TRUE(t->focus()->isRingShown());
    // Drawn under the buttons, so their plates ("Go", "Pick") stay readable.
    qv::Node* menu = t->board()->getMenu();
    EXPECT_EQ(t->focus()->getParent(), menu->getParent());
    EXPECT_LT(t->focus()->getLocalZOrder(), menu->getLocalZOrder());
    const std::string second = t->focus()->focusedName();
    key(qv::KeyCode::Left);
    key(qv::KeyCode::Up);
    if (buttons.size() > 1) {
        EXPECT_NE(t->focus()->focusedName(), second);
    }
    key(qv::KeyCode::Down);
    EXPECT_EQ(t->focus()->focusedName(), second);
    // Enter on a stack offers its destinations, the ring on the first of them.
    key(qv::KeyCode::Enter);
    frame();
    const std::vector<std::string> after = boardButtons();
    ASSERT_FALSE(after.empty());
    EXPECT_NE(std::find(after.begin(), after.end(), "btCancel"), after.end());
    EXPECT_EQ(t->focus()->focusedName().rfind("btMove", 0), 0u) << t->focus()->focusedName();
    // The prompt follows: where to go, and back to the stacks on "Back".
    EXPECT_EQ(label("head/lbNotice"), the<StringBag>().get("stChoiceDest"));
    ASSERT_TRUE(tap("head/board/menu/btCancel"));
    frame();
    EXPECT_EQ(label("head/lbNotice"), the<StringBag>().get("stChoiceMal"));
}
