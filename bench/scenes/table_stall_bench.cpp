// The longest frame-thread stall while four Expert seats think (target:
// under 4 ms). The computer player searches on the table's worker thread;
// in real time the frame thread must never wait for it.
//
// Frames on the wall clock are paced at 60 per second, as in the window.
// Each frame is timed by its own work (without the pacing sleep).
//
//   TableStall_FourExpertsThinking/<seed>/0
//     a whole game from the table to the result dialog. While a search
//     thread runs (from the frame that starts it to the frame after its
//     "AI-" line) the clock is the wall clock; otherwise it is virtual and
//     frames run back to back, so the game takes seconds instead of its
//     ~15 minutes of play.
//   TableStall_FourExpertsThinking/<seed>/<n>/<slow>
//     the wall clock throughout, from the table to the n-th computer move:
//     throws, hops and every 1.2 s think in real time (about 6 s of wall
//     time a move). <slow>: every search takes that many wall milliseconds
//     longer (the worker's test hook), standing in for a slow machine.
//
// Counters (milliseconds of wall time):
//   max_think_ms    the longest frame while a seat thinks: from the frame
//                   that starts a search to the one that applies its move,
//                   or, in the whole-game run, that sees the search end
//                   (the figure)
//   mean_think_ms   the mean of those frames; think_frames how many
//   max_frame_ms    the longest frame of the run, either clock
//   over_frame_ms   the frame that ends the game (saves "game.cfg", opens
//                   the result dialog), whole-game run only
//   over_4ms        thinking frames of 4 ms or more
//   searches        searches started; search_ms their mean wall time,
//                   max_search_ms the longest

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
    double maxThink = 0, sumThink = 0, maxFrame = 0, overFrame = 0;
    double sumSearch = 0, maxSearch = 0;
    long thinkFrames = 0, over4 = 0;
    int searches = 0;
    bool reached = false;

    void thinkingFrame(double ms) {
        maxThink = std::max(maxThink, ms);
        sumThink += ms;
        ++thinkFrames;
        over4 += ms >= 4.0;
    }
    void merge(const StallFigures& f) {
        maxThink = std::max(maxThink, f.maxThink);
        maxFrame = std::max(maxFrame, f.maxFrame);
        overFrame = std::max(overFrame, f.overFrame);
        maxSearch = std::max(maxSearch, f.maxSearch);
        sumThink += f.sumThink;
        thinkFrames += f.thinkFrames;
        over4 += f.over4;
        searches += f.searches;
        sumSearch += f.sumSearch;
    }
};

// Paces frames on the wall clock at the frame interval; after a stall it
// starts afresh rather than racing to catch up.
class Pacer {
public:
    explicit Pacer(double interval)
        : m_interval(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval))) {}
    void restart() { m_deadline = Clock::now(); }
    void sleep() {
        m_deadline = std::max(m_deadline + m_interval, Clock::now() - std::chrono::milliseconds(250));
        std::this_thread::sleep_until(m_deadline);
    }

private:
    Clock::duration m_interval;
    Clock::time_point m_deadline = Clock::now();
};

// realTimeMoves 0: the whole game, wall clock only while a search runs;
// n > 0: wall clock throughout, up to the n-th computer move.
StallFigures playWithExpertsThinking(unsigned seed, int realTimeMoves) {
    StallFigures f;
    TableStage stage(Solo1111, "xxxx", seed);
    qv::TimeSource& time = qv::TimeSource::inst();
    Pacer pacer(stage.driver().director().getFrameInterval());
    const bool wholeGame = realTimeMoves == 0;
    if (!wholeGame) time.useWall();
    const int doneBase = searchesDone().load();
    int started = 0;        // searches started by this table
    bool thinking = false;  // a seat thinks (see max_think_ms)
    bool tail = false;      // whole game: the search ended; one more wall frame takes its answer in
    Clock::time_point searchStart;
    const long frameLimit = 60L * 60 * 40;  // a whole game, with room to spare
    for (long i = 0; i < frameLimit && !TableStage::resultShown(); ++i) {
        LocalGameScene* t = TableStage::table();
        if (!t) break;
        const bool wasOver = t->getState() == LocalGameScene::kOver;
        const Clock::time_point begin = Clock::now();
        stage.frame();
        const double ms = msBetween(begin, Clock::now());
        f.maxFrame = std::max(f.maxFrame, ms);
        t = TableStage::table();
        if (!t) break;
        if (!wasOver && t->getState() == LocalGameScene::kOver) f.overFrame = ms;
        const bool startedNow = t->decisionSerial() > started;
        if (thinking || startedNow) f.thinkingFrame(ms);
        if (startedNow) {
            if (!wholeGame && started == realTimeMoves) {
                // The (n+1)-th search: the n-th move is in.
                f.reached = true;
                break;
            }
            started = t->decisionSerial();
            thinking = true;
            tail = false;
            searchStart = begin;
            if (wholeGame) {
                time.useWall();
                pacer.restart();
            }
        } else if (thinking && searchesDone().load() - doneBase >= started && !tail) {
            const Clock::time_point end{Clock::duration(lastSearchEndNs().load())};
            const double searchMs = msBetween(searchStart, end);
            f.sumSearch += searchMs;
            f.maxSearch = std::max(f.maxSearch, searchMs);
            tail = true;
        } else if (thinking && tail && (wholeGame || !t->isThinking())) {
            thinking = false;
            if (wholeGame) time.useVirtual();
        }
        if (!time.isVirtual()) pacer.sleep();
    }
    if (!time.isVirtual()) time.useVirtual();
    f.searches = started;
    if (wholeGame) f.reached = TableStage::resultShown();
    return f;
}

void TableStall_FourExpertsThinking(benchmark::State& state) {
    StallFigures all;
    struct SlowSearches {
        explicit SlowSearches(int ms) { AIWorker::SetExtraThinkMs(ms); }
        ~SlowSearches() { AIWorker::SetExtraThinkMs(0); }
    } slow(static_cast<int>(state.range(2)));
    for (auto _ : state) {
        const StallFigures f =
            playWithExpertsThinking(static_cast<unsigned>(state.range(0)), static_cast<int>(state.range(1)));
        if (!f.reached) {
            state.SkipWithError(state.range(1) ? "the table did not make that many computer moves"
                                               : "the game did not reach the result dialog");
            return;
        }
        all.merge(f);
    }
    state.counters["max_think_ms"] = all.maxThink;
    state.counters["mean_think_ms"] = all.thinkFrames ? all.sumThink / all.thinkFrames : 0;
    state.counters["think_frames"] = static_cast<double>(all.thinkFrames);
    state.counters["max_frame_ms"] = all.maxFrame;
    if (state.range(1) == 0) state.counters["over_frame_ms"] = all.overFrame;
    state.counters["over_4ms"] = static_cast<double>(all.over4);
    state.counters["searches"] = static_cast<double>(all.searches);
    state.counters["search_ms"] = all.searches ? all.sumSearch / all.searches : 0;
    state.counters["max_search_ms"] = all.maxSearch;
}

}  // namespace

BENCHMARK(TableStall_FourExpertsThinking)
    ->Args({1, 0, 0})
    ->Args({1, 8, 0})
    ->Args({1, 8, 1000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
