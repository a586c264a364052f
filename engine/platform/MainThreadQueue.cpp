/*
 * Collects tasks from any thread under a mutex and runs them in batches outside it.
 */
#include "engine/platform/MainThreadQueue.h"

namespace qv {

MainThreadQueue& MainThreadQueue::inst() {
    static MainThreadQueue q;
    return q;
}

void MainThreadQueue::post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

size_t MainThreadQueue::runPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapping empties the queue at once, so a task may call post() without deadlocking on
        // m_mutex.
        batch.swap(m_tasks);
    }
    for (auto& t : batch) t();
    return batch.size();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.size();
}

void MainThreadQueue::clear() {
    // Declared before the lock, so the tasks are destroyed after it is released.
    std::vector<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(m_mutex);
    dropped.swap(m_tasks);
}

}  // namespace qv
