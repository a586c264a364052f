// The computer player on the table: timing of the answer, answers that no
// longer apply, a seat without a move, and the worker thread's end.

#include <chrono>
#include <cstdio>
#include <thread>

#include "TableFixture.h"
#include "engine/platform/TimeSource.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

}  // namespace

class TableAI : public TableTest {
protected:
    // A two-seat game in play, seat 0's turn, its throw booked by hand
    // (`pending`, throw types) and the decision step on its way: seat 0 is
    // a computer of `level` from here on. Both seats are human until then,
    // so the pad never throws by itself.
    LocalGameScene* reachDecision(int level, std::initializer_list<int> pending) {
        setUpGame(Solo11, "hh");
        LocalGameScene* t = startTable();
        wait(3.7);  // the order phase waits for seat 0's throw
        game()->readyForPlay();
        t->setState(LocalGameScene::kPlay);
        EXPECT_TRUE(runUntil([&] { return inState(LocalGameScene::kPlay, 3); }, 3.0));
        GOPlayer* p = game()->getCurPlayer();
        EXPECT_EQ(game()->getCurPlayerIDX(), 0);
        p->setPlayerType(2);
        p->setAILevel(level);
        for (int type : pending) p->incYutCount(type);
        t->setPlayState(5);
        EXPECT_TRUE(runUntil([&] { return t->isThinking(); }, 1.0));
        return t;
    }
    int now() const { return the<BasicSystem>().getCurrentTime(); }
};

class TableAITiming : public TableAI, public ::testing::WithParamInterface<int> {};

// However long the search takes on this machine (the parameter slows it by
// that many wall milliseconds), the move lands on the first frame at least
// 1200 ms of game time after the search started.
TEST_P(TableAITiming, TheMoveLandsOnTheFirstFrameAtLeast1200msAfterTheSearchStarted) {
    AIWorker::SetExtraThinkMs(GetParam());
    LocalGameScene* t = reachDecision(2, {YutType::Gae, YutType::Do});
    const int started = now();
    RulesReferee referee;
    ASSERT_TRUE(runUntil([&] { return referee.moves() == 1; }, 3.0));
    const int applied = now();
    EXPECT_GE(applied - started, LocalGameScene::kAIMinMs);
    EXPECT_LT(applied - started, LocalGameScene::kAIMinMs + 17);
    EXPECT_FALSE(t->isThinking());
}

INSTANTIATE_TEST_SUITE_P(SearchTime, TableAITiming, ::testing::Values(0, 300));

TEST_F(TableAI, AnAnswerForAnotherDecisionIsDropped) {
    LocalGameScene* t = reachDecision(1, {YutType::Gul});
    RulesReferee referee;
    AIAnswer stale;
    stale.sceneSerial = t->serial();
    stale.decisionSerial = t->decisionSerial() - 1;
    stale.fromRoute = 0, stale.toRoute = 4, stale.yutType = YutType::Gul;
    LocalGameScene::DeliverAIAnswer(stale);
    AIAnswer otherTable = stale;
    otherTable.sceneSerial = t->serial() + 1000;
    otherTable.decisionSerial = t->decisionSerial();
    LocalGameScene::DeliverAIAnswer(otherTable);
    wait(0.5);
    EXPECT_EQ(referee.moves(), 0);
    ASSERT_TRUE(runUntil([&] { return referee.moves() == 1; }, 2.0));
    EXPECT_EQ(game()->getPlayer(0)->getMalRoute(0), 3);  // the search's own Gul, once
}

// Quitting to a new table while the search runs: the new game is written
// meanwhile (the search has its own copy) and the late answer moves nothing
// in it.
TEST_F(TableAI, ALateAnswerDoesNotMoveAPieceInTheNextGame) {
    AIWorker::SetExtraThinkMs(200);
    LocalGameScene* old = reachDecision(2, {YutType::Yut, YutType::Do});
    const int oldSerial = old->serial();
    ASSERT_TRUE(SceneUtil::Replace<LocalGameScene>());
    frame();
    LocalGameScene* fresh = table();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->serial(), oldSerial);
    EXPECT_EQ(LocalGameScene::FindBySerial(oldSerial), nullptr);
    RulesReferee referee;
    wait(3.0);
    EXPECT_EQ(referee.moves(), 0);
    int routes[16];
    game()->copyMalRoutes(routes);
    for (int r : routes) EXPECT_EQ(r, 0);
}

TEST_F(TableAI, ASeatWithoutAMovePassesTheTurn) {
    // A pending Nack is a throw but moves nothing: no candidate at all.
    LocalGameScene* t = reachDecision(2, {YutType::Nack});
    RulesReferee referee;
    ASSERT_TRUE(runUntil([&] { return !t->isThinking(); }, 2.0));
    EXPECT_EQ(referee.moves(), 0);
    EXPECT_EQ(game()->getCurPlayerIDX(), 1);
    EXPECT_TRUE(inState(LocalGameScene::kPlay, 2));
}

// In real time the frame thread never waits for a search: a search that
// takes 1.5 s is applied as soon as it ends, and no frame is held up
// meanwhile. Run in a child process, which switches to the wall clock.
TEST_F(TableAI, InRealTimeNoFrameWaitsForTheSearch) {
    EXPECT_EXIT(
        {
            LocalGameScene* t = reachDecision(2, {YutType::Gae, YutType::Do});
            RulesReferee referee;
            if (!runUntil([&] { return referee.moves() == 1; }, 3.0)) std::exit(2);
            // The next decision step (due 800 ms after the move) runs on the
            // wall clock, with a slow search.
            qv::TimeSource::inst().useWall();
            AIWorker::SetExtraThinkMs(1500);
            double longest = 0;
            Clock::time_point searchStart = Clock::now();
            const Clock::time_point begin = Clock::now();
            while (referee.moves() == 1 && msSince(begin) < 6000) {
                const Clock::time_point f = Clock::now();
                const bool before = t->isThinking();
                frame();
                if (!before && t->isThinking()) searchStart = f;
                longest = std::max(longest, msSince(f));
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            const double took = msSince(searchStart);
            std::fprintf(stderr, "moves %d longest frame %.1f ms applied after %.0f ms\n", referee.moves(), longest,
                         took);
            std::exit(referee.moves() == 2 && longest < 100 && took >= 1500 && took < 1900 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The window closes while a search runs: the process ends cleanly, the
// search finished (its log line is written) before the services it reads
// are gone.
TEST_F(TableAI, ClosingTheAppMidSearchExitsCleanly) {
    EXPECT_EXIT(
        {
            AIWorker::SetExtraThinkMs(400);
            reachDecision(2, {YutType::Gae, YutType::Do});
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "AI-[0-9]+,[0-9]+,[0-9]+");
}
