#pragma once
// The single slot of a platform dialog's answer: the callback most recently
// set is the one the answer reaches. The answer may arrive on any thread;
// post() queues its delivery for the frame thread, where deliver() calls the
// callback then pending (a copy, as the callback may set a new one).

#include <functional>
#include <utility>

#include "engine/platform/MainThreadQueue.h"

template <class... Args>
class PendingCallback {
public:
    using Fn = std::function<void(Args...)>;

    // Frame thread.
    void set(Fn fn) { m_fn = std::move(fn); }

    // Any thread. The slot must outlive the queued delivery.
    void post(Args... args) {
        qv::MainThreadQueue::inst().post([this, args...] { deliver(args...); });
    }

    // Frame thread; nothing when no callback is pending.
    void deliver(const Args&... args) const {
        const Fn fn = m_fn;
        if (fn) fn(args...);
    }

private:
    Fn m_fn;
};
