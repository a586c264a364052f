// Speed of the rules engine in the shape the computer player uses it: a
// trial game copied from a shown game and played to the end with random
// legal moves, in test play.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Game/Game.h"

namespace {

// A random legal move of the seat into (type, from); false when none.
bool randomMove(const GOPlayer& p, int& type, int& from) {
    int types[28], froms[28], n = 0;
    for (int t = YutType::BackDo; t <= YutType::Mo; ++t) {
        if (p.getYutCount(t) == 0) continue;
        for (int m = 0; m < GOPlayer::kMalCount; ++m) {
            const int r = p.getMalRoute(m);
            if (getNextMalRoute(r, t) != r) types[n] = t, froms[n++] = r;
        }
    }
    if (n == 0) return false;
    const int k = std::rand() % n;
    type = types[k], from = froms[k];
    return true;
}

// Plays the game on to the end (act/throw loop of a trial game).
void playOut(Game& g) {
    for (;;) {
        GOPlayer& p = *g.getCurPlayer();
        if (p.isFinished()) {
            g.addFinishedPlayer(g.getCurPlayerIDX());
            if (g.isOver() || !g.nextTurn()) break;
        } else if (p.getTotalYutCount() == 0 || p.isUselessBackdo()) {
            if (!g.nextTurn()) break;
            int t;
            do {
                t = g.throwYut();
                if (t != YutType::Nack) g.getCurPlayer()->incYutCount(t);
            } while (t == YutType::Yut || t == YutType::Mo);
        } else {
            int type, from;
            if (!randomMove(p, type, from)) break;
            p.decYutCount(type);
            g.moveMal(from, getNextMalRoute(from, type));
        }
    }
    g.addLeftFinishedPlayers();
}

void BM_RandomTrialGame(benchmark::State& state) {
    std::srand(1);
    AEL::intrusive_ptr<Game> shown(new Game());
    shown->setup(static_cast<int>(state.range(0)));
    shown->setTestPlay(true);
    shown->readyForTest();
    shown->getCurPlayer()->incYutCount(YutType::Gae);
    for (auto _ : state) {
        AEL::intrusive_ptr<Game> trial(new Game());
        trial->setTestPlay(true);
        trial->copyFrom(shown.get());
        playOut(*trial);
        benchmark::DoNotOptimize(trial->getPlayerRank(0));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomTrialGame)->Arg(Solo11)->Arg(Solo1111)->Arg(Team);

}  // namespace
