#pragma once
// The program's main loop around the engine's frame.
//
// Each turn: take the platform's input → let the script (if any) run its
// due steps → run one engine frame (unless the app is in the background,
// where the loop only waits for input) → pace. With `fast`, time is
// virtual and moves one frame interval a turn without sleeping; otherwise
// the wall clock runs and the loop sleeps to the frame interval.
//
// Owns the desktop dialogs (installed as the platform's dialog presenter
// while it lives), the input router and the life cycle of the app.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/shell/AppLifecycle.h"
#include "engine/shell/DialogPresenter.h"
#include "engine/shell/InputRouter.h"
#include "engine/shell/OverlayRenderer.h"
#include "engine/shell/Script.h"
#include "engine/shell/ScriptRunner.h"
#include "engine/shell/ShellPlatform.h"

namespace qv {

class ShellScriptHost;

struct ShellRunOptions {
    bool fast = false;
    // Draw only the frames a screenshot takes (headless: nobody sees the rest).
    bool drawOnDemand = false;
    std::optional<Script> script;
    std::string scriptName = "script";  // for messages: "<name>: line N: ..."
};

class ShellRunner {
public:
    // Exit codes of run().
    static constexpr int kExitOk = 0, kExitLaunchFailed = 1, kExitScriptFailed = 3;

    ShellRunner(ShellPlatform& platform, AppDelegate& app, ShellRunOptions options);
    ~ShellRunner();

    // Launches the app, loops until the director is asked to end (or the
    // script ends), then destroys the app. Returns an exit code; error()
    // tells what went wrong.
    int run();
    const std::string& error() const { return m_error; }

    // One turn of the loop; false once the loop should stop. run() is
    // launch + turn() until false + destroy.
    bool turn();

    AppLifecycle& lifecycle() { return m_lifecycle; }
    InputRouter& input() { return m_router; }
    DialogPresenter& dialogs() { return m_dialogs; }
    long long nowMs() const;
    unsigned long long framesRun() const { return m_frames; }

private:
    void pace();
    void afterFrame();
    void saveKeyScreenshot(Image& image);

    ShellPlatform& m_platform;
    ShellRunOptions m_options;
    AppLifecycle m_lifecycle;
    DialogPresenter m_dialogs;
    InputRouter m_router;
    OverlayRenderer m_renderer;
    bool m_wasVirtual = false;
    int64_t m_startMicros = 0;
    double m_deadline = 0;
    std::unique_ptr<ScriptRunner> m_script;
    std::unique_ptr<ShellScriptHost> m_host;
    std::string m_error;
    unsigned long long m_frames = 0;
    bool m_keyShotWanted = false;
    int m_keyShots = 0;
};

}  // namespace qv
