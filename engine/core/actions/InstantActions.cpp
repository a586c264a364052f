/*
 * Creates autoreleased one-shot steps that do their whole work on m_target in execute().
 */
#include "engine/core/actions/InstantActions.h"

#include "engine/core/Node.h"

namespace qv {

SetVisible* SetVisible::create(bool visible) {
    auto* a = new SetVisible(visible);
    a->autorelease();
    return a;
}

void SetVisible::execute() { m_target->setVisible(m_visible); }

RemoveSelf* RemoveSelf::create() {
    auto* a = new RemoveSelf;
    a->autorelease();
    return a;
}

void RemoveSelf::execute() { m_target->removeFromParent(true); }

CallFunc* CallFunc::create(Fn fn) {
    auto* a = new CallFunc(std::move(fn));
    a->autorelease();
    return a;
}

void CallFunc::execute() {
    // An empty function is skipped, since calling an empty std::function throws
    // std::bad_function_call.
    if (m_fn) m_fn(m_target);
}

}  // namespace qv
