/*
 * Runs the app's main loop and ties the engine's singletons to this runner for as long as it
 * lives. The constructor installs the renderer, dialog presenter and clock, and the destructor
 * takes them out again. In between, run() launches the app and repeats turn(), which moves input,
 * script steps, one frame and its captures through in that order before pacing. A script failure
 * travels back as m_error, which also decides the exit code.
 */
#include "engine/shell/ShellRunner.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/core/Director.h"
#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformDialogs.h"
#include "engine/platform/TimeSource.h"
#include "engine/shell/ShellScriptHost.h"

namespace qv {

// Members are built in the order the header declares them, so the life cycle and dialogs exist
// before the router is given them.
ShellRunner::ShellRunner(ShellPlatform& platform, AppDelegate& app, ShellRunOptions options)
    : m_platform(platform),
      m_options(std::move(options)),
      m_lifecycle(app),
      m_dialogs(Director::inst().getVisibleSize()),
      m_router(Director::inst(), m_dialogs, m_lifecycle),
      m_renderer(platform.renderer()) {
    Director& d = Director::inst();
    d.setRenderer(&m_renderer);
    TimeSource& time = TimeSource::inst();
    m_wasVirtual = time.isVirtual();
    // The clock is chosen before the frame time restarts and m_startMicros is read, so both start
    // on the clock the loop will use.
    if (m_options.fast) time.useVirtual();
    d.restartFrameTime();
    m_startMicros = time.nowMicros();
    m_renderer.setOverlay(m_dialogs.root());
    m_renderer.setDrawOnDemand(m_options.drawOnDemand);
    m_dialogs.setTextInputHook([this](bool on, const Rect& area) { m_platform.setTextInput(on, area); });
    PlatformDialogs::setPresenter(&m_dialogs);
    m_router.setScreenshotHook([this] {
        // Only marks the wish and asks for a capture; the file is written in afterFrame(), once a
        // frame has been drawn.
        m_keyShotWanted = true;
        m_renderer.requestCapture();
    });
    if (m_options.script) {
        // The script is moved out of the options, so later code tests m_script and not
        // m_options.script.
        m_script = std::make_unique<ScriptRunner>(std::move(*m_options.script));
        m_host = std::make_unique<ShellScriptHost>(*this, m_renderer);
    }
}

ShellRunner::~ShellRunner() {
    // Undoes only what is still this runner's: a presenter or renderer installed since stays. This
    // must happen here, before the members these global pointers refer to are destroyed.
    if (PlatformDialogs::presenter() == &m_dialogs) PlatformDialogs::setPresenter(nullptr);
    Director& d = Director::inst();
    if (d.getRenderer() == &m_renderer) d.setRenderer(nullptr);
    if (m_options.fast && !m_wasVirtual) TimeSource::inst().useWall();
}

long long ShellRunner::nowMs() const {
    // Adding 500 rounds to the nearest millisecond: 16667 microseconds give 17, where plain
    // division would give 16.
    return static_cast<long long>((TimeSource::inst().nowMicros() - m_startMicros + 500) / 1000);
}

int ShellRunner::run() {
    if (!m_lifecycle.launch()) {
        m_error = "the app could not start";
        m_lifecycle.destroy();
        return kExitLaunchFailed;
    }
    // Taken after the launch, so a slow start does not count as lateness in pace().
    m_deadline = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    while (turn()) {
    }
    m_lifecycle.destroy();
    return m_error.empty() ? kExitOk : kExitScriptFailed;
}

bool ShellRunner::turn() {
    Director& d = Director::inst();
    m_platform.pumpEvents(m_router, nowMs());
    // The script starts once the first frame has put the first scene up.
    if (m_script && m_frames > 0) {
        ScriptRunner::State s = m_script->tick(*m_host);
        if (s == ScriptRunner::State::Failed) m_error = m_options.scriptName + ": " + m_script->error();
        // A finished script and a failed one both end the program; the check below then stops the
        // loop in this same turn, without another frame.
        if (s != ScriptRunner::State::Running) d.requestEnd();
    }
    if (d.isEndRequested()) return false;
    if (!m_lifecycle.inBackground()) {
        m_router.beforeFrame(static_cast<double>(TimeSource::inst().nowMicros()) / 1e6);
        m_dialogs.tick(static_cast<float>(d.getFrameInterval()));
        d.runFrame();
        ++m_frames;
        afterFrame();
    } else if (!m_options.fast) {
        // The frame loop stands still in the background; wake for input.
        m_platform.waitEvents(m_router, nowMs(), 100);
    }
    // Also runs in the background. With fast set this is what moves the clock there, so a script's
    // "wait Nms" still comes to its end.
    pace();
    return true;
}

void ShellRunner::afterFrame() {
    // Taken once and shared, so a script screenshot and the screenshot key can both save the same
    // frame.
    RefPtr<Image> shot = m_renderer.takeCapture();
    std::string why;
    if (m_host && !m_host->afterFrame(shot.get(), why)) m_script->failLastStep(why);
    if (m_keyShotWanted) {
        m_keyShotWanted = false;
        if (shot)
            saveKeyScreenshot(*shot);
        else
            QV_LOGW("Screenshot not saved: this renderer keeps no pixels");
    }
}

void ShellRunner::saveKeyScreenshot(Image& image) {
    // Numbered per run and stamped with the time, so shots never overwrite.
    char stamp[32];
    std::time_t t = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&t));
    std::string path = FileService::inst().writableDir() + "screenshot-" + stamp + "-" +
                       std::to_string(++m_keyShots) + ".png";
    if (image.savePng(path))
        QV_LOGI("Screenshot saved: %s", path.c_str());
    else
        QV_LOGW("Screenshot not saved: cannot write %s", path.c_str());
}

void ShellRunner::pace() {
    double interval = Director::inst().getFrameInterval();
    if (m_options.fast) {
        TimeSource::inst().advanceSeconds(interval);
        return;
    }
    using namespace std::chrono;
    double now = duration<double>(steady_clock::now().time_since_epoch()).count();
    // With a 0.02 s interval, a deadline of 5.00 becomes 5.02; at 5.01 the loop sleeps 0.01 s. At
    // 5.40 it is more than 0.25 s late, so the deadline moves to 5.40 and there is no sleep.
    // Smaller delays are made up by shorter sleeps in later turns.
    m_deadline += interval;
    // After a stall (a slow frame, the background) start pacing afresh
    // rather than racing to catch up.
    if (m_deadline < now - 0.25) m_deadline = now;
    if (m_deadline > now) std::this_thread::sleep_for(duration<double>(m_deadline - now));
}

}  // namespace qv
