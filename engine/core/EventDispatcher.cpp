/*
 * Delivers input to listeners in order of priority and, for those tied to the scene graph, from
 * the topmost node down. A beginning touch is offered along that order, and the listeners that
 * accept it are remembered by id and receive its later moves and its end. Removal during a
 * dispatch only marks entries dead; they are erased when the outermost dispatch finishes, so the
 * entry pointers being walked stay valid.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"

namespace qv {

namespace {
// Draw order of every node of the running scene: children with z < 0, the
// node, then the others.
void numberNodes(Node* n, std::unordered_map<const Node*, int>& order, int& next) {
    const auto& kids = n->sortedChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) numberNodes(kids[i], order, next);
    order[n] = next++;
    for (; i < kids.size(); ++i) numberNodes(kids[i], order, next);
}
}  // namespace

ListenerId EventDispatcher::add(std::unique_ptr<Entry> e) {
    e->id = m_nextId++;
    ListenerId id = e->id;
    m_entries.push_back(std::move(e));
    return id;
}

ListenerId EventDispatcher::addTouchListener(Node* owner, TouchListener l) {
    auto e = std::make_unique<Entry>(Entry{0, Kind::Touch, owner, 0, std::move(l), {}, {}});
    return add(std::move(e));
}

ListenerId EventDispatcher::addTouchListenerWithPriority(int priority, TouchListener l, Node* owner) {
    // Priority 0 marks listeners sorted by draw order, so a 0 passed here becomes 1, which places
    // the listener after them.
    auto e = std::make_unique<Entry>(Entry{0, Kind::Touch, owner, priority == 0 ? 1 : priority, std::move(l), {}, {}});
    return add(std::move(e));
}

ListenerId EventDispatcher::addKeyListener(Node* owner, KeyListener l) {
    return add(std::make_unique<Entry>(Entry{0, Kind::Key, owner, 0, {}, std::move(l), {}}));
}

ListenerId EventDispatcher::addAccelListener(Node* owner, AccelListener l) {
    return add(std::make_unique<Entry>(Entry{0, Kind::Accel, owner, 0, {}, {}, std::move(l)}));
}

EventDispatcher::Entry* EventDispatcher::byId(ListenerId id) {
    for (auto& e : m_entries)
        if (e->id == id && !e->dead) return e.get();
    return nullptr;
}

void EventDispatcher::removeListener(ListenerId id) {
    if (Entry* e = byId(id)) e->dead = true;
    if (!m_dispatching) sweep();
}

void EventDispatcher::removeListenersFor(const Node* owner) {
    for (auto& e : m_entries)
        if (e->owner == owner) e->dead = true;
    if (!m_dispatching) sweep();
}

void EventDispatcher::setSwallowTouches(ListenerId id, bool swallow) {
    if (Entry* e = byId(id)) e->touch.swallowTouches = swallow;
}

// A listener without an owner is active until it is removed; one with an owner hears events only
// while that node is running.
bool EventDispatcher::active(const Entry& e) const { return !e.dead && (!e.owner || e.owner->isRunning()); }

// Returns a snapshot, so listeners added while it is walked do not get the current event. Negative
// priorities come first, then priority 0 by draw order, then positive ones.
std::vector<EventDispatcher::Entry*> EventDispatcher::ordered(Kind kind) {
    std::vector<Entry*> out;
    for (auto& e : m_entries)
        if (e->kind == kind && active(*e)) out.push_back(e.get());
    std::unordered_map<const Node*, int> order;
    Scene* scene = Director::inst().getRunningScene();
    int next = 0;
    if (scene) numberNodes(scene, order, next);
    auto rank = [&](const Entry* e) {
        // Listeners with an explicit priority share one rank, so the stable sort keeps those of
        // equal priority in the order they were added.
        if (e->priority != 0) return 0;
        auto it = order.find(e->owner);
        // An owner outside the running scene, or none, ranks -1 and comes after the drawn nodes of
        // priority 0.
        return it == order.end() ? -1 : it->second;
    };
    std::stable_sort(out.begin(), out.end(), [&](const Entry* a, const Entry* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return rank(a) > rank(b);  // drawn later = on top = first
    });
    return out;
}

void EventDispatcher::dispatch(const InputEvent& ev) {
    // This is a counter and not a flag because a handler may dispatch another event; the inner
    // call must not sweep entries the outer one is still walking.
    ++m_dispatching;
    using T = InputEvent::Type;
    switch (ev.type) {
        case T::TouchBegan: touchBegan(ev.touchId, ev.location); break;
        case T::TouchMoved:
        case T::TouchEnded:
        case T::TouchCancelled: touchFollow(ev.type, ev.touchId, ev.location); break;
        case T::KeyPressed:
        case T::KeyReleased:
            for (Entry* e : ordered(Kind::Key)) {
                // An earlier handler in this walk may have removed this listener after the
                // snapshot was taken.
                if (e->dead) continue;
                auto& fn = ev.type == T::KeyPressed ? e->key.onPressed : e->key.onReleased;
                RefPtr<Node> hold(e->owner);  // the handler may remove its own node
                if (fn) fn(ev.key);
            }
            break;
        case T::Accel:
            for (Entry* e : ordered(Kind::Accel)) {
                if (e->dead || !e->accel.onAcceleration) continue;
                RefPtr<Node> hold(e->owner);
                e->accel.onAcceleration(ev.accel);
            }
            break;
        case T::Text: break;  // routed by the director to the focused text field
    }
    if (--m_dispatching == 0) sweep();
}

void EventDispatcher::touchBegan(int id, Vec2 p) {
    TouchState& st = m_touches[id];
    st.touch = Touch{id, p, p, p};
    st.takers.clear();
    // Handlers get a copy, because they can change m_touches through a nested dispatch or clear().
    Touch t = st.touch;
    for (Entry* e : ordered(Kind::Touch)) {
        if (e->dead || !e->touch.onBegan) continue;
        if (e->owner) e->owner->retain();
        bool taken = e->touch.onBegan(t);
        if (e->owner) e->owner->release();
        if (!taken) continue;
        // The state is looked up afresh, as st may no longer be valid after the handler has run.
        m_touches[id].takers.push_back(e->id);
        // Only a listener that took the touch can swallow it; one that returned false lets it pass
        // to those below.
        if (e->touch.swallowTouches) break;
    }
}

void EventDispatcher::touchFollow(InputEvent::Type type, int id, Vec2 p) {
    auto it = m_touches.find(id);
    // A move or end without a recorded beginning is ignored.
    if (it == m_touches.end()) return;
    // A touch that began at x 10 and moves to 14 reports previous 10 and location 14.
    it->second.touch.previous = it->second.touch.location;
    it->second.touch.location = p;
    Touch t = it->second.touch;
    std::vector<ListenerId> takers = it->second.takers;
    // A finished touch is forgotten before its handlers run, so one that begins a new touch with
    // the same id does not have it erased afterwards.
    if (type != InputEvent::Type::TouchMoved) m_touches.erase(it);
    for (ListenerId lid : takers) {
        // Lookup by id skips listeners removed since the touch began. Those whose owner has
        // stopped running are skipped too and get no end or cancel call.
        Entry* e = byId(lid);
        if (!e || !active(*e)) continue;
        auto& fn = type == InputEvent::Type::TouchMoved ? e->touch.onMoved
                   : type == InputEvent::Type::TouchEnded ? e->touch.onEnded
                                                          : e->touch.onCancelled;
        if (!fn) continue;
        Node* owner = e->owner;
        if (owner) owner->retain();
        fn(t);
        if (owner) owner->release();
    }
}

void EventDispatcher::sweep() {
    std::erase_if(m_entries, [](auto& e) { return e->dead; });
}

void EventDispatcher::clear() {
    // Entries are marked first because clear() may be called from a handler; in that case the
    // running dispatch erases them when it finishes.
    for (auto& e : m_entries) e->dead = true;
    m_touches.clear();
    if (!m_dispatching) sweep();
}

// Entries that are marked dead but not yet swept are left out.
size_t EventDispatcher::listenerCount() const {
    return std::count_if(m_entries.begin(), m_entries.end(), [](auto& e) { return !e->dead; });
}

}  // namespace qv
