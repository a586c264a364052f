#pragma once
// The application's life cycle as the platform reports it, turned into the
// four calls the application object answers. The window reports what it
// sees (minimised, restored, focus lost or gained) as often as it likes;
// the application hears each change exactly once, in a sensible order:
// launch first, destroyed last, and background/foreground only in turn.

namespace qv {

class AppDelegate {
public:
    virtual ~AppDelegate() = default;
    // The platform is ready: create the view, start the first scene.
    // False aborts the program.
    virtual bool onLaunchFinished() = 0;
    // Hidden or lost focus: stop the frame loop, pause the sound.
    virtual void onEnterBackground() = 0;
    // Visible and focused again: restart the frame loop, resume the sound.
    virtual void onEnterForeground() = 0;
    // The program ends: shut the audio engine down.
    virtual void onDestroyed() = 0;
};

class AppLifecycle {
public:
    explicit AppLifecycle(AppDelegate& app) : m_app(app) {}

    // Calls onLaunchFinished once (then onEnterBackground at once if the
    // window is already hidden); later calls return the first answer.
    bool launch();
    void windowMinimized(bool minimized);
    void focusChanged(bool focused);
    // Forces background/foreground (a script step, the phone's pause call).
    void setBackground(bool background);
    // Calls onDestroyed once (when launched); nothing is heard after it.
    void destroy();

    bool inBackground() const { return m_background; }
    bool launched() const { return m_launched; }

private:
    void update();

    AppDelegate& m_app;
    bool m_launched = false, m_launchOk = false, m_destroyed = false;
    bool m_minimized = false, m_unfocused = false, m_forced = false;
    bool m_background = false;
};

}  // namespace qv
