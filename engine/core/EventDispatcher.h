#pragma once
// Delivers touches, keys and accelerometer samples to listeners.
//
// Touch order: listeners with a fixed priority below 0 (lowest first), then
// listeners tied to a node in scene-graph order (the node drawn on top
// first), then fixed priorities above 0. A listener takes a touch by
// returning true from onBegan; only it then gets that touch's moves and its
// end. A taking listener that swallows stops the touch from going further.
// A listener tied to a node hears nothing while the node is outside the
// running scene and is removed when the node is destroyed.
// Listeners may add or remove listeners and nodes from inside a handler.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/InputEvent.h"

namespace qv {

class Node;

struct TouchListener {
    std::function<bool(const Touch&)> onBegan;  // true: take the touch
    std::function<void(const Touch&)> onMoved, onEnded, onCancelled;
    bool swallowTouches = false;
};

struct KeyListener {
    std::function<void(KeyCode)> onPressed, onReleased;
};

struct AccelListener {
    std::function<void(const Acceleration&)> onAcceleration;
};

using ListenerId = uint64_t;

class EventDispatcher {
public:
    // At the owner's scene-graph priority.
    ListenerId addTouchListener(Node* owner, TouchListener l);
    // At a fixed priority (not 0); owner may be null.
    ListenerId addTouchListenerWithPriority(int priority, TouchListener l, Node* owner = nullptr);
    ListenerId addKeyListener(Node* owner, KeyListener l);
    ListenerId addAccelListener(Node* owner, AccelListener l);
    void removeListener(ListenerId id);
    void removeListenersFor(const Node* owner);
    void setSwallowTouches(ListenerId id, bool swallow);

    void dispatch(const InputEvent& e);
    // Drops every listener and every touch in progress.
    void clear();
    size_t listenerCount() const;

private:
    enum class Kind { Touch, Key, Accel };
    struct Entry {
        ListenerId id;
        Kind kind;
        Node* owner;
        int priority;  // 0: scene graph
        TouchListener touch;
        KeyListener key;
        AccelListener accel;
        bool dead = false;
    };
    struct TouchState {
        Touch touch;
        std::vector<ListenerId> takers;
    };

    ListenerId add(std::unique_ptr<Entry> e);
    bool active(const Entry& e) const;
    std::vector<Entry*> ordered(Kind kind);
    Entry* byId(ListenerId id);
    void touchBegan(int id, Vec2 p);
    void touchFollow(InputEvent::Type type, int id, Vec2 p);
    void sweep();

    std::vector<std::unique_ptr<Entry>> m_entries;
    std::map<int, TouchState> m_touches;
    ListenerId m_nextId = 1;
    int m_dispatching = 0;
};

}  // namespace qv
