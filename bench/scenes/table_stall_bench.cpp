// The longest frame-thread stall while four Expert seats think (target:
// under 4 ms). The computer player searches on the table's worker thread;
// in real time the frame thread must never wait for it.
//
// A whole four-Expert game from the table to the result dialog. While a
// search runs (from the frame that starts it to the frame after its thread
// has written its "AI-" line) the clock is the wall clock and frames are
// paced at 60 per second, as in the window; between searches the clock is
// virtual and frames run back to back, so the game takes the searches' time
// rather than its ~10 minutes of play.
//
// Counters (milliseconds of wall time, per frame, the frame's own work
// without the pacing sleep):
//   max_think_ms    the longest frame while a search ran (the figure)
//   mean_think_ms   the mean frame while a search ran
//   max_frame_ms    the longest frame of the whole game, either clock
//   over_4ms        frames while a search ran that took 4 ms or more
//   searches        searches in the game; search_ms their mean wall time
// Argument: the seed.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "TableStage.h"
#include "engine/core/Director.h"
#include "engine/platform/TimeSource.h"

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct StallFigures {
    double maxThink = 0, sumThink = 0, maxFrame = 0, sumSearch = 0;
    long thinkFrames = 0, over4 = 0;
    int searches = 0;
    bool finished = false;
};

StallFigures playWithExpertsThinking(unsigned seed) {
    StallFigures f;
    TableStage stage(Solo1111, "xxxx", seed);
    qv::TimeSource& time = qv::TimeSource::inst();
    const double interval = stage.driver().director().getFrameInterval();
    const int doneBase = searchesDone().load();
    int started = 0;        // searches started by this table
    bool searching = false; // a search thread runs, or its answer is not yet in
    bool tail = false;      // the search ended; one more wall-clock frame takes its answer
    Clock::time_point searchStart;
    Clock::time_point deadline = Clock::now();
    // A whole game, with room to spare (a long one lasts ~15 minutes).
    const long frameLimit = 60L * 60 * 40;
    for (long i = 0; i < frameLimit && !TableStage::resultShown(); ++i) {
        LocalGameScene* t = TableStage::table();
        if (!t) break;
        const Clock::time_point begin = Clock::now();
        stage.frame();
        const Clock::time_point end = Clock::now();
        const double ms = msBetween(begin, end);
        f.maxFrame = std::max(f.maxFrame, ms);
        if (searching) {
            f.maxThink = std::max(f.maxThink, ms);
            f.sumThink += ms;
            ++f.thinkFrames;
            f.over4 += ms >= 4.0;
        }
        t = TableStage::table();
        if (!t) break;
        if (t->decisionSerial() > started) {
            // This frame started a search: the frames from here run on the
            // wall clock. The starting frame itself counts as a thinking one.
            started = t->decisionSerial();
            if (!searching) {
                f.maxThink = std::max(f.maxThink, ms);
                f.sumThink += ms;
                ++f.thinkFrames;
                f.over4 += ms >= 4.0;
            }
            searching = true;
            tail = false;
            searchStart = begin;
            time.useWall();
            deadline = end;
        } else if (searching && tail) {
            searching = false;
            tail = false;
            time.useVirtual();
        } else if (searching && searchesDone().load() - doneBase >= started) {
            f.sumSearch += msBetween(searchStart, end);
            tail = true;
        }
        if (searching) {
            deadline = std::max(deadline + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(interval)),
                                Clock::now() - std::chrono::milliseconds(250));
            std::this_thread::sleep_until(deadline);
        }
    }
    if (!time.isVirtual()) time.useVirtual();
    f.searches = started;
    f.finished = TableStage::resultShown();
    return f;
}

void TableStall_FourExpertsThinking(benchmark::State& state) {
    StallFigures all;
    for (auto _ : state) {
        const StallFigures f = playWithExpertsThinking(static_cast<unsigned>(state.range(0)));
        if (!f.finished) {
            state.SkipWithError("the game did not reach the result dialog");
            return;
        }
        all.maxThink = std::max(all.maxThink, f.maxThink);
        all.maxFrame = std::max(all.maxFrame, f.maxFrame);
        all.sumThink += f.sumThink;
        all.thinkFrames += f.thinkFrames;
        all.over4 += f.over4;
        all.searches += f.searches;
        all.sumSearch += f.sumSearch;
    }
    state.counters["max_think_ms"] = all.maxThink;
    state.counters["mean_think_ms"] = all.thinkFrames ? all.sumThink / all.thinkFrames : 0;
    state.counters["max_frame_ms"] = all.maxFrame;
    state.counters["over_4ms"] = static_cast<double>(all.over4);
    state.counters["searches"] = static_cast<double>(all.searches);
    state.counters["search_ms"] = all.searches ? all.sumSearch / all.searches : 0;
}

}  // namespace

BENCHMARK(TableStall_FourExpertsThinking)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
