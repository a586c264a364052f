// The computer player judges a move by trial games; if those games are not
// played by the game's rules (a Yut that no longer earns another throw, a
// Nack that is kept, a finished seat that keeps its turn), every search
// judges moves by the wrong rules and no other test notices. Here a referee
// written from the rules plays the same trial from the same rand() sequence
// as GameAI::TestGameResult: both must reach the same rank, make the same
// captures on the same stations and draw exactly as many random numbers.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "Game/AIData.h"
#include "Game/Game.h"
#include "Game/GameAI.h"

namespace {

using namespace YutType;

struct Outcome {
    int rank = -9;
    std::array<int32_t, kMalPosCount> captures{};
    int nextRand = 0;  // the next value of the rand() sequence: how far it went
    bool operator==(const Outcome&) const = default;
};

// Runs `trial` from the rand() sequence of `seed` with clean statistics.
template <class Fn>
Outcome observe(unsigned seed, Fn trial) {
    GameAI::ResetDeadPos();
    std::srand(seed);
    Outcome o;
    o.rank = trial();
    for (int p = 0; p < kMalPosCount; ++p) o.captures[p] = GameAI::DeadPos[p].load();
    o.nextRand = std::rand();
    return o;
}

// What the referee saw, summed over many trials, so the test can show that
// the rules it checks were exercised.
struct Seen {
    int throwsAgain = 0, nacks = 0, uselessBackdos = 0, finishers = 0;
};

// One trial game by the rules: a private copy in test play, every seat a
// random player; the move is made, then the seats play on. A turn starts
// with a throw; Yut and Mo throw again at once, a Nack is lost, any other
// throw is kept. The seat then spends its throws one move at a time; the
// turn passes when none is left or only a backdo with no piece on the board.
// (A capture earns no extra throw inside a trial.) A seat with every piece
// home is ranked when its turn comes and skipped from then on.
int refereeTrial(const Game& shown, int seat, int from, int to, int type, Seen& seen) {
    AEL::intrusive_ptr<Game> g(new Game());
    g->setTestPlay(true);
    g->copyFrom(&shown);
    for (int s = 0; s < g->getPlayerCount(); ++s) {
        g->getPlayer(s)->setPlayerType(2);
        g->getPlayer(s)->setAILevel(0);
    }
    g->moveMal(from, to);
    g->getCurPlayer()->decYutCount(type);

    bool throwing = false;
    for (int step = 0; step < 100000; ++step) {
        GOPlayer* s = g->getCurPlayer();
        if (!s) {
            ADD_FAILURE() << "no seat to play";
            break;
        }
        if (throwing) {
            const int t = g->throwYut();
            if (t == Nack) {
                ++seen.nacks;
                throwing = false;
                continue;
            }
            s->incYutCount(t);
            throwing = t == Yut || t == Mo;
            seen.throwsAgain += throwing;
            continue;
        }
        if (s->isFinished()) {
            g->addFinishedPlayer(g->getCurPlayerIDX());
            ++seen.finishers;
            if (g->isOver()) break;
            EXPECT_TRUE(g->nextTurn()) << "a seat is left to play";
            throwing = true;
            continue;
        }
        if (s->getTotalYutCount() == 0 || s->isUselessBackdo()) {
            seen.uselessBackdos += s->getTotalYutCount() > 0;
            EXPECT_TRUE(g->nextTurn());
            throwing = true;
            continue;
        }
        int f = 0, t = 0, y = -1;
        g->calcAI(f, t, y);
        if (y < 0) {
            ADD_FAILURE() << "a seat with throws to spend has no move";
            break;
        }
        EXPECT_EQ(t, getNextMalRoute(f, y));
        s->decYutCount(y);
        g->moveMal(f, t);
    }
    EXPECT_TRUE(g->isOver());
    g->addLeftFinishedPlayers();
    return g->getPlayerRank(seat);
}

// A game of `type` at the start of a random seat's first move: the seat has
// thrown (again after Yut and Mo) and holds something it can move with.
AEL::intrusive_ptr<Game> gameAtFirstMove(int type, bool nack) {
    AEL::intrusive_ptr<Game> g(new Game());
    g->setTestPlay(true);
    g->setup(type);
    g->setEnableNack(nack);
    g->readyForTest();
    GOPlayer* s = g->getCurPlayer();
    while (s->getTotalYutCount() == 0 || s->isUselessBackdo()) {
        s->clearYutCount();
        for (int t = Yut; t == Yut || t == Mo;) {
            t = g->throwYut();
            if (t != Nack) s->incYutCount(t);
        }
    }
    return g;
}

}  // namespace

TEST(TrialGameRules, TrialsPlayExactlyAsTheRefereeDoes) {
    Seen seen;
    int trials = 0;
    for (int type = 0; type < 4; ++type)
        for (bool nack : {false, true})
            for (unsigned seed = 1; seed <= 40; ++seed) {
                std::srand(seed * 7919u + type * 31u + nack);
                AEL::intrusive_ptr<Game> g = gameAtFirstMove(type, nack);
                int routes[GOPlayer::kMalCount], counts[YutType::Count];
                for (int m = 0; m < GOPlayer::kMalCount; ++m) routes[m] = g->getCurPlayer()->getMalRoute(m);
                for (int t = 0; t < YutType::Count; ++t) counts[t] = g->getCurPlayer()->getYutCount(t);
                AIData candidates;
                candidates.genCandiData(routes, counts);
                ASSERT_GT(candidates.getCount(), 0);
                int from = 0, to = 0, yut = -1;
                candidates.getResultData(seed % candidates.getCount(), from, to, yut);
                const int seat = (seed + type) % g->getPlayerCount();

                const Outcome played = observe(seed, [&] { return GameAI::TestGameResult(g.get(), seat, from, to, yut); });
                const Outcome refereed = observe(seed, [&] { return refereeTrial(*g, seat, from, to, yut, seen); });
                ASSERT_EQ(played.rank, refereed.rank) << "type " << type << " nack " << nack << " seed " << seed;
                ASSERT_EQ(played.captures, refereed.captures) << "type " << type << " seed " << seed;
                ASSERT_EQ(played.nextRand, refereed.nextRand)
                    << "the trial drew a different number of random values; type " << type << " seed " << seed;
                ++trials;
            }
    // The rules above were all exercised, many times over.
    EXPECT_EQ(trials, 320);
    EXPECT_GT(seen.throwsAgain, 100);
    EXPECT_GT(seen.nacks, 20);
    EXPECT_GT(seen.uselessBackdos, 5);
    EXPECT_GT(seen.finishers, 320);
}
