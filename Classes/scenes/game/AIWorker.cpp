#include "scenes/game/AIWorker.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "scenes/game/LocalGameScene.h"

namespace {

// Every search thread not yet joined. Built at the first search, after the
// services the threads read, so it is destroyed before them: a window
// closed mid-search joins the thread here instead of letting it run into
// destroyed statics. Frame thread only (and the exit path on that thread).
// A screen destroyed after this list (by the engine's own exit-time
// clean-up) finds it gone and only joins its own thread.
bool g_liveJobsGone = false;

class LiveJobs {
public:
    static LiveJobs* inst() {
        static LiveJobs s;
        return g_liveJobsGone ? nullptr : &s;
    }
    ~LiveJobs() {
        for (auto& job : m_jobs)
            if (job->thread.joinable()) job->thread.join();
        g_liveJobsGone = true;
    }
    void add(const std::shared_ptr<AIJob>& job) { m_jobs.push_back(job); }
    void remove(const std::shared_ptr<AIJob>& job) {
        m_jobs.erase(std::remove(m_jobs.begin(), m_jobs.end(), job), m_jobs.end());
    }

private:
    std::vector<std::shared_ptr<AIJob>> m_jobs;
};

std::atomic<int> g_extraThinkMs{0};

}  // namespace

void* CalcAIThreadFunction(void* arg) {
    auto* job = static_cast<AIJob*>(arg);
    // Initialised: a seat without a move leaves the outputs as they are.
    int from = -1, to = -1, type = -1;
    if (const int ms = g_extraThinkMs.load(std::memory_order_relaxed))
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    job->game->calcAI(from, to, type);
    QV_LOGI("AI-%d,%d,%d", from, to, type);
    job->answer.fromRoute = from;
    job->answer.toRoute = to;
    job->answer.yutType = type;
    job->done.store(true, std::memory_order_release);
    const AIAnswer answer = job->answer;
    qv::MainThreadQueue::inst().post([answer] { LocalGameScene::DeliverAIAnswer(answer); });
    return nullptr;
}

AIWorker::~AIWorker() { join(); }

void AIWorker::SetExtraThinkMs(int ms) { g_extraThinkMs.store(ms, std::memory_order_relaxed); }

void AIWorker::start(const Game& shown, int sceneSerial, int decisionSerial) {
    join();
    auto job = std::make_shared<AIJob>();
    job->game = new Game(shown);
    job->game->setTestPlay(true);
    job->answer.sceneSerial = sceneSerial;
    job->answer.decisionSerial = decisionSerial;
    if (LiveJobs* live = LiveJobs::inst()) live->add(job);
    m_job = job;
    m_taken = false;
    AIJob* raw = job.get();
    job->thread = std::thread([raw] { CalcAIThreadFunction(raw); });
}

AIAnswer AIWorker::waitForAnswer() {
    if (!m_job) return {};
    if (m_job->thread.joinable()) m_job->thread.join();
    m_taken = true;
    return m_job->answer;
}

void AIWorker::join() {
    if (!m_job) return;
    if (m_job->thread.joinable()) m_job->thread.join();
    if (LiveJobs* live = LiveJobs::inst()) live->remove(m_job);
    m_job.reset();
    m_taken = false;
}
