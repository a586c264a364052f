/*
 * Plays a script by keeping a cursor into its steps and a pending wait between calls to tick().
 * Each tick first lets the wait run out, then carries out steps through the host until one asks to
 * stop, one fails or none are left. Finished and Failed are final for tick(), though
 * failLastStep() can still turn a finished script into a failed one.
 */
#include "engine/shell/ScriptRunner.h"

namespace qv {

ScriptRunner::State ScriptRunner::tick(ScriptHost& host) {
    if (m_state != State::Running) return m_state;
    // With "wait 2" the count is 2 when the step runs; the next tick lowers it to 1 and returns,
    // the one after reaches 0 and goes on, so two frames have run.
    if (m_framesLeft > 0 && --m_framesLeft > 0) return m_state;
    if (m_untilMs >= 0) {
        if (host.nowMs() < m_untilMs) return m_state;
        m_untilMs = -1;
    }
    while (m_state == State::Running && m_next < m_script.steps.size()) {
        const ScriptStep& st = m_script.steps[m_next++];
        if (runStep(st, host)) return m_state;
    }
    // A script ending in a wait or a screenshot gets here only on a later tick, so that last frame
    // still runs.
    if (m_state == State::Running) m_state = State::Finished;
    return m_state;
}

bool ScriptRunner::runStep(const ScriptStep& st, ScriptHost& host) {
    using K = ScriptStep::Kind;
    std::string why;
    switch (st.kind) {
        case K::WaitFrames:
            // "wait N" lets exactly N frames run before the next step.
            m_framesLeft = st.amount;
            return st.amount > 0;
        case K::WaitMs:
            m_untilMs = host.nowMs() + st.amount;
            return st.amount > 0;
        case K::TapPoint:
            if (!host.tapPoint(st.x, st.y, why)) fail(st, why);
            return false;
        case K::TapNode:
            if (!host.tapNode(st.text, why)) fail(st, why);
            return false;
        case K::Key: host.pressKey(st.amount); return false;
        case K::Shake: host.shake(); return false;
        case K::Type:
            if (!host.typeText(st.text, why)) fail(st, why);
            return false;
        case K::Screenshot:
            if (!host.screenshot(st.text, why)) fail(st, why);
            m_framesLeft = 1;
            return true;
        case K::Background: host.goBackground(); return false;
        case K::Foreground: host.goForeground(); return false;
        case K::Quit: m_state = State::Finished; return true;
    }
    return false;
}

void ScriptRunner::failLastStep(const std::string& why) {
    // m_next has already moved past the step, hence the -1. An earlier failure keeps its own
    // message.
    if (m_next == 0 || m_state == State::Failed) return;
    fail(m_script.steps[m_next - 1], why);
}

void ScriptRunner::fail(const ScriptStep& st, const std::string& why) {
    m_state = State::Failed;
    m_error = "line " + std::to_string(st.line) + ": " + why;
}

}  // namespace qv
