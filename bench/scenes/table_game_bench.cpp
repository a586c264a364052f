// Wall time of a whole four-computer game on the virtual clock, from
// building the table to the result dialog, as `--fast` plays it: every
// frame lasts 1/60 s of game time and nothing sleeps; a frame that reaches
// the moment a computer move is due waits for its search (target: under
// 10 s). Null backend: a headless run draws only for screenshots.
//
//   TableGame_FourComputers/<seats>   'x' Expert, 'n' Normal, 'e' Easy
// Counters: game_s (game time the game lasted), frames, searches, and
// frame_us, the mean wall time of a frame (waits for searches included).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "TableStage.h"

namespace {

void runGame(benchmark::State& state, const std::string& seats) {
    double gameSeconds = 0, wallSeconds = 0;
    long frames = 0;
    int searches = 0;
    unsigned seed = 1;
    TableServices::inst();  // once per process, not part of a game
    for (auto _ : state) {
        {
            const auto begin = std::chrono::steady_clock::now();
            TableStage stage(Solo1111, seats, seed++);  // the table built, its first frame
            if (!stage.runUntil(TableStage::resultShown, 40 * 60)) {
                state.SkipWithError("the game did not reach the result dialog");
                return;
            }
            state.PauseTiming();
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            frames += stage.frames;
            gameSeconds += stage.frames / 60.0;
            searches += TableStage::table()->decisionSerial();
        }
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["game_s"] = gameSeconds / n;
    state.counters["frames"] = static_cast<double>(frames) / n;
    state.counters["searches"] = searches / n;
    state.counters["frame_us"] = frames ? wallSeconds * 1e6 / frames : 0;
}

void TableGame_FourComputers(benchmark::State& state, const char* seats) { runGame(state, seats); }

}  // namespace

BENCHMARK_CAPTURE(TableGame_FourComputers, xxxx, "xxxx")
    ->Iterations(3)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(TableGame_FourComputers, xnex, "xnex")
    ->Iterations(3)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
