/*
 * Checks the phase that decides who plays first. The game names a seat, that seat gets one throw,
 * and once the round is complete calcTurnOrder turns the throws into an order value per seat.
 * While a tie remains it returns false, and restartTurnOrder has to run before the tied seats
 * throw again. When it returns true, the turn order can be read. The last test covers
 * readyForTest, which deals the order from std::rand instead of from throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Game/Game.h"

namespace {

// A fresh game of the type, in test play, at the start of the order phase.
AEL::intrusive_ptr<Game> orderGame(int type) {
    AEL::intrusive_ptr<Game> g(new Game());
    g->setTestPlay(true);
    g->setup(type);
    g->readyForOrder();
    return g;
}

// Books one throw per seat that must throw, in the order the game asks for
// them, and returns the seats that threw. throws[seat] is that seat's throw.
std::vector<int> throwRound(Game& g, const std::vector<int>& throws) {
    std::vector<int> throwers;
    do {
        // The seat is read before nextTurnOrder moves the turn on. Entries in throws for seats the
        // game passes over are not used, so the tests fill them with 0.
        const int seat = g.getTurnIndex();
        throwers.push_back(seat);
        g.getPlayer(seat)->incYutCount(throws[seat]);
    } while (!g.nextTurnOrder());
    return throwers;
}

// In this phase getRank is indexed by seat and holds its order value: a place from 0 up once
// decided, or -1 minus the best place of its group while tied.
std::vector<int> orderValues(const Game& g) {
    std::vector<int> v;
    for (int s = 0; s < g.getPlayerCount(); ++s) v.push_back(g.getRank(s));
    return v;
}

std::vector<int> turnOrder(const Game& g) {
    std::vector<int> v;
    for (int i = 0; i < 4; ++i) v.push_back(g.getTurnOrder(i));
    return v;
}

using namespace YutType;

TEST(OrderPhase, FourPlayersResolveATieOverTwoRounds) {
    auto g = orderGame(Solo1111);
    EXPECT_EQ(throwRound(*g, {Gae, Mo, Gae, Do}), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(g->calcTurnOrder());
    // Mo takes place 0 and Do place 3. Both Gae throws compete for places 1 and 2, so seats 0 and
    // 2 get -1 - 1 = -2.
    EXPECT_EQ(orderValues(*g), (std::vector<int>{-2, 0, -2, 3}));
    EXPECT_EQ(g->getTurnIndex(), 0);

    g->restartTurnOrder();
    EXPECT_EQ(g->getPlayer(1)->getTotalYutCount(), 0);
    EXPECT_EQ(throwRound(*g, {Do, 0, Gul, 0}), (std::vector<int>{0, 2})) << "decided seats are skipped";
    EXPECT_TRUE(g->calcTurnOrder());
    EXPECT_EQ(orderValues(*g), (std::vector<int>{2, 0, 1, 3}));
    EXPECT_EQ(turnOrder(*g), (std::vector<int>{1, 2, 0, 3}));
    EXPECT_EQ(g->getCurPlayerIDX(), -1) << "no current seat between the phases";
    EXPECT_EQ(g->getCurPlayer(), nullptr);
    g->readyForPlay();
    EXPECT_EQ(g->getCurPlayerIDX(), 1);
}

struct SoloCase {
    int type;
    std::vector<int> throws;
    bool decided;
    std::vector<int> values;  // order values after calcTurnOrder
    int turnIndex;            // first seat to throw again; -1 when decided
};

// Two groups can be tied at once: with Do, Do, Mo, Mo the Mo seats share places 0 and 1 (-1) and
// the Do seats places 2 and 3 (-3). The lowest tied seat throws next, not the better group.
const SoloCase kSoloCases[] = {
    {Solo111, {Yut, Yut, Yut}, false, {-1, -1, -1}, 0},
    {Solo111, {Gul, Gul, Gae}, false, {-1, -1, 2}, 0},
    {Solo111, {Gae, Gul, Gul}, false, {2, -1, -1}, 1},
    {Solo111, {Do, Mo, Gae}, true, {2, 0, 1}, -1},
    {Solo11, {Nack, BackDo}, true, {1, 0}, -1},
    {Solo11, {Nack, Nack}, false, {-1, -1}, 0},
    {Solo1111, {Do, Do, Mo, Mo}, false, {-3, -3, -1, -1}, 0},
    {Solo1111, {Gae, Gul, Gul, Gul}, false, {3, -1, -1, -1}, 1},
    {Solo1111, {Yut, Gae, Gae, Do}, false, {0, -2, -2, 3}, 1},
};

TEST(OrderPhase, SoloTiesKeepTheirGroupAndPlaceTheRest) {
    for (const SoloCase& c : kSoloCases) {
        auto g = orderGame(c.type);
        throwRound(*g, c.throws);
        EXPECT_EQ(g->calcTurnOrder(), c.decided);
        EXPECT_EQ(orderValues(*g), c.values);
        if (c.turnIndex >= 0) {
            EXPECT_EQ(g->getTurnIndex(), c.turnIndex);
        }
    }
}

TEST(OrderPhase, ThreeWayTieResolvesStepByStep) {
    auto g = orderGame(Solo1111);
    throwRound(*g, {Gae, Gul, Gul, Gul});
    ASSERT_FALSE(g->calcTurnOrder());
    g->restartTurnOrder();
    EXPECT_EQ(throwRound(*g, {0, Do, Mo, Do}), (std::vector<int>{1, 2, 3}));
    ASSERT_FALSE(g->calcTurnOrder());
    // Seat 2 wins the group with Mo, and seats 1 and 3 stay tied for places 1 and 2.
    EXPECT_EQ(orderValues(*g), (std::vector<int>{3, -2, 0, -2}));
    g->restartTurnOrder();
    throwRound(*g, {0, BackDo, 0, Yut});
    ASSERT_TRUE(g->calcTurnOrder());
    EXPECT_EQ(turnOrder(*g), (std::vector<int>{2, 3, 1, 0}));
}

TEST(OrderPhase, TeamsThrowOncePerTeamAndAlternate) {
    auto g = orderGame(Team);
    EXPECT_EQ(throwRound(*g, {Gae, 0, Gul, 0}), (std::vector<int>{0, 2}));
    EXPECT_TRUE(g->calcTurnOrder());
    // Seats 0 and 1 form one team, seats 2 and 3 the other. Gul beats Gae, so the second team
    // leads and the seats alternate.
    EXPECT_EQ(turnOrder(*g), (std::vector<int>{2, 0, 3, 1}));
    EXPECT_EQ(g->getTurnIndex(), 0);

    auto h = orderGame(Team);
    throwRound(*h, {Mo, 0, Yut, 0});
    EXPECT_TRUE(h->calcTurnOrder());
    EXPECT_EQ(turnOrder(*h), (std::vector<int>{0, 2, 1, 3}));
}

TEST(OrderPhase, TeamTieThrowsAgainFromSeatZero) {
    auto g = orderGame(Team);
    throwRound(*g, {Gul, 0, Gul, 0});
    EXPECT_FALSE(g->calcTurnOrder());
    EXPECT_EQ(g->getTurnIndex(), 0);
    g->restartTurnOrder();
    EXPECT_EQ(throwRound(*g, {Do, 0, Gae, 0}), (std::vector<int>{0, 2}));
    EXPECT_TRUE(g->calcTurnOrder());
    EXPECT_EQ(turnOrder(*g), (std::vector<int>{2, 0, 3, 1}));
}

TEST(OrderPhase, FindNextTurnOrderSkipsDecidedSeats) {
    auto g = orderGame(Solo1111);
    throwRound(*g, {Gae, Mo, Gae, Do});
    g->calcTurnOrder();  // values -2, 0, -2, 3
    // The search includes the given seat and stops at the next negative value. With none left it
    // returns the player count, and a start at or past the count comes back unchanged.
    EXPECT_EQ(g->findNextTurnOrder(0), 0);
    EXPECT_EQ(g->findNextTurnOrder(1), 2);
    EXPECT_EQ(g->findNextTurnOrder(3), 4);
    EXPECT_EQ(g->findNextTurnOrder(4), 4);
    EXPECT_EQ(g->findNextTurnOrder(7), 7);
    EXPECT_EQ(g->getTurnIndex(), 0) << "changes nothing";
}

TEST(OrderPhase, PlayerTurnOrderLooksOnlyAtPlayingPositions) {
    auto g = orderGame(Solo111);
    throwRound(*g, {Do, Mo, Gae});
    ASSERT_TRUE(g->calcTurnOrder());
    EXPECT_EQ(g->getPlayerTurnOrder(1), 0);
    EXPECT_EQ(g->getPlayerTurnOrder(2), 1);
    EXPECT_EQ(g->getPlayerTurnOrder(0), 2);
    EXPECT_EQ(g->getPlayerTurnOrder(3), -1) << "seat 3 does not play in a 3-player game";
}

TEST(ReadyForTest, PlacesEachSeatInTheRthFreePositionWithOneRandPerSeat) {
    for (int type : {Solo11, Solo111, Solo1111, Team}) {
        for (unsigned seed = 1; seed <= 50; ++seed) {
            AEL::intrusive_ptr<Game> g(new Game());
            g->setTestPlay(true);
            g->setup(type);
            const int n = g->getPlayerCount();
            std::srand(seed);
            std::vector<int> values(n + 1);
            for (int& v : values) v = std::rand();

            std::vector<int> expected(4, -1), freePos = {0, 1, 2, 3};
            for (int seat = 0; seat < n; ++seat) {
                // Since r stays below n - seat, positions from n on remain -1. With n = 3 and r =
                // 1, 1, 0, seat 0 goes to position 1, seat 1 to 2 and seat 2 to 0.
                const int r = values[seat] % (n - seat);
                expected[freePos[r]] = seat;
                freePos.erase(freePos.begin() + r);
            }
            // Seeding again replays the same numbers. The spare value at index n then shows that
            // exactly n were drawn, even though the last seat has no choice left.
            std::srand(seed);
            g->readyForTest();
            ASSERT_EQ(turnOrder(*g), expected) << "type " << type << " seed " << seed;
            ASSERT_EQ(std::rand(), values[n]) << "one draw per seat";
            EXPECT_EQ(g->getTurnIndex(), 0);
            for (int r = 0; r < 4; ++r) EXPECT_EQ(g->getRank(r), -1);
        }
    }
}

}  // namespace
