// Node: tree operations, life in the running scene, actions, callbacks and
// drawing. Geometry setters and transforms are in NodeTransform.cpp.

#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/actions/Action.h"
#include "engine/platform/Log.h"

namespace qv {

namespace {
// Shared by all nodes and only ever increased, so a larger value means a later insertion or
// z-order change.
uint64_t g_arrival = 0;
}

Node* Node::create() {
    auto* n = new Node;
    n->autorelease();
    return n;
}

Node::Node() = default;

Node::~Node() {
    Director& d = Director::inst();
    // Actions, callbacks and listeners refer to this node by pointer, so they go before its memory
    // does.
    d.getActionManager().removeAllActions(this);
    d.getScheduler().unscheduleAll(this);
    d.getEventDispatcher().removeListenersFor(this);
    for (Node* c : m_children) {
        // A child retained elsewhere outlives this node. Clearing its parent avoids a dangling
        // pointer and lets addChild() accept it again.
        c->m_parent = nullptr;
        c->release();
    }
}

// ---------------------------------------------------------------- tree

void Node::addChild(Node* child) {
    // Keeps the z-order already set on the child.
    if (child) addChild(child, child->m_localZ);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->m_tag = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child || child == this || child->m_parent) {
        QV_LOGW("addChild refused: %s", !child ? "null child" : child == this ? "self" : "already has a parent");
        return;
    }
    insertChild(child, localZOrder);
    // The child enters after insertion, so its handler can reach the parent. If this node is not
    // running, the child waits for this node's own onEnter().
    if (m_running) child->onEnter();
}

void Node::insertChild(Node* child, int z) {
    // Balanced by the release in detachChild() or in the destructor.
    child->retain();
    child->m_parent = this;
    child->m_localZ = z;
    child->m_arrival = ++g_arrival;
    m_children.push_back(child);
    // The newcomer has the highest arrival number, so comparing it with the former last child is
    // enough. Appending z 2 after z 2 keeps the list sorted; appending z 1 clears the flag, and
    // the next sortedChildren() call sorts.
    m_childrenSorted = m_childrenSorted && (m_children.size() < 2 || m_children[m_children.size() - 2]->m_localZ <= z);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : m_children)
        if (c->m_name == name) return c;
    return nullptr;
}

void Node::detachChild(size_t index, bool cleanupChild) {
    Node* child = m_children[index];
    // Keep the child alive through its exit handlers, which may touch it.
    RefPtr<Node> hold(child);
    // Exit and cleanup run while the child is still attached, so its handlers can reach the
    // parent; the link and the tree's reference go last.
    if (m_running) child->onExit();
    if (cleanupChild) child->cleanup();
    auto it = std::find(m_children.begin(), m_children.end(), child);  // exit code may reorder
    if (it != m_children.end()) m_children.erase(it);
    child->m_parent = nullptr;
    child->release();
}

void Node::removeChild(Node* child, bool cleanupChild) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) detachChild(it - m_children.begin(), cleanupChild);
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanupChild);
}

// Works from the back, so erasing does not shift the remaining children, and checks the list again
// each round because exit handlers may change it.
void Node::removeAllChildren(bool cleanupChild) {
    while (!m_children.empty()) detachChild(m_children.size() - 1, cleanupChild);
}

void Node::removeFromParent(bool cleanupChild) {
    if (m_parent) m_parent->removeChild(this, cleanupChild);
}

// A new z-order also counts as a new arrival: among equal z-orders the
// node last moved is drawn (and touched) on top.
void Node::setLocalZOrder(int z) {
    if (z == m_localZ) return;
    m_localZ = z;
    m_arrival = ++g_arrival;
    // Only marks the list; several changes before the next sortedChildren() call cost one sort.
    if (m_parent) m_parent->m_childrenSorted = false;
}

const std::vector<Node*>& Node::sortedChildren() {
    if (!m_childrenSorted) {
        // Lowest z first, ties by arrival: (z 1, arrival 5), (z 0, arrival 9), (z 1, arrival 3)
        // come out with arrivals 9, 3, 5.
        std::stable_sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
            return a->m_localZ != b->m_localZ ? a->m_localZ < b->m_localZ : a->m_arrival < b->m_arrival;
        });
        m_childrenSorted = true;
    }
    return m_children;
}

// ---------------------------------------------------------------- running scene

void Node::onEnter() {
    // Set before the children enter: a child added to this node by one of their handlers is not in
    // the copy below, so addChild() has to see the flag and enter it directly.
    m_running = true;
    Director::inst().getActionManager().resumeTarget(this);
    Director::inst().getScheduler().resumeTarget(this);
    // A retained copy, since handlers may add, remove or release children. The test in the loop
    // skips those that have left or are already running.
    std::vector<RefPtr<Node>> kids(m_children.begin(), m_children.end());
    for (auto& c : kids)
        if (c->m_parent == this && !c->m_running) c->onEnter();
}

void Node::onExit() {
    // Children exit before this node is paused. A child that a sibling's handler has already
    // removed is skipped, as its parent link is gone.
    std::vector<RefPtr<Node>> kids(m_children.begin(), m_children.end());
    for (auto& c : kids)
        if (c->m_parent == this && c->m_running) c->onExit();
    Director::inst().getActionManager().pauseTarget(this);
    Director::inst().getScheduler().pauseTarget(this);
    m_running = false;
}

// Leaves the tree and the event listeners alone; listeners are dropped in the destructor.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    std::vector<RefPtr<Node>> kids(m_children.begin(), m_children.end());
    for (auto& c : kids) c->cleanup();
}

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    // Outside the running scene the action is added paused, and onEnter() resumes it.
    if (action) Director::inst().getActionManager().addAction(action, this, !m_running);
    return action;
}

void Node::stopAction(Action* action) {
    // The manager is shared by all nodes, so an action started on another node is ignored here.
    if (action && action->getOriginalTarget() == this) Director::inst().getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) { Director::inst().getActionManager().removeActionByTag(tag, this); }

void Node::stopAllActions() { Director::inst().getActionManager().removeAllActions(this); }

Action* Node::getActionByTag(int tag) const { return Director::inst().getActionManager().getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return Director::inst().getActionManager().count(this); }

// ---------------------------------------------------------------- callbacks

void Node::schedule(const UpdateFn& fn, const std::string& key, float interval) {
    Director::inst().getScheduler().schedule(this, key, fn, interval, false, !m_running);
}

void Node::scheduleOnce(const UpdateFn& fn, float delay, const std::string& key) {
    // The delay takes the interval's place and the first flag makes it fire once. Keys are shared
    // with schedule(), so reusing one replaces the earlier callback.
    Director::inst().getScheduler().schedule(this, key, fn, delay, true, !m_running);
}

void Node::unschedule(const std::string& key) { Director::inst().getScheduler().unschedule(this, key); }

void Node::unscheduleAll() { Director::inst().getScheduler().unscheduleAll(this); }

bool Node::isScheduled(const std::string& key) const { return Director::inst().getScheduler().isScheduled(this, key); }

void Node::scheduleUpdate() {
    // The lambda holds a plain pointer to the node; unscheduleAll() in the destructor ends its
    // use.
    schedule([this](float dt) { update(dt); }, "update");
}

// ---------------------------------------------------------------- drawing

void Node::visit(Renderer& r, const AffineTransform& parentWorld, uint8_t parentOpacity,
                 const Color3B& parentColor) {
    // A hidden node skips its whole subtree, and the displayed colour and opacity keep their
    // values from the last draw.
    if (!m_visible) return;
    m_displayedOpacity = mulByte(m_opacity, parentOpacity);
    m_displayedColor = {mulByte(m_color.r, parentColor.r), mulByte(m_color.g, parentColor.g),
                        mulByte(m_color.b, parentColor.b)};
    // A point goes through this node's own transform first, then the parent's.
    AffineTransform world = parentWorld * nodeToParentTransform();
    const auto& kids = sortedChildren();
    size_t i = 0;
    // With cascading off, children restart from 255 and white, which also cuts off what this node
    // inherited from its ancestors.
    uint8_t childOpacity = m_cascadeOpacity ? m_displayedOpacity : 255;
    Color3B childColor = m_cascadeColor ? m_displayedColor : Color3B::white();
    // Index loops: drawing code may add children (they join next frame's order).
    for (; i < kids.size() && kids[i]->m_localZ < 0; ++i) kids[i]->visit(r, world, childOpacity, childColor);
    // With children at z -2, -1, 0 and 3, the first two are already drawn; the loop below goes on
    // from the same index with the other two, on top of this node.
    draw(r, world);
    for (; i < kids.size(); ++i) kids[i]->visit(r, world, childOpacity, childColor);
}

// Draws all children in one pass, negative z included, with no draw() call in between. It uses the
// displayed colour and opacity stored by the last Node::visit(), and expects world to include this
// node's own transform.
void Node::visitChildren(Renderer& r, const AffineTransform& world) {
    const auto& kids = sortedChildren();
    uint8_t childOpacity = m_cascadeOpacity ? m_displayedOpacity : 255;
    Color3B childColor = m_cascadeColor ? m_displayedColor : Color3B::white();
    for (size_t i = 0; i < kids.size(); ++i) kids[i]->visit(r, world, childOpacity, childColor);
}

}  // namespace qv
