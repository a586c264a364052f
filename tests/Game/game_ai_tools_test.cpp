/*
 * Checks the capture statistics and the self-play runs, largely through the lines they log. The
 * DeadPos tables are static and shared, so a test that needs exact counts resets them first, and
 * the one that fills the recorded tables puts zeros back. The self-play tests run whole games and
 * check totals and line shapes that hold whatever is thrown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include "Game/Game.h"
#include "Game/GameAI.h"
#include "tests/support/LogCapture.h"

namespace {

// Each entry takes two characters, so entry p starts at index 2 * p; the tests below edit the
// string on that basis.
std::string zeros() {
    std::string s;
    for (int i = 0; i < 31; ++i) s += "0,";
    return s;
}

}  // namespace

TEST(DeadPos, PrintAfterResetLogsHeadingAnd31Zeros) {
    // Gives the reset something to clear, even when this test runs first.
    GameAI::DeadPos[23].fetch_add(2);
    GameAI::ResetDeadPos();
    LogCapture log;
    GameAI::PrintDeadPos();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"PrintDeadPos", zeros()}));
}

TEST(DeadPos, CaptureOfAStackOfTwoAddsTwoAtItsPosition) {
    GameAI::ResetDeadPos();
    AEL::intrusive_ptr<Game> g(new Game());
    g->setTestPlay(true);
    g->setup(Solo11);
    g->readyForPlay();
    g->getPlayer(1)->setMalRoute(0, 53);
    g->getPlayer(1)->setMalRoute(1, 53);
    g->getPlayer(0)->setMalRoute(0, 27);
    // Routes 53 and 68 share position 23, so the arriving piece takes both.
    EXPECT_EQ(g->moveMal(27, 68), 2);
    EXPECT_EQ(GameAI::DeadPos[23].load(), 2);
    LogCapture log;
    GameAI::PrintDeadPos();
    std::string want = zeros();
    want.replace(2 * 23, 1, "2");
    EXPECT_EQ(log.lines.at(1), want);
}

TEST(DeadPos, DebugPrintLogsTheFourRecordedTablesInTypeOrder) {
    for (int p = 0; p < 31; ++p) GameAI::DeadPos_Solo11[p] = 1;
    GameAI::DeadPos_Team[30] = -4;
    LogCapture log;
    GameAI::DebugPrintDeadPos();
    std::string ones;
    for (int i = 0; i < 31; ++i) ones += "1,";
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0], ones);
    // Sixty characters hold entries 0 to 29; the last entry is the -4 stored at 30.
    EXPECT_EQ(log.lines[3], zeros().substr(0, 60) + "-4,");
    for (auto* t : {GameAI::DeadPos_Solo11, GameAI::DeadPos_Team})
        for (int p = 0; p < 31; ++p) t[p] = 0;
}

TEST(SelfPlay, TestGamePlaysUntilOverWithFinishersRanked) {
    std::srand(5);
    for (int type : {Solo11, Solo111, Solo1111, Team}) {
        AEL::intrusive_ptr<Game> g(new Game());
        g->setTestPlay(true);
        g->setup(type);
        for (int s = 0; s < g->getPlayerCount(); ++s) g->getPlayer(s)->setAILevel(type == Team ? 1 : 0);
        GameAI::TestGame(g.get());
        EXPECT_TRUE(g->isOver()) << type;
        // A solo game is over when one seat is left, so four players give three finishers; a team
        // game ends with its first finisher.
        const int finishers = type == Team ? 1 : g->getPlayerCount() - 1;
        EXPECT_EQ(g->getFinishedPlayerCount(), finishers) << type;
        for (int r = 0; r < finishers; ++r) EXPECT_TRUE(g->getPlayer(g->getRank(r))->isFinished()) << type;
    }
}

TEST(SelfPlay, MatchLogsWinsThatAddUpToTheGames) {
    LogCapture log;
    int wins[2] = {-1, -1};
    int progressCalls = 0;
    GameAI::TestMatch(10, 2, 0, wins, [&](int done, int total) {
        EXPECT_EQ(total, 10);
        // Progress must come once per game, counting from 1 to 10.
        EXPECT_EQ(done, ++progressCalls);
    });
    EXPECT_EQ(wins[0] + wins[1], 10);
    EXPECT_EQ(progressCalls, 10);
    ASSERT_GE(log.lines.size(), 2u);
    EXPECT_EQ(log.lines.front(), "TestMatch Times-10, AI0-2, AI1-0");
    EXPECT_EQ(log.lines.back(),
              "TestMatch Result AI0-" + std::to_string(wins[0]) + ", AI1-" + std::to_string(wins[1]));
}

TEST(SelfPlay, DeadPosRunLogsItsArgumentsThenAFileLine) {
    LogCapture log;
    GameAI::TestDeadPos(20, Solo1111, 0);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[0], "TestDeadPos Times-20, Type-2, AI-0");
    EXPECT_EQ(log.lines[1], "PrintDeadPos");
    // The counts depend on random play, so only the shape is matched: 31 unsigned numbers, each
    // followed by a comma.
    EXPECT_TRUE(std::regex_match(log.lines[2], std::regex("(\\d+,){31}"))) << log.lines[2];
    EXPECT_NE(log.lines[2], zeros());  // twenty four-player games always capture
    EXPECT_EQ(GameAI::DeadPos[0].load() + GameAI::DeadPos[30].load(), 0);  // nobody is caught off the board
}
