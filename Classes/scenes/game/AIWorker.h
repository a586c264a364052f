#pragma once
// The computer player's worker: one search at a time, on a thread the game
// screen owns, over a private copy of the game.
//
// start() copies the shown game on the frame thread (so the lobby or the
// next game may write the shown one meanwhile) and launches a thread that
// runs CalcAIThreadFunction on the copy. The answer goes back through the
// engine's main-thread queue as an AIAnswer carrying the screen's serial and
// the decision serial it was started for; the screen decides there whether
// it still applies. The frame thread never waits for a search in real time:
// join() is called only when the next search starts (the previous thread
// has posted its answer and is ending), when the screen goes away, and at
// process exit (every live thread is joined before the services it reads
// are destroyed). Threads are never detached.
//
// waitForAnswer() blocks until the running search ends and returns its
// answer: the virtual clock uses it so that time does not run past the
// moment a move is due while that move is still being computed, which makes
// a seeded --fast game replay identically. Frame thread only, except the
// thread function.

#include <atomic>
#include <memory>
#include <thread>

#include "Game/Game.h"
#include "ael/intrusive_ptr.h"

// One computed move. fromRoute, toRoute and yutType are -1 when the seat had
// no move (the search leaves its outputs as they were set).
struct AIAnswer {
    int sceneSerial = 0;
    int decisionSerial = 0;
    int fromRoute = -1;
    int toRoute = -1;
    int yutType = -1;
    bool hasMove() const { return yutType >= 0; }
};

// What one search thread works on; shared by the worker and the thread.
struct AIJob {
    AEL::intrusive_ptr<Game> game;  // private copy, test play on
    AIAnswer answer;                // written by the thread before `done`
    std::atomic<bool> done{false};
    std::thread thread;
};

// Entry function of the search thread; `job` is an AIJob*. Runs the search
// on the job's private game, logs "AI-%d,%d,%d", stores the answer, then
// posts it to the main-thread queue. Returns null.
void* CalcAIThreadFunction(void* job);

class AIWorker {
public:
    AIWorker() = default;
    ~AIWorker();
    AIWorker(const AIWorker&) = delete;
    AIWorker& operator=(const AIWorker&) = delete;

    // Joins the previous search, copies `shown` and starts searching the
    // copy's current seat. The answer is posted as onAnswer would receive it
    // (see LocalGameScene::DeliverAIAnswer).
    void start(const Game& shown, int sceneSerial, int decisionSerial);
    // A search has been started and not yet taken by waitForAnswer.
    bool isRunning() const { return m_job != nullptr && !m_taken; }
    // Blocks until the running search ends; returns its answer. The answer
    // is also in the main-thread queue, where it will be found stale.
    AIAnswer waitForAnswer();
    // Waits for the running thread, if any, to end.
    void join();

    // Tests only: every search takes at least this much longer (wall
    // milliseconds), to stand in for a slow machine or a sanitizer.
    static void SetExtraThinkMs(int ms);

private:
    std::shared_ptr<AIJob> m_job;
    bool m_taken = false;
};
