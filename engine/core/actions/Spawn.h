#pragma once
// Runs its actions at the same time; lasts as long as the longest. Holds a
// reference to each; null entries are left out.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/core/actions/Action.h"

namespace qv {

class Spawn : public IntervalAction {
public:
    static Spawn* create(const std::vector<IntervalAction*>& actions);
    static Spawn* create(std::initializer_list<IntervalAction*> actions) {
        return create(std::vector<IntervalAction*>(actions));
    }
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

protected:
    explicit Spawn(const std::vector<IntervalAction*>& actions);

    std::vector<IntervalAction*> m_actions;
    std::vector<char> m_finished;
};

}  // namespace qv
