#pragma once
// Runs its actions one after another; lasts the sum of their durations.
// Each step starts when the previous one ends, so instant steps placed
// after a delay happen exactly when the delay is over. Holds a reference to
// each step; null steps are left out.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/actions/Action.h"

namespace qv {

class Sequence : public IntervalAction {
public:
    static Sequence* create(const std::vector<IntervalAction*>& actions);
    static Sequence* create(std::initializer_list<IntervalAction*> actions) {
        return create(std::vector<IntervalAction*>(actions));
    }
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    size_t size() const { return m_actions.size(); }

protected:
    explicit Sequence(const std::vector<IntervalAction*>& actions);

    std::vector<IntervalAction*> m_actions;
    std::vector<double> m_starts;
    size_t m_current = 0;
    bool m_currentStarted = false;
};

}  // namespace qv
