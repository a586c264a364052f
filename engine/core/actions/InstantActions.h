#pragma once
// Instant steps: show, hide, remove the node from its parent, call a function.

#include <functional>

#include "engine/core/actions/Action.h"

namespace qv {

class SetVisible : public InstantAction {
public:
    static SetVisible* create(bool visible);

protected:
    explicit SetVisible(bool v) : m_visible(v) {}
    void execute() override;
    bool m_visible;
};

// Shorthands for SetVisible(true) and SetVisible(false).
struct Show {
    static SetVisible* create() { return SetVisible::create(true); }
};
struct Hide {
    static SetVisible* create() { return SetVisible::create(false); }
};

// Removes the node from its parent with cleanup (its actions stop).
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create();

protected:
    void execute() override;
};

// Calls fn with the node that runs the action.
class CallFunc : public InstantAction {
public:
    using Fn = std::function<void(Node*)>;
    static CallFunc* create(Fn fn);

protected:
    explicit CallFunc(Fn fn) : m_fn(std::move(fn)) {}
    void execute() override;
    Fn m_fn;
};

}  // namespace qv
