#pragma once
// Per-frame and timed callbacks, keyed per target node.
//
// Callbacks run in the order they were scheduled. A callback may schedule,
// unschedule or remove any node, itself included: entries are only marked
// during the walk and swept after it, and the target is retained while its
// callback runs. An entry's time starts when it is scheduled: one added in
// the middle of a frame sees no time pass until the next frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class Node;

class Scheduler {
public:
    using Fn = std::function<void(float dt)>;

    // target may be null (an engine-level callback, never paused).
    // interval 0 = every frame; once = fire a single time after `interval`.
    void schedule(Node* target, const std::string& key, Fn fn, float interval, bool once, bool paused);
    void unschedule(const Node* target, const std::string& key);
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);
    void clear();
    size_t count() const;

private:
    struct Entry {
        Node* target;
        std::string key;
        Fn fn;
        float interval;
        double elapsed = 0;
        bool once;
        bool paused;
        bool dead = false;
        int64_t born;
    };
    void sweep();

    std::vector<std::unique_ptr<Entry>> m_entries;
    bool m_updating = false;
};

}  // namespace qv
