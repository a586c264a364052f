/*
 * Checks a game from setup to the final ranking: defaults, moves with captures, turn changes and
 * prizes. Many tests start from a game whose phases have already run, write route codes straight
 * into the seats, call a Game method and read the seats back. Where messages matter, the
 * BusRecorder is created after the preparation so that earlier posts are not counted. In play,
 * getRank takes a rank and gives the seat that holds it. finishTheGame pays by that ranking, so
 * addLeftFinishedPlayers has to complete it first.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "BusRecorder.h"
#include "Game/Game.h"
#include "Game/GameAI.h"
#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"

namespace {

using Routes = std::array<int, 4>;

// A game of the type in play with the turn order 0, 1, 2, 3 and the given
// routes per seat. Not in test play, so its messages can be observed.
AEL::intrusive_ptr<Game> playGame(int type, std::array<Routes, 4> routes = {}) {
    // The phases run first and the routes are written last, so the tests start from exactly the
    // given position. Seats past the player count get theirs too; with no routes given, all pieces
    // wait at 0.
    AEL::intrusive_ptr<Game> g(new Game());
    g->setup(type);
    g->readyForOrder();
    g->readyForPlay();
    for (int s = 0; s < 4; ++s) {
        for (int m = 0; m < 4; ++m) g->getPlayer(s)->setMalRoute(m, routes[s][m]);
    }
    return g;
}

Routes routesOf(const Game& g, int seat) {
    const GOPlayer& p = *g.getPlayer(seat);
    return {p.getMalRoute(0), p.getMalRoute(1), p.getMalRoute(2), p.getMalRoute(3)};
}

// Does both halves of finishing by hand: all four pieces go home, then the seat is entered in the
// ranking. Game::moveMal is not involved, so nothing is captured on the way.
void finish(Game& g, int seat) {
    for (int m = 0; m < 4; ++m) g.getPlayer(seat)->setMalRoute(m, kMalRouteHome);
    g.addFinishedPlayer(seat);
}

// ------------------------------------------------------------ setup

TEST(GameSetup, TwoPlayerDefaults) {
    StringBag& bag = AEL::BaseSystem<StringBag>::inst();
    // Only the name for seat 0 is registered, so seat 1 shows the fallback: an exclamation mark
    // followed by the missing key.
    bag.add("wdDefaultPlayerName00", "Kim");
    AEL::intrusive_ptr<Game> g(new Game());
    g->setup(Solo1111);
    g->getPlayer(2)->setCharacterType(7);
    g->setScore(1, 40);
    g->setup(Solo11);
    // The string bag is a shared instance, so it is emptied before other tests can see the entry.
    // The name check below still passes because setup has already stored the name in the player.
    bag.clear();

    EXPECT_EQ(g->getPlayerCount(), 2);
    EXPECT_FALSE(g->isTeam());
    EXPECT_EQ(g->getPlayer(0)->getPlayerType(), 1);
    EXPECT_EQ(g->getPlayer(1)->getPlayerType(), 2);
    EXPECT_EQ(g->getPlayer(1)->getAILevel(), 0);
    EXPECT_EQ(g->getPlayer(0)->getName(), "Kim");
    EXPECT_EQ(g->getPlayer(1)->getName(), "!wdDefaultPlayerName01");
    EXPECT_EQ(g->getPlayer(1)->getCharacterType(), 1);
    EXPECT_EQ(g->getPlayer(1)->getMalType(), 1);
    EXPECT_EQ(g->getPlayer(2)->getCharacterType(), 7) << "seats above the count are left alone";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g->getScore(i), 0);
    const int prizes[] = {10, 5, -5, -10};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(g->getPrize(r), prizes[r]);
}

TEST(GameSetup, GameTypesGiveCountsAndTeams) {
    AEL::intrusive_ptr<Game> g(new Game());
    const int counts[] = {2, 3, 4, 4};
    // The loop number itself is passed as the game type, so the table depends on the types having
    // the values 0 to 3.
    for (int t = 0; t < 4; ++t) {
        g->setup(t);
        EXPECT_EQ(g->getPlayerCount(), counts[t]);
        EXPECT_EQ(g->isTeam(), t == Team);
        EXPECT_EQ(g->getTeamCount(), t == Team ? 2 : counts[t]);
    }
    g->setup(9);
    EXPECT_EQ(g->getPlayerCount(), 4) << "unknown type keeps the count";
    EXPECT_FALSE(g->isTeam());
}

TEST(GameSetup, TeamPartnersShareTheirTeamsPieceStyle) {
    AEL::intrusive_ptr<Game> g(new Game());
    g->setup(Team);
    const int fresh[] = {1, 1, 0, 0};  // team A blue wave, team B red sun
    for (int s = 0; s < 4; ++s) EXPECT_EQ(g->getPlayer(s)->getMalType(), fresh[s]) << s;
    struct Case {
        int seat, mal;
        int expected[4];
    } cases[] = {
        {3, 4, {1, 1, 4, 4}},  // a new style for the team
        {0, 4, {4, 4, 1, 1}},  // the other team's: the teams swap
        {1, 2, {2, 2, 1, 1}},
    };
    // The cases build on each other: {1, 1, 0, 0} becomes {1, 1, 4, 4}, then the teams swap to {4,
    // 4, 1, 1}, then seat 1 takes its whole team to 2. Reordering them would change the expected
    // styles.
    for (const auto& c : cases) {
        g->changeMal(c.seat, c.mal);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(g->getPlayer(s)->getMalType(), c.expected[s]) << c.seat << c.mal << s;
    }
    g->setup(Solo1111);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(g->getPlayer(s)->getMalType(), s) << "free for all: one style a seat";
}

TEST(GameSetup, PrizesAreClampedAndOnlyPlayingRanksChange) {
    AEL::intrusive_ptr<Game> g(new Game());
    g->setup(Solo111);
    // Values are held to -100 through 100. Rank 3 is not played for in a three-player game and
    // rank -1 does not exist, so the last two calls leave the prizes alone.
    g->setPrize(1, 250);
    EXPECT_EQ(g->getPrize(1), 100);
    g->setPrize(1, -250);
    EXPECT_EQ(g->getPrize(1), -100);
    g->setPrize(3, 5);
    g->setPrize(-1, 5);
    EXPECT_EQ(g->getPrize(3), -10);
}

TEST(GameSetup, ChangingACharacterSwapsWithItsHolder) {
    BusRecorder bus;
    AEL::intrusive_ptr<Game> g(new Game());
    g->setup(Solo1111);
    g->changeCharacter(1, 3);
    EXPECT_EQ(g->getPlayer(1)->getCharacterType(), 3);
    EXPECT_EQ(g->getPlayer(3)->getCharacterType(), 1);
    g->changeMal(0, 2);
    EXPECT_EQ(g->getPlayer(0)->getMalType(), 2);
    EXPECT_EQ(g->getPlayer(2)->getMalType(), 0);
    g->changeMal(2, 5);  // nobody holds 5
    EXPECT_EQ(g->getPlayer(2)->getMalType(), 5);
    // Two swaps and one plain change post one message each. Neither setup nor the refused change
    // for seat 2 adds another, so the count is still 3 at the end.
    EXPECT_EQ(bus.count(Game::kEventSetting), 3);

    g->setup(Solo11);
    g->changeCharacter(2, 0);  // seat 2 does not play
    EXPECT_EQ(g->getPlayer(0)->getCharacterType(), 0);
    EXPECT_EQ(bus.count(Game::kEventSetting), 3);
}

TEST(GameSetup, ResetAndNackPostTheSettingMessage) {
    BusRecorder bus;
    AEL::intrusive_ptr<Game> g(new Game());
    g->setup(Solo11);
    g->setScore(0, 30);
    g->setPrize(0, 1);
    g->reset();
    EXPECT_EQ(g->getScore(0), 0);
    EXPECT_EQ(g->getPrize(0), 10);
    g->setEnableNack(true);
    EXPECT_TRUE(g->isEnableNack());
    EXPECT_EQ(bus.count(Game::kEventSetting), 2);
}

TEST(GameSetup, RandomTrialTakesPlayStateButNotSeatsOrScores) {
    auto src = playGame(Solo111, {{{3, 3, 0, 83}, {25, 0, 0, 0}, {50, 68, 0, 0}}});
    src->setEnableNack(true);
    src->getPlayer(1)->incYutCount(YutType::Gul);
    src->getPlayer(1)->setName("Lee");
    src->setScore(2, 15);
    src->setTurnIndex(1);
    src->addFinishedPlayer(0);

    src->getPlayer(2)->setAILevel(2);
    // The trial is in test play, so moves made in it post nothing. Its seats become random players
    // without touching the source, whose seat 2 keeps AI level 2.
    AEL::intrusive_ptr<Game> trial = Game::NewRandomTrial(src.get());
    EXPECT_EQ(trial->getPlayerCount(), 3);
    EXPECT_TRUE(trial->isEnableNack());
    EXPECT_EQ(trial->getCurPlayerIDX(), 1);
    EXPECT_EQ(trial->getRank(0), 0);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(routesOf(*trial, s), routesOf(*src, s));
    EXPECT_EQ(trial->getPlayer(1)->getYutCount(YutType::Gul), 1);
    EXPECT_NE(trial->getPlayer(1)->getName(), "Lee");
    EXPECT_EQ(trial->getScore(2), 0);
    EXPECT_TRUE(trial->isTestPlay());
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(trial->getPlayer(s)->isTestPlay());
        EXPECT_EQ(trial->getPlayer(s)->getPlayerType(), 2) << "every seat plays random moves";
        EXPECT_EQ(trial->getPlayer(s)->getAILevel(), 0);
    }
    EXPECT_EQ(src->getPlayer(2)->getAILevel(), 2);
}

TEST(GameSetup, CopyIsDeep) {
    auto src = playGame(Solo11, {{{3, 0, 0, 0}}});
    // This copy lives on the stack without an intrusive_ptr, so its count has to start at 0 and
    // must not take over the references held on src.
    Game copy(*src);
    copy.getPlayer(0)->setMalRoute(0, 9);
    EXPECT_EQ(src->getPlayer(0)->getMalRoute(0), 3);
    EXPECT_NE(copy.getPlayer(0), src->getPlayer(0));
    EXPECT_EQ(copy.refCount(), 0) << "a copy is counted on its own";
}

// ------------------------------------------------------------ moves and captures

struct CaptureCase {
    std::array<Routes, 4> before;
    int type, from, to;
    int captured;
    // Sum of the running capture total after each stack, not the number of pieces. A pair followed
    // by a single gives 2 + 3 = 5, a single followed by a pair gives 1 + 3 = 4.
    int deadPosGain;  // at the arrival position
    std::array<Routes, 4> after;
    const char* what;
};

// Seat 0 moves in every row. Pieces are compared by station, not by route code: 20 and 36 are the
// same corner, and 53 and 68 the same centre, while 29 is another station and is left alone.
const CaptureCase kCaptures[] = {
    {{{{7, 0, 0, 0}, {8, 8, 0, 0}, {8, 0, 0, 0}}}, Solo1111, 7, 8, 3, 2 + 3,
     {{{8, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, "pair of seat 1, then single of seat 2"},
    {{{{7, 0, 0, 0}, {8, 0, 0, 0}, {8, 8, 0, 0}}}, Solo1111, 7, 8, 3, 1 + 3,
     {{{8, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, "single of seat 1, then pair of seat 2"},
    {{{{19, 0, 0, 0}, {20, 36, 0, 0}}}, Solo11, 19, 20, 2, 1 + 2,
     {{{20, 0, 0, 0}, {0, 0, 0, 0}}}, "two codes on corner 20 are both captured"},
    {{{{4, 7, 0, 0}, {6, 0, 0, 0}}}, Solo11, 4, 7, 0, 0,
     {{{7, 7, 0, 0}, {6, 0, 0, 0}}}, "own piece: merge, no capture"},
    {{{{19, 0, 0, 0}, {83, 0, 0, 0}}}, Solo11, 19, 83, 0, 0,
     {{{83, 0, 0, 0}, {83, 0, 0, 0}}}, "home captures nothing"},
    {{{{0, 0, 0, 0}, {0, 0, 0, 0}}}, Solo11, 0, 2, 0, 0,
     {{{2, 0, 0, 0}, {0, 0, 0, 0}}}, "waiting pieces are not on the board"},
    {{{{6, 0, 0, 0}, {25, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, Team, 6, 25, 1, 1,
     {{{25, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, "the team mate is sent back too"},
    {{{{52, 0, 0, 0}, {29, 0, 0, 0}, {0, 0, 0, 0}, {68, 68, 68, 0}}}, Solo1111, 52, 53, 3, 3,
     {{{53, 0, 0, 0}, {29, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}, "centre under two codes"},
};

TEST(GameMoveMal, CapturesEveryOtherStackOnTheStationAndCountsStatistics) {
    for (const CaptureCase& c : kCaptures) {
        auto g = playGame(c.type, c.before);
        const int pos = malRoute2Pos(c.to);
        // The DeadPos counters are static and carry over from case to case, so only the difference
        // is compared.
        const int deadBefore = GameAI::DeadPos[pos].load();
        EXPECT_EQ(g->moveMal(c.from, c.to), c.captured) << c.what;
        EXPECT_EQ(GameAI::DeadPos[pos].load() - deadBefore, c.deadPosGain) << c.what;
        for (int s = 0; s < 4; ++s) EXPECT_EQ(routesOf(*g, s), c.after[s]) << c.what << ", seat " << s;
    }
}

TEST(GameMoveMal, MovesTheCurrentSeatAndPostsOneBoardUpdate) {
    auto g = playGame(Solo111, {{{0, 0, 0, 0}, {3, 0, 0, 0}, {0, 0, 0, 0}}});
    // Exchanging positions 0 and 2 makes seat 2 the current one. A move that took the turn index
    // for a seat number would move seat 0 and fail here.
    g->setTurnOrder(0, 2);
    g->setTurnOrder(2, 0);
    BusRecorder bus;
    EXPECT_EQ(g->moveMal(0, 3), 1);
    EXPECT_EQ(routesOf(*g, 2), (Routes{3, 0, 0, 0}));
    EXPECT_EQ(bus.count(Game::kEventUpdate), 1);
    EXPECT_EQ(bus.ids.back(), Game::kEventUpdate) << "after the seats' own messages";
    EXPECT_EQ(bus.count(GOPlayer::kEventUpdate[2]), 1);
    EXPECT_EQ(bus.count(GOPlayer::kEventUpdate[1]), 1) << "the captured seat";
}

TEST(GameMessages, PhasesAnnounceThemselves) {
    AEL::intrusive_ptr<Game> g(new Game());
    g->setup(Solo111);
    BusRecorder bus;
    g->readyForOrder();
    EXPECT_EQ(bus.ids, (std::vector<int>{GOPlayer::kEventUpdate[0], GOPlayer::kEventUpdate[1],
                                         GOPlayer::kEventUpdate[2], GOPlayer::kEventUpdate[3]}))
        << "only the seats' own messages";
    bus.ids.clear();
    g->readyForPlay();
    EXPECT_EQ(bus.count(Game::kEventStartGame), 1);
    EXPECT_EQ(bus.ids.back(), Game::kEventStartGame);
    bus.ids.clear();
    g->setPrize(0, 3);
    g->setup(Solo11);
    EXPECT_TRUE(bus.ids.empty()) << "setPrize and setup post nothing";
}

TEST(GameMessages, TestPlayPostsNothingAtAll) {
    auto g = playGame(Solo1111, {{{7, 0, 0, 0}, {8, 0, 0, 0}}});
    // The flag is set after the phases have run and has to survive the setup call below. It also
    // has to reach the seats, whose own changes are silent here.
    g->setTestPlay(true);
    BusRecorder bus;
    g->setup(Solo1111);
    g->reset();
    g->setEnableNack(false);
    g->changeCharacter(0, 1);
    g->readyForOrder();
    g->readyForPlay();
    g->getPlayer(0)->setMalRoute(0, 7);
    g->getPlayer(1)->setMalRoute(0, 8);
    g->getPlayer(0)->incYutCount(YutType::Do);
    // Seat 1 stands on 8, so this move also takes the capture path.
    g->moveMal(7, 8);
    g->nextTurn();
    g->finishTheGame();
    EXPECT_TRUE(bus.ids.empty());
}

// ------------------------------------------------------------ turns

TEST(GameNextTurn, SkipsFinishedSeatsAndClearsThrows) {
    auto g = playGame(Solo1111);
    g->getPlayer(0)->incYutCount(YutType::Gae);
    g->getPlayer(3)->incYutCount(YutType::Mo);
    finish(*g, 1);
    // Finished seat 1 is passed over on the way from 0 to 2. The throws of seat 3, which was not
    // on turn, are cleared as well.
    EXPECT_TRUE(g->nextTurn());
    EXPECT_EQ(g->getCurPlayerIDX(), 2);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(g->getPlayer(s)->getTotalYutCount(), 0);
    EXPECT_TRUE(g->nextTurn());
    EXPECT_EQ(g->getCurPlayerIDX(), 3);
    EXPECT_TRUE(g->nextTurn());
    EXPECT_EQ(g->getCurPlayerIDX(), 0) << "wraps at the player count";
}

TEST(GameNextTurn, ReturnsToTheOnlyUnfinishedSeatOrFails) {
    auto g = playGame(Solo111);
    finish(*g, 1);
    finish(*g, 2);
    // The search goes past both finished seats and comes back to the seat that just played. Once
    // that one has finished too, nextTurn returns false.
    EXPECT_TRUE(g->nextTurn());
    EXPECT_EQ(g->getCurPlayerIDX(), 0);
    finish(*g, 0);
    EXPECT_FALSE(g->nextTurn());
}

// ------------------------------------------------------------ finishing

TEST(GameFinish, ThreePlayersEndWhenTwoAreHome) {
    auto g = playGame(Solo111);
    finish(*g, 2);
    EXPECT_FALSE(g->isOver());
    finish(*g, 2);
    EXPECT_EQ(g->getFinishedPlayerCount(), 1) << "ranked once";
    finish(*g, 0);
    EXPECT_TRUE(g->isOver());
    g->addLeftFinishedPlayers();
    // The finishing order 2, 0 is completed with seat 1. Position 3 holds seat 3, which does not
    // play.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(g->getRank(r), (std::array<int, 4>{2, 0, 1, 3})[r]);
    EXPECT_EQ(g->getPlayerRank(1), 2);
    g->setScore(1, 7);
    BusRecorder bus;
    g->finishTheGame();
    EXPECT_EQ(g->getScore(2), 10);
    EXPECT_EQ(g->getScore(0), 5);
    // Prizes are added to the score already there: 7 - 5 = 2.
    EXPECT_EQ(g->getScore(1), 2);
    EXPECT_EQ(g->getScore(3), 0) << "rank beyond the player count earns nothing";
    EXPECT_EQ(bus.ids, (std::vector<int>{Game::kEventFisishGame}));
}

TEST(GameFinish, TeamOfTheFirstFinisherWins) {
    auto g = playGame(Team);
    EXPECT_FALSE(g->isOver());
    finish(*g, 3);
    EXPECT_TRUE(g->isOver());
    g->addLeftFinishedPlayers();
    // The winning team comes first in seat order, so seat 2 stands before seat 3, the one that
    // finished. getPlayerRank gives the rank of the team, 0 or 1, and each partner receives the
    // full prize for it.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(g->getRank(r), (std::array<int, 4>{2, 3, 0, 1})[r]);
    EXPECT_EQ(g->getPlayerRank(0), 1);
    EXPECT_EQ(g->getPlayerRank(1), 1);
    EXPECT_EQ(g->getPlayerRank(2), 0);
    EXPECT_EQ(g->getPlayerRank(3), 0);
    g->finishTheGame();
    EXPECT_EQ(g->getScore(2), 10);
    EXPECT_EQ(g->getScore(3), 10);
    EXPECT_EQ(g->getScore(0), 5);
    EXPECT_EQ(g->getScore(1), 5);
}

TEST(GameFinish, FourPlayersRankTheRestInSeatOrder) {
    auto g = playGame(Solo1111);
    finish(*g, 3);
    finish(*g, 1);
    // Two finishers end a game of three but not one of four. The third ends it, and seat 2 is left
    // with rank 3 and the prize of -10.
    EXPECT_FALSE(g->isOver());
    finish(*g, 0);
    EXPECT_TRUE(g->isOver());
    g->addLeftFinishedPlayers();
    g->finishTheGame();
    const int expected[] = {-5, 5, -10, 10};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(g->getScore(s), expected[s]);
    EXPECT_EQ(g->getPlayerRank(2), 3);
}

TEST(GameFinish, UnrankedSeatHasNoRank) {
    auto g = playGame(Solo11);
    EXPECT_EQ(g->getPlayerRank(0), -1);
    EXPECT_EQ(g->getFinishedPlayerCount(), 0);
}

}  // namespace
