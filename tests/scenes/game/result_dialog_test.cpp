// The result dialog: its rows against the saved record, its buttons and
// keys, and how it leaves.

#include "TableFixture.h"
#include "engine/platform/PlatformBridge.h"
#include "scenes/common/ScreenRoutes.h"
#include "scenes/game/GameMenu.h"
#include "scenes/game/LocalResultDialog.h"
#include "system/ADManager.h"
#include "uikit/NodeFactory.h"
#include "uikit/SpriteSlot.h"

namespace {

// A platform whose full-screen advertisement never reports back.
struct SilentAds : qv::PlatformBridge {
    // Answers true but never calls back into ADManager, so with this bridge installed only the
    // dialog's own time limit can end the wait.
    bool callStatic(const std::string&, const std::string&, const std::vector<std::string>&) override {
        return true;
    }
};

const char kLobbyMark[] = "lobbyStandIn";

qv::Scene* lobbyStandIn() {
    qv::Scene* s = qv::Scene::create();
    qv::Node* n = qv::Node::create();
    n->setName(kLobbyMark);
    s->addChild(n);
    return s;
}

// False as well when no scene is running, so a failed switch shows as a plain test failure instead
// of a null access.
bool inLobby() {
    qv::Scene* s = qv::Director::inst().getRunningScene();
    return s && s->getChildByName(kLobbyMark);
}

}  // namespace

class ResultDialog : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        // Gives the Back button a destination; a test that needs the lobby to be absent registers
        // an empty route over this one.
        ScreenRoutes::Register(ScreenRoutes::kLobby, lobbyStandIn);
    }
    void TearDown() override {
        // Route and bridge are set through static calls and outlive the fixture, so both are reset
        // here; otherwise SilentAds would stay installed for later tests.
        ScreenRoutes::Register(ScreenRoutes::kLobby, {});
        qv::PlatformBridge::install(nullptr);
        TableTest::TearDown();
    }
    // A table whose game is over with the given finishing order (seats by
    // place), the dialog open.
    LocalGameScene* finishWith(int type, std::initializer_list<int> places) {
        setUpGame(type, "hxxx");
        LocalGameScene* t = startTable();
        wait(0.1);
        int r = 0;
        // The list index is the place and the value is the seat: {1, 0} puts seat 1 first and seat
        // 0 second. Places beyond the list keep whatever rank they had.
        for (int seat : places) game()->setRank(r++, seat);
        // The ranks have to be in place before this, because the over state brings up the dialog
        // that shows them.
        t->setState(LocalGameScene::kOver);
        frame();
        return t;
    }
};

struct Finish {
    int type;
    std::vector<int> places;
    // Its length is also the expected number of rows. Last place shows texture 3 even in a
    // two-seat game, hence {0, 3}, and team mates share a badge, hence {0, 0, 3, 3}.
    std::vector<int> badges;  // rank texture per visible row
    std::string winner;
};

class ResultDialogRows : public ResultDialog, public ::testing::WithParamInterface<Finish> {};

TEST_P(ResultDialogRows, ShowEachPlaceWithThePrizeAndTheSavedTotal) {
    const Finish& f = GetParam();
    setUpGame(f.type, "hxxx");
    // A non-zero start makes seat 0's total differ from its prize, so a row that mixed the two up
    // would not match the save.
    game()->setScore(0, 7);  // earlier games count in the totals
    LocalGameScene* t = startTable();
    wait(0.1);
    for (int r = 0; r < 4; ++r) game()->setRank(r, r < static_cast<int>(f.places.size()) ? f.places[r] : -1);
    t->setState(LocalGameScene::kOver);
    frame();
    ASSERT_NE(t->resultDialog(), nullptr);
    expectDialogMatchesSave();
    for (size_t i = 0; i < f.badges.size(); ++i) {
        auto* badge = dynamic_cast<SpriteSlot*>(node("resultDialog/dialog/slot" + std::to_string(i) + "/spRank"));
        ASSERT_NE(badge, nullptr);
        // The same image as a fresh badge showing the expected number.
        qv::Node* fresh = NodeFromFile("ui/game/localresultplayerslot.xml");
        auto* expected = dynamic_cast<SpriteSlot*>(fresh ? fresh->getChildByName("spRank") : nullptr);
        ASSERT_NE(expected, nullptr);
        expected->setTextureIDX(f.badges[i]);
        // Two badge images can lie in one texture, so the rectangle is compared as well.
        EXPECT_EQ(badge->getTexture(), expected->getTexture()) << "row " << i;
        EXPECT_TRUE(badge->getTextureRect() == expected->getTextureRect()) << "row " << i;
    }
    EXPECT_EQ(label("resultDialog/dialog/lbWinner"), f.winner);

    // The panel fits its rows: the buttons come right under the last row
    // (no empty band), inside the panel, and the panel stays centred.
    const int rows = static_cast<int>(f.badges.size());
    // Rows count from slot0, so with two badges the last row is slot1.
    const float rowY = node("resultDialog/dialog/slot" + std::to_string(rows - 1))->getPosition().y;
    qv::Node* button = node("resultDialog/dialog/menu/btBack");
    // The button's position is relative to the menu, so the two are added to get dialog
    // coordinates. Half the height leads from the centre to the top edge, as y grows upwards.
    const float buttonTop = node("resultDialog/dialog/menu")->getPosition().y + button->getPosition().y +
                            button->getContentSize().height / 2;
    const float buttonBottom = buttonTop - button->getContentSize().height;
    EXPECT_GT(rowY - 38 - buttonTop, 10.0f);
    EXPECT_LT(rowY - 38 - buttonTop, 60.0f);
    qv::Node* panel = node("resultDialog/dialog/spPanel");
    const float panelTop = panel->getPosition().y + panel->getContentSize().height / 2;
    const float panelBottom = panelTop - panel->getContentSize().height;
    EXPECT_LT(panelBottom, buttonBottom - 20);
    EXPECT_GT(panelBottom, buttonBottom - 70);
    // Edges at equal distances from the dialog's origin cancel out: 150 and -150 add up to 0.
    EXPECT_NEAR(panelTop + panelBottom, 0.0f, 1.0f);
    EXPECT_GT(node("resultDialog/dialog/spRibbon")->getPosition().y, node("resultDialog/dialog/lbWinner")->getPosition().y);
}

// Seat names count from one, so finishing order {1, 0, 2, 3} expects "Seat2". In the team case
// seats 2 and 3 take the first two places, which makes Team B the winner.
INSTANTIATE_TEST_SUITE_P(Games, ResultDialogRows,
                         ::testing::Values(Finish{Solo11, {1, 0, 2, 3}, {0, 3}, "Seat2 wins!"},
                                           Finish{Solo111, {2, 0, 1, 3}, {0, 1, 3}, "Seat3 wins!"},
                                           Finish{Solo1111, {3, 1, 0, 2}, {0, 1, 2, 3}, "Seat4 wins!"},
                                           Finish{Team, {2, 3, 0, 1}, {0, 0, 3, 3}, "Team B wins!"}));

TEST_F(ResultDialog, ADoneReportWithoutAChoiceChangesNothing) {
    LocalGameScene* t = finishWith(Solo11, {0, 1});
    // Both ways of reporting the end of an advertisement are tried, with no button pressed before
    // them.
    ADManager::DoneInterstitialAD();
    ADManager::OnInterstitialClosed();
    wait(1.0);
    EXPECT_EQ(table(), t);
    EXPECT_EQ(t->resultDialog()->getChoice(), LocalResultDialog::kNone);
}

TEST_F(ResultDialog, RetryLeavesWhenTheAdvertisementReportsDone) {
    LocalGameScene* t = finishWith(Solo11, {0, 1});
    // Copied now because the table is replaced later. Serials are compared instead of pointers,
    // since a new table could be allocated at the old address.
    const int serial = t->serial();
    ASSERT_TRUE(tap("resultDialog/dialog/menu/btRetry"));
    wait(0.4);
    EXPECT_EQ(table(), t);  // the stand-in reports after 500 ms
    wait(0.3);
    ASSERT_NE(table(), nullptr);
    EXPECT_NE(table()->serial(), serial);
    EXPECT_EQ(table()->getState(), LocalGameScene::kStart);
}

TEST_F(ResultDialog, LeavesByItselfIfTheAdvertisementNeverReports) {
    // Installed before the tap, so the advertisement requested by the button already goes to the
    // silent bridge.
    qv::PlatformBridge::install(std::make_unique<SilentAds>());
    LocalGameScene* t = finishWith(Solo11, {1, 0});
    ASSERT_TRUE(tap("resultDialog/dialog/menu/btBack"));
    // Stops 0.1 s short of the limit, where the table must still be there; the next wait ends 0.1
    // s past it.
    wait(LocalResultDialog::kLeaveMs / 1000.0 - 0.1);
    EXPECT_EQ(table(), t);
    wait(0.2);
    EXPECT_TRUE(inLobby());
}

TEST_F(ResultDialog, TheFirstChoiceWinsAndTheDialogLeavesOnce) {
    LocalGameScene* t = finishWith(Solo11, {0, 1});
    ASSERT_TRUE(tap("resultDialog/dialog/menu/btBack"));
    // The tap itself still has to succeed; it just may not replace the choice already made.
    ASSERT_TRUE(tap("resultDialog/dialog/menu/btRetry"));
    EXPECT_EQ(t->resultDialog()->getChoice(), LocalResultDialog::kBack);
    ADManager::DoneInterstitialAD();  // a second report, before the real one
    wait(1.0);
    EXPECT_TRUE(inLobby());
}

TEST_F(ResultDialog, EnterPlaysAgainAndEscapeGoesBack) {
    LocalGameScene* t = finishWith(Solo11, {0, 1});
    const int serial = t->serial();
    key(qv::KeyCode::Enter);
    wait(0.7);
    ASSERT_NE(table(), nullptr);
    EXPECT_NE(table()->serial(), serial);

    // The first half ended on a new table, so a second finished game is set up to try the other
    // key.
    t = finishWith(Solo11, {0, 1});
    key(qv::KeyCode::Back);
    EXPECT_FALSE(t->gameMenu()->isOpen());  // the back key is the dialog's now
    wait(0.7);
    EXPECT_TRUE(inLobby());
}

TEST_F(ResultDialog, WithoutALobbyBackStartsANewGame) {
    // Takes back the route registered in SetUp(), leaving Back without a scene to go to.
    ScreenRoutes::Register(ScreenRoutes::kLobby, {});
    LocalGameScene* t = finishWith(Solo11, {0, 1});
    const int serial = t->serial();
    ASSERT_TRUE(tap("resultDialog/dialog/menu/btBack"));
    wait(0.7);
    ASSERT_NE(table(), nullptr);
    EXPECT_NE(table()->serial(), serial);
}
