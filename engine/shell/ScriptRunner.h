#pragma once
// Plays a Script one frame at a time: call tick() once per frame, before
// the frame runs. Steps run back to back until a wait (or a screenshot,
// which lets the frame be drawn) and the runner resumes there next frame.

#include <string>

#include "engine/shell/Script.h"
#include "engine/shell/ScriptHost.h"

namespace qv {

class ScriptRunner {
public:
    enum class State { Running, Finished, Failed };

    explicit ScriptRunner(Script script) : m_script(std::move(script)) {}

    // Runs the steps due in this frame. Finished once a quit step or the
    // end is reached; Failed (see error()) when a step cannot be done.
    State tick(ScriptHost& host);

    // Fails the script at the step run last (for work that step left to
    // the frame after it, such as writing a screenshot).
    void failLastStep(const std::string& why);

    State state() const { return m_state; }
    // "line N: reason" of the failed step.
    const std::string& error() const { return m_error; }

private:
    // True when the runner must stop for this frame.
    bool runStep(const ScriptStep& st, ScriptHost& host);
    void fail(const ScriptStep& st, const std::string& why);

    Script m_script;
    size_t m_next = 0;
    State m_state = State::Running;
    std::string m_error;
    int m_framesLeft = 0;         // of a frame wait, counting this one
    long long m_untilMs = -1;     // end of a time wait; -1 = none
};

}  // namespace qv
