#pragma once
// Tasks handed to the frame thread. Any thread may post; the frame loop
// calls runPending() once per frame (after input, before the scheduled
// callbacks). A task runs on the frame thread, in the order posted.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace qv {

class MainThreadQueue {
public:
    static MainThreadQueue& inst();

    // Thread-safe. An empty task is ignored.
    void post(std::function<void()> task);

    // Runs the tasks queued before the call, oldest first, and returns how
    // many ran. Tasks posted while they run (also by them) wait for the next
    // call, so a task that re-posts itself cannot stall a frame.
    size_t runPending();

    // Number of tasks waiting.
    size_t pending() const;

    // Drops the waiting tasks without running them (test set-up, shutdown).
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_tasks;
};

}  // namespace qv
