/*
 * Checks that tasks posted to the queue run in order, on the thread that calls runPending, and
 * that a task posted by a running task waits for the next call.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/platform/MainThreadQueue.h"

using qv::MainThreadQueue;

TEST(MainThreadQueue, RunsQueuedTasksInOrderAndDefersTasksPostedMeanwhile) {
    MainThreadQueue q;
    std::vector<int> ran;
    q.post([&] { ran.push_back(1); });
    q.post([&] {
        ran.push_back(2);
        q.post([&] { ran.push_back(4); });
    });
    q.post([&] { ran.push_back(3); });
    // An empty task is dropped when posted, which is why the first run reports three tasks and not
    // four.
    q.post(nullptr);
    EXPECT_EQ(q.runPending(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(q.pending(), 1u);
    EXPECT_EQ(q.runPending(), 1u);
    EXPECT_EQ(ran.back(), 4);
    EXPECT_EQ(q.runPending(), 0u);
}

TEST(MainThreadQueue, TasksFromOtherThreadsRunOnTheCallingThread) {
    auto& q = MainThreadQueue::inst();
    // The queue is shared by the whole process, so tasks left by other tests are removed first.
    q.clear();
    constexpr int kThreads = 4, kEach = 500;
    std::atomic<int> wrongThread{0};
    int count = 0;  // touched only by the frame thread
    auto frame = std::this_thread::get_id();
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < kEach; ++i)
                q.post([&] {
                    if (std::this_thread::get_id() != frame) ++wrongThread;
                    // A plain int is enough, because the tasks run on this thread and not on the
                    // workers that post them.
                    ++count;
                });
        });
    while (count < kThreads * kEach) q.runPending();
    for (auto& w : workers) w.join();
    // A task that was run twice or queued twice would push the count past 4 × 500 = 2000 here.
    q.runPending();
    EXPECT_EQ(count, kThreads * kEach);
    EXPECT_EQ(wrongThread.load(), 0);
}
