// The table's state machines with the real layout: announcements, a broken
// translation of the turn notice.

#include <algorithm>

#include "TableFixture.h"
#include "scenes/game/YutBoard.h"
#include "scenes/game/YutPan.h"
#include "Game/YutRule.h"
#include "system/base/StringBag.h"

namespace {

// Counts exact matches only, and returns int so that the result compares directly with the
// literals in the tests.
int count(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}

}  // namespace

TEST_F(TableTest, EnteringTheOrderPhaseAnnouncesItOnce) {
    setUpGame(Solo1111, "hxxx");
    // The result is dropped on purpose: this empties the record, so the counts below cover only
    // what the table plays from its start.
    takeSounds();
    LocalGameScene* t = startTable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getState(), LocalGameScene::kStart);
    wait(2.4);
    EXPECT_TRUE(inState(LocalGameScene::kOrder, 1));
    EXPECT_EQ(label("head/lbNotice"), the<StringBag>().get("stOrder"));
    // Brings the total to 3.7 s, when step 2 waits for the first throw. Other tests here wait 3.7
    // s in one go to reach the same point.
    wait(1.2 + 0.1);
    EXPECT_TRUE(inState(LocalGameScene::kOrder, 2));
    EXPECT_EQ(label("head/lbNotice"), "Seat1's turn");
    wait(2.0);  // the human seat has not thrown: nothing more may happen
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(count(sounds, "start.wav"), 1);
    EXPECT_EQ(count(sounds, "turn.wav"), 1);
    EXPECT_TRUE(inState(LocalGameScene::kOrder, 2));
}

TEST_F(TableTest, EnteringPlayAnnouncesTheStartOnce) {
    setUpGame(Solo11, "hx");
    LocalGameScene* t = startTable();
    wait(3.7);
    game()->readyForPlay();
    // The order phase has played start.wav and turn.wav as well; left in the record, they would
    // raise both counts to 2.
    takeSounds();
    t->setState(LocalGameScene::kPlay);
    wait(1.7);
    EXPECT_TRUE(inState(LocalGameScene::kPlay, 2));
    wait(1.0);
    EXPECT_TRUE(inState(LocalGameScene::kPlay, 3));
    const std::vector<std::string> sounds = takeSounds();
    EXPECT_EQ(count(sounds, "start.wav"), 1);
    EXPECT_EQ(count(sounds, "turn.wav"), 1);
}

TEST_F(TableTest, ABrokenTurnNoticeTranslationShowsAsWritten) {
    StringBag& bag = the<StringBag>();
    // The string bag is shared with the other tests, so the working text is kept and put back
    // after the loop. The checks in the loop are EXPECTs, which let the restore run even when one
    // fails.
    const std::string good = bag.get("stOrderWho");
    for (const char* broken : {"%d %s %", "%s%s%n", "%"}) {
        bag.add("stOrderWho", broken);
        setUpGame(Solo11, "hx");
        startTable();
        wait(3.7);
        EXPECT_TRUE(inState(LocalGameScene::kOrder, 2));
        const std::string shown = label("head/lbNotice");
        // Only the first %s is replaced by the name and everything else stays literal: "%s%s%n"
        // becomes "Seat1%s%n", and a lone "%" is shown unchanged.
        const std::string expected = std::string(broken) == "%d %s %" ? "%d Seat1 %"
                                     : std::string(broken) == "%"     ? "%"
                                                                      : "Seat1%s%n";
        EXPECT_EQ(shown, expected) << broken;
    }
    bag.add("stOrderWho", good);
}

TEST_F(TableTest, FindsItsPartsInTheLayout) {
    setUpGame(Solo11, "hx");
    LocalGameScene* t = startTable();
    EXPECT_NE(t->board(), nullptr);
    EXPECT_NE(t->pan(), nullptr);
    EXPECT_NE(t->tagControl(), nullptr);
    EXPECT_NE(t->gameMenu(), nullptr);
    EXPECT_NE(node("head/lbNotice"), nullptr);
}

TEST_F(TableTest, TheLayoutElementBuildsATableThatTheRunningScreenLookupDoesNotFind) {
    setUpGame(Solo11, "hx");
    driver();
    qv::Scene* scene = LocalGameScene::createScene();
    ASSERT_NE(scene, nullptr);
    // The table is a child of the created scene, found by tag 1, and not the scene itself.
    EXPECT_NE(dynamic_cast<LocalGameScene*>(scene->getChildByTag(1)), nullptr);
    m_driver->runScene(scene);
    EXPECT_EQ(SceneUtil::runningScreen(), nullptr);
}

// Both seats human, in play, the first seat's pad waiting: the test moves
// for it with `throwType` pending, from station 4 onto station 7 where the
// other seat stands (three hops, 750 ms on screen).
class TableCapture : public TableTest {
protected:
    LocalGameScene* captureWith(int throwType) {
        setUpGame(Solo11, "hh");
        LocalGameScene* t = startTable();
        wait(3.7);
        game()->readyForPlay();
        t->setState(LocalGameScene::kPlay);
        EXPECT_TRUE(runUntil([&] { return inState(LocalGameScene::kPlay, 3); }, 5));
        // Either seat may have won the first turn, so the test asks who moves; with two seats, 1 -
        // mover is the other one.
        const int mover = game()->getCurPlayerIDX();
        game()->getPlayer(mover)->setMalRoute(0, 4);
        game()->getPlayer(1 - mover)->setMalRoute(0, 7);
        // The routes were written straight into the players, so the board has to be told to place
        // its pieces again.
        t->board()->updateMals();
        // The pad is waiting for a throw at this point. It is sent out and set idle so that a
        // waiting state seen later can only come from a new entry.
        t->pan()->setOutside();
        t->pan()->setState(YutPan::kStateIdle);
        frames(30);
        game()->getPlayer(mover)->incYutCount(throwType);
        game()->getPlayer(mover)->incYutCount(YutType::Do);  // one throw left after the move
        takeSounds();
        // The stations are passed in directly, so the Mo test makes the same three-hop move as the
        // Gul test and only the throw type differs.
        t->moveMal(4, 7, throwType);
        return t;
    }
};

TEST_F(TableCapture, TheCatchIsToldWhenTheMoverLandsAndTheBonusThrowWaitsForTheBurst) {
    LocalGameScene* t = captureWith(YutType::Gul);
    // 0.6 s is before the landing at 750 ms; the next wait ends at 0.8 s, just after it.
    wait(0.6);
    EXPECT_NE(label("head/lbNotice"), the<StringBag>().get("stCatch")) << "not while the piece is on its way";
    EXPECT_EQ(count(takeSounds(), "nice.wav"), 0);
    wait(0.2);
    EXPECT_EQ(label("head/lbNotice"), the<StringBag>().get("stCatch"));
    EXPECT_EQ(count(takeSounds(), "nice.wav"), 1);
    wait(0.6);
    EXPECT_NE(t->pan()->getState(), YutPan::kStateWaiting) << "the pad stays out during the burst";
    // Now 1.7 s after the move began. The burst was still holding the pad back at 1.4 s, so the
    // bonus throw has to open in between.
    wait(0.3);
    EXPECT_TRUE(inState(LocalGameScene::kPlay, 3));
    EXPECT_EQ(t->pan()->getState(), YutPan::kStateWaiting);
    EXPECT_EQ(label("head/lbNotice"), the<StringBag>().get("stCatch")) << "still told while the pad comes in";
}

TEST_F(TableCapture, ACatchWithAMoGivesNoBonusAndTheChoiceComesAfterTheBurst) {
    LocalGameScene* t = captureWith(YutType::Mo);
    wait(1.4);
    EXPECT_EQ(label("head/lbNotice"), the<StringBag>().get("stCatch"));
    wait(0.3);
    // Step 5 is the choice of a piece for the remaining Do; a bonus throw would have led to step
    // 3, as it does after a Gul.
    EXPECT_TRUE(inState(LocalGameScene::kPlay, 5));
    EXPECT_NE(t->pan()->getState(), YutPan::kStateWaiting);
    EXPECT_EQ(label("head/lbNotice"), the<StringBag>().get("stChoiceMal"));
}

TEST_F(TableTest, OnceTheOrderIsDecidedTheLineSaysWhoGoesFirst) {
    setUpGame(Solo111, "hxx", 4);
    LocalGameScene* t = startTable();
    ASSERT_TRUE(runUntil(
        [&] {
            // The condition also does the playing: it presses Space whenever the pad waits for the
            // human seat, and the computer seats throw by themselves. Without it the order phase
            // would stop at the human's turn.
            if (t->pan()->getState() == YutPan::kStateWaiting && game()->getCurPlayer()->getPlayerType() == 1)
                key(qv::KeyCode::Space);
            return inState(LocalGameScene::kOrder, 5);
        },
        60));
    // getTurnOrder(0) gives the seat that goes first, which need not be seat 0, so the name is
    // looked up instead of written out.
    const std::string first = game()->getPlayer(game()->getTurnOrder(0))->getName();
    EXPECT_EQ(label("head/lbNotice"), first + " goes first");
    EXPECT_EQ(game()->getCurPlayer()->getName(), first);
}
