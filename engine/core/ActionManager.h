#pragma once
// Runs the actions of all nodes, once per frame, after the scheduled
// callbacks.
//
// Nodes are stepped in the order their first action arrived, each node's
// actions in the order they were started. An action may stop any action or
// remove any node while it steps: stopped actions are stopped at once but
// only swept after the walk, and each node is retained while it is
// stepped. An action's time starts when it is started (or when its node
// enters the running scene): it sees no time pass in the frame it starts in.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace qv {

class Action;
class Node;

class ActionManager {
public:
    // Retains the action and starts it on the target.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActions(const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t count(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);
    // Stops and drops every action.
    void clear();

private:
    struct Slot {
        Action* action;
        int64_t born;
        bool dead;
    };
    struct Target {
        Node* node;
        std::vector<Slot> slots;
        bool paused;
    };
    Target* find(const Node* node) const;
    void kill(Slot& s);
    void sweep();

    std::vector<std::unique_ptr<Target>> m_targets;
    std::unordered_map<const Node*, Target*> m_index;
    bool m_updating = false;
};

}  // namespace qv
