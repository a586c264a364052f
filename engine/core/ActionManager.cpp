/*
 * Keeps a list of action slots for each node and steps the live ones once per update. Stopping an
 * action marks its slot dead and calls its stop() at once, while sweep() later releases the action
 * and drops the slot. During update() that sweep waits until the walk is over, so indices and
 * Target pointers stay valid while actions add or stop others. A hash index leads from a node to
 * its list and is kept in step with the list of targets.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/actions/Action.h"

namespace qv {

ActionManager::Target* ActionManager::find(const Node* node) const {
    auto it = m_index.find(node);
    return it == m_index.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Target* t = find(target);
    if (!t) {
        m_targets.push_back(std::make_unique<Target>(Target{target, {}, paused}));
        t = m_targets.back().get();
        m_index[target] = t;
    }
    t->paused = paused;  // the node's running state decides, for all its actions
    action->retain();
    // The slot is stored before the action starts, so code run by startWithTarget() can already
    // find or stop it. The frame stamp recorded here lets update() give the action a first step of
    // zero.
    t->slots.push_back({action, Director::inst().frameStamp(), false});
    action->startWithTarget(target);
}

// The dead mark comes before stop(), so a nested attempt to stop the same action returns at once.
// stop() may also add actions and move the slots, so s must not be used after it.
void ActionManager::kill(Slot& s) {
    if (s.dead) return;
    s.dead = true;
    s.action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Target* t = find(action->getOriginalTarget());
    if (!t) return;
    for (size_t i = 0; i < t->slots.size(); ++i)
        if (t->slots[i].action == action && !t->slots[i].dead) {
            kill(t->slots[i]);
            break;
        }
    if (!m_updating) sweep();
}

// Stops the first live match only; further actions with the same tag keep running.
void ActionManager::removeActionByTag(int tag, const Node* target) {
    Target* t = find(target);
    if (!t) return;
    for (size_t i = 0; i < t->slots.size(); ++i)
        if (!t->slots[i].dead && t->slots[i].action->getTag() == tag) {
            kill(t->slots[i]);
            break;
        }
    if (!m_updating) sweep();
}

void ActionManager::removeAllActions(const Node* target) {
    Target* t = find(target);
    if (!t) return;
    // kill() may run stop() code that starts new actions on the node; those
    // are appended and killed as well.
    for (size_t i = 0; i < t->slots.size(); ++i) kill(t->slots[i]);
    if (!m_updating) sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Target* t = find(target);
    if (!t) return nullptr;
    for (auto& s : t->slots)
        if (!s.dead && s.action->getTag() == tag) return s.action;
    return nullptr;
}

size_t ActionManager::count(const Node* target) const {
    Target* t = find(target);
    if (!t) return 0;
    return std::count_if(t->slots.begin(), t->slots.end(), [](const Slot& s) { return !s.dead; });
}

void ActionManager::pauseTarget(const Node* target) {
    if (Target* t = find(target)) t->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    Target* t = find(target);
    if (!t || !t->paused) return;
    t->paused = false;
    int64_t stamp = Director::inst().frameStamp();
    // Restamping makes the first step after a resume within a frame zero. Between frames the stamp
    // is -1, which never counts as fresh, so the next step gets the full delta.
    for (auto& s : t->slots) s.born = stamp;
}

void ActionManager::update(float dt) {
    m_updating = true;
    int64_t stamp = Director::inst().frameStamp();
    // Nodes that get their first action during the walk are appended beyond n and wait for the
    // next frame.
    size_t n = m_targets.size();
    for (size_t i = 0; i < n; ++i) {
        Target* t = m_targets[i].get();
        if (t->paused) continue;
        // A node destroyed earlier in this walk has only dead slots left;
        // its pointer must not be touched.
        if (std::none_of(t->slots.begin(), t->slots.end(), [](const Slot& s) { return !s.dead; })) continue;
        Node* node = t->node;
        node->retain();
        for (size_t j = 0; j < t->slots.size() && !t->paused; ++j) {
            if (t->slots[j].dead) continue;
            Action* a = t->slots[j].action;
            // An action started by a callback in frame 12 has born 12 and is stepped with 0 in
            // that frame; in frame 13 it gets dt.
            bool fresh = t->slots[j].born >= 0 && t->slots[j].born == stamp;
            a->retain();
            a->step(fresh ? 0.0f : dt);
            // The slot is looked up again by index because the step may have grown the vector and
            // moved its elements.
            if (!t->slots[j].dead && a->isDone()) kill(t->slots[j]);
            a->release();
        }
        node->release();  // may destroy the node; its slots are dead by then
    }
    m_updating = false;
    sweep();
}

void ActionManager::sweep() {
    for (auto& t : m_targets) {
        auto& slots = t->slots;
        for (auto& s : slots)
            if (s.dead) s.action->release();
        std::erase_if(slots, [](const Slot& s) { return s.dead; });
    }
    // Index entries go before their targets are freed, or find() would return dangling pointers.
    // The node pointer serves only as a key here, as the node may already be gone.
    for (auto& t : m_targets)
        if (t->slots.empty()) m_index.erase(t->node);
    std::erase_if(m_targets, [](auto& t) { return t->slots.empty(); });
}

void ActionManager::clear() {
    for (auto& t : m_targets)
        for (size_t i = 0; i < t->slots.size(); ++i) kill(t->slots[i]);
    if (!m_updating) sweep();
}

}  // namespace qv
