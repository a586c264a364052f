// Whole games played with nothing but Game operations and random legal
// moves, checking the invariants of the rules on every move.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

#include "BusRecorder.h"
#include "Game/Game.h"
#include "tests/support/SoakCount.h"

namespace {

bool isValidRoute(int r) { return r == kMalRouteStart || malRoute2Pos(r) != 0; }

struct Move {
    int type, from, to;
};

// Every distinct legal move of the seat.
std::vector<Move> legalMoves(const GOPlayer& p) {
    std::vector<Move> moves;
    for (int t = YutType::BackDo; t <= YutType::Mo; ++t) {
        if (p.getYutCount(t) == 0) continue;
        for (int m = 0; m < GOPlayer::kMalCount; ++m) {
            const int from = p.getMalRoute(m), to = getNextMalRoute(from, t);
            // An unchanged route means the piece cannot use this throw. Pieces on one route make
            // the same move, so one entry per type and origin is enough: routes 0, 0, 0, 3 with a
            // Do give only 0 to 1 and 3 to 4.
            bool dup = to == from;
            for (const Move& mv : moves) dup = dup || (mv.type == t && mv.from == from);
            if (!dup) moves.push_back({t, from, to});
        }
    }
    return moves;
}

// Drives one game to its end, either from the order phase or as a trial of a shown position.
// play() has to come before finishAndCheckPrizes(), which ranks the seats still left. Each move is
// checked against a snapshot taken just before it.
class RandomGame {
public:
    explicit RandomGame(int type) : m_game(new Game()), g(*m_game) {
        g.setTestPlay(true);
        g.setup(type);
        // A fatal failure in here leaves only playOrderPhase(); the constructor goes on, and
        // play() stops after its first turn.
        playOrderPhase();
        g.readyForPlay();
    }

    // A trial game continuing the shown game's position.
    explicit RandomGame(const Game* shown) : m_game(Game::NewRandomTrial(shown)), g(*m_game) {}

    // Plays to the end; returns the number of moves made.
    int play() {
        int moves = 0;
        // The cap turns an endless game into a failed isOver() check below.
        for (int turn = 0; turn < 5000; ++turn) {
            moves += playTurn();
            if (::testing::Test::HasFatalFailure() || g.isOver()) break;
            if (!g.nextTurn()) break;
        }
        EXPECT_TRUE(g.isOver());
        return moves;
    }

    void finishAndCheckPrizes() {
        g.addLeftFinishedPlayers();
        g.finishTheGame();
        const int n = g.isTeam() ? 4 : g.getPlayerCount();
        std::vector<int> seen(4, 0);
        for (int r = 0; r < n; ++r) {
            // A rank may hold -1 for no seat, which must not reach the index below; ASSERT leaves
            // the function first.
            ASSERT_GE(g.getRank(r), 0);
            ++seen[g.getRank(r)];
        }
        for (int s = 0; s < n; ++s) {
            EXPECT_EQ(seen[s], 1) << "seat " << s << " ranked once";
            EXPECT_EQ(g.getScore(s), g.getPrize(g.getPlayerRank(s))) << "seat " << s;
        }
    }

private:
    void playOrderPhase() {
        g.readyForOrder();
        for (int round = 0; round < 1000; ++round) {
            do {
                // Seats throw in turn until nextTurnOrder() returns true. calcTurnOrder() then
                // either settles the order or returns false, which calls for another round.
                g.getPlayer(g.getTurnIndex())->incYutCount(g.throwYut());
            } while (!g.nextTurnOrder());
            if (g.calcTurnOrder()) return;
            g.restartTurnOrder();
        }
        FAIL() << "order phase never ended";
    }

    void throwUntilDone(GOPlayer& p) {
        int t;
        // A Yut or Mo earns another throw, and a Nack ends the run without being stored: Yut, Mo,
        // Gae leaves three throws pending, Yut, Nack leaves one.
        do {
            t = g.throwYut();
            if (t != YutType::Nack) p.incYutCount(t);
        } while (t == YutType::Yut || t == YutType::Mo);
    }

    // Throws, then spends the pending throws at random. Returns moves made.
    int playTurn() {
        const int seat = g.getCurPlayerIDX();
        GOPlayer& p = *g.getPlayer(seat);
        EXPECT_FALSE(p.isFinished()) << "a finished seat never gets a turn";
        throwUntilDone(p);
        int moves = 0;
        while (!p.isUselessBackdo()) {
            std::vector<Move> legal = legalMoves(p);
            if (legal.empty()) break;
            const Move mv = legal[std::rand() % legal.size()];
            // Spent before the moves are listed again, or one throw could be used twice.
            p.decYutCount(mv.type);
            const int captured = moveAndCheck(seat, mv);
            ++moves;
            if (p.isFinished()) {
                // Ranked at once, because checkRanks() expects every finished seat among the
                // ranks; throws still pending are not played.
                g.addFinishedPlayer(seat);
                break;
            }
            // A Yut or Mo already earned its extra throw in throwUntilDone(), so a capture made
            // with one adds none.
            if (captured > 0 && mv.type != YutType::Yut && mv.type != YutType::Mo) throwUntilDone(p);
        }
        checkRanks();
        return moves;
    }

    int moveAndCheck(int seat, const Move& mv) {
        int routesBefore[16];
        // Sixteen routes, four per seat, so index i belongs to seat i / 4.
        g.copyMalRoutes(routesBefore);
        // Captures are matched by position, since different routes can share a station: 53 and 68
        // both lie at position 23, so a piece arriving on 68 catches one on 53.
        const int arrival = malRoute2Pos(mv.to);
        const bool onBoard = mv.to != kMalRouteStart && mv.to != kMalRouteHome;
        int expectCaptured = 0;
        for (int i = 0; i < 16; ++i) {
            if (i / 4 != seat && onBoard && malRoute2Pos(routesBefore[i]) == arrival) ++expectCaptured;
        }
        // Read before the move takes the stack away from its origin.
        const int moving = g.getPlayer(seat)->getMalCountAtSame(mv.from);

        const int captured = g.moveMal(mv.from, mv.to);

        int after[16];
        g.copyMalRoutes(after);
        EXPECT_EQ(captured, expectCaptured);
        int atArrival = 0;
        for (int i = 0; i < 16; ++i) {
            EXPECT_TRUE(isValidRoute(after[i])) << after[i];
            const bool mine = i / 4 == seat;
            const bool wasThere = onBoard && malRoute2Pos(routesBefore[i]) == arrival;
            if (!mine) {
                EXPECT_EQ(after[i], wasThere ? kMalRouteStart : routesBefore[i])
                    << (wasThere ? "a captured stack returns to 0" : "other pieces stay");
            }
            if (mine && after[i] == mv.to) ++atArrival;
        }
        // A stack moves whole, while a move from the start need bring in only one piece: two
        // pieces on 7 with a Gul put at least two on 50, but two waiting pieces put at least one
        // on 3. Pieces already on the target route may raise the count.
        EXPECT_GE(atArrival, mv.from == kMalRouteStart ? 1 : moving);
        for (int s = 0; s < 4; ++s) {
            const GOPlayer& q = *g.getPlayer(s);
            EXPECT_EQ(q.getMalsAtStart() + q.getMalsInBoard() + q.getMalsAtEnd(), 4);
        }
        return captured;
    }

    // Every finished seat ranked exactly once, nobody else ranked.
    void checkRanks() {
        for (int s = 0; s < g.getPlayerCount(); ++s) {
            int times = 0;
            for (int r = 0; r < 4; ++r) times += g.getRank(r) == s;
            EXPECT_EQ(times, g.getPlayer(s)->isFinished() ? 1 : 0) << "seat " << s;
        }
    }

    // Must stay declared before g, which is bound to *m_game during construction.
    AEL::intrusive_ptr<Game> m_game;
    Game& g;
};

class FullGame : public ::testing::TestWithParam<int> {};

TEST_P(FullGame, RandomGamesEndWithEveryInvariantKept) {
    BusRecorder bus;
    std::srand(2024 + GetParam());
    int totalMoves = 0;
    const int games = qvtest::soakCount("QV_SOAK_GAMES", 60);
    for (int game = 0; game < games; ++game) {
        RandomGame rg(GetParam());
        totalMoves += rg.play();
        rg.finishAndCheckPrizes();
        if (HasFailure()) break;
    }
    EXPECT_GT(totalMoves, games * 8);
    EXPECT_TRUE(bus.ids.empty()) << "test play posts nothing";
}

std::string typeName(const ::testing::TestParamInfo<int>& info) {
    // Indexed by the type's value, so the order must follow the enum; Solo1111, for one, is 2.
    static const char* const kNames[] = {"Solo11", "Solo111", "Solo1111", "Team"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(EachGameType, FullGame, ::testing::Values(Solo11, Solo111, Solo1111, Team), typeName);

}  // namespace

namespace {

// Two threads play trial games from one shown game at once, as the
// computer player's worker and a self-play loop may: they share rand(), the
// string bag, the capture statistics and the shown game's reference counts.
TEST(FullGameThreads, TrialGamesOnTwoThreadsLeaveTheShownGameAlone) {
    AEL::intrusive_ptr<Game> shown(new Game());
    shown->setTestPlay(true);
    shown->setup(Solo1111);
    shown->readyForTest();
    shown->getCurPlayer()->incYutCount(YutType::Gul);
    int before[16];
    shown->copyMalRoutes(before);

    auto trials = [&shown] {
        for (int i = 0; i < 40; ++i) {
            AEL::intrusive_ptr<Game> keep = shown;  // takes and drops references
            RandomGame rg(keep.get());
            rg.play();
        }
    };
    std::thread worker(trials);
    trials();
    worker.join();

    int after[16];
    shown->copyMalRoutes(after);
    EXPECT_TRUE(std::equal(before, before + 16, after));
    EXPECT_EQ(shown->getCurPlayer()->getYutCount(YutType::Gul), 1);
    // Only the local pointer is left holding the game; a reference lost or leaked by either thread
    // would change the count.
    EXPECT_EQ(shown->refCount(), 1);
}

}  // namespace
