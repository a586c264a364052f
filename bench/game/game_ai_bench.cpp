// Speed of the computer player: complete random self-play games (what every
// trial of a search costs), and one search from fixed positions.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Game/Game.h"
#include "Game/GameAI.h"

namespace {

using namespace YutType;

AEL::intrusive_ptr<Game> selfPlayGame(int type) {
    Game shown;
    shown.setup(type);
    return Game::NewRandomTrial(&shown);
}

// Complete games between Easy seats (random moves), as in a trial game.
void BM_RandomSelfPlayGame(benchmark::State& state) {
    std::srand(1);
    auto g = selfPlayGame(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        GameAI::TestGame(g.get());
        benchmark::DoNotOptimize(g->getRank(0));
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RandomSelfPlayGame)->Arg(Solo11)->Arg(Solo1111)->ArgName("type");

// The opening of a two-player game: seat 0 threw Yut, then Gae.
AEL::intrusive_ptr<Game> twoPlayerOpening(int level) {
    auto g = selfPlayGame(Solo11);
    g->readyForPlay();
    g->setTurnIndex(0);
    g->getPlayer(0)->setAILevel(level);
    g->getPlayer(0)->incYutCount(Yut);
    g->getPlayer(0)->incYutCount(Gae);
    return g;
}

// A four-player middle game: seat 2 to move with Do, Gae and Yut pending.
AEL::intrusive_ptr<Game> fourPlayerMiddle(int level) {
    auto g = selfPlayGame(Solo1111);
    g->readyForPlay();
    g->setTurnIndex(2);
    const int routes[4][4] = {{26, 83, 0, 0}, {4, 0, 12, 0}, {0, 25, 25, 68}, {52, 0, 0, 17}};
    for (int s = 0; s < 4; ++s)
        for (int m = 0; m < 4; ++m) g->getPlayer(s)->setMalRoute(m, routes[s][m]);
    GOPlayer* p = g->getPlayer(2);
    p->setAILevel(level);
    for (int t : {Do, Gae, Yut}) p->incYutCount(t);
    return g;
}

void BM_CalcAI(benchmark::State& state, AEL::intrusive_ptr<Game> (*position)(int), int level) {
    std::srand(1);
    auto g = position(level);
    for (auto _ : state) {
        int f = 0, t = 0, y = 0;
        g->calcAI(f, t, y);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK_CAPTURE(BM_CalcAI, TwoPlayerOpening_Expert, twoPlayerOpening, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalcAI, TwoPlayerOpening_Normal, twoPlayerOpening, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalcAI, FourPlayerMiddle_Expert, fourPlayerMiddle, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CalcAI, FourPlayerMiddle_Normal, fourPlayerMiddle, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
