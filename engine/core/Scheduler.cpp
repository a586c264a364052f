/*
 * Keeps a list of callbacks identified by target and key, and runs the due ones from update() once
 * per call. Removal only sets a dead flag; the entry is erased at once when idle, or after the
 * walk when update() is running. The director's frame stamp decides whether an entry already
 * counts the current frame's time.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace qv {

void Scheduler::schedule(Node* target, const std::string& key, Fn fn, float interval, bool once, bool paused) {
    // Scheduling an existing key replaces its entry: the elapsed time starts over and the callback
    // moves to the end of the order.
    unschedule(target, key);
    auto e = std::make_unique<Entry>();
    e->target = target, e->key = key, e->fn = std::move(fn);
    e->interval = std::max(0.0f, interval), e->once = once, e->paused = paused;
    e->born = Director::inst().frameStamp();
    m_entries.push_back(std::move(e));
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
    for (auto& e : m_entries)
        if (!e->dead && e->target == target && e->key == key) e->dead = true;
    // Erasing during update() would shift the indices being walked and could destroy the
    // std::function that is executing.
    if (!m_updating) sweep();
}

void Scheduler::unscheduleAll(const Node* target) {
    for (auto& e : m_entries)
        if (e->target == target) e->dead = true;
    if (!m_updating) sweep();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](auto& e) { return !e->dead && e->target == target && e->key == key; });
}

void Scheduler::pauseTarget(const Node* target) {
    for (auto& e : m_entries)
        if (e->target == target) e->paused = true;
}

void Scheduler::resumeTarget(const Node* target) {
    int64_t stamp = Director::inst().frameStamp();
    // The elapsed time is kept across a pause; the new stamp keeps the resuming frame's dt from
    // being added to it.
    for (auto& e : m_entries)
        if (e->target == target && e->paused) e->paused = false, e->born = stamp;
}

void Scheduler::update(float dt) {
    m_updating = true;
    int64_t stamp = Director::inst().frameStamp();
    size_t n = m_entries.size();  // entries added by callbacks wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        // The entry is heap-allocated, so this pointer survives a callback that schedules more and
        // makes the vector reallocate.
        Entry* e = m_entries[i].get();
        if (e->dead || e->paused) continue;
        // An every-frame entry born in this frame still runs, with a dt of 0. A negative stamp
        // never matches.
        double step = (e->born >= 0 && e->born == stamp) ? 0.0 : dt;
        e->elapsed += step;
        if (e->interval > 0 && e->elapsed + 1e-6 < e->interval) continue;
        // With interval 0.5 and steps of 0.2, the callback fires on the third step and receives
        // 0.6, not 0.5; counting then restarts from 0.
        float passed = e->interval > 0 ? static_cast<float>(e->elapsed) : static_cast<float>(step);
        e->elapsed = 0;
        // Marked before the call, so isScheduled() is already false inside the callback and it can
        // schedule the same key again.
        if (e->once) e->dead = true;
        if (e->target) e->target->retain();
        Node* target = e->target;
        e->fn(passed);
        if (target) target->release();
    }
    m_updating = false;
    sweep();
}

void Scheduler::sweep() {
    std::erase_if(m_entries, [](auto& e) { return e->dead; });
}

void Scheduler::clear() {
    for (auto& e : m_entries) e->dead = true;
    if (!m_updating) sweep();
}

size_t Scheduler::count() const {
    return std::count_if(m_entries.begin(), m_entries.end(), [](auto& e) { return !e->dead; });
}

}  // namespace qv
