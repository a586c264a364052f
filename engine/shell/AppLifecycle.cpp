#include "engine/shell/AppLifecycle.h"

namespace qv {

bool AppLifecycle::launch() {
    if (!m_launched) {
        m_launched = true;
        m_launchOk = m_app.onLaunchFinished();
        update();
    }
    return m_launchOk;
}

void AppLifecycle::windowMinimized(bool minimized) {
    m_minimized = minimized;
    update();
}

void AppLifecycle::focusChanged(bool focused) {
    m_unfocused = !focused;
    update();
}

void AppLifecycle::setBackground(bool background) {
    m_forced = background;
    update();
}

void AppLifecycle::update() {
    // Before launch and after destruction the application hears nothing;
    // the state is still tracked so launch can start in the right one.
    bool want = m_minimized || m_unfocused || m_forced;
    if (!m_launched || !m_launchOk || m_destroyed || want == m_background) return;
    m_background = want;
    if (want)
        m_app.onEnterBackground();
    else
        m_app.onEnterForeground();
}

void AppLifecycle::destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    if (m_launched) m_app.onDestroyed();
}

}  // namespace qv
