// The quorvel program around its first scene: command line, platform
// (window or headless), audio, application object and the shell's loop.

#include "app/ProgramMain.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/QuorvelApp.h"
#include "engine/backend/sdl/audio/SdlAudioPlayer.h"
#include "engine/backend/sdl/window/SdlPlatforms.h"
#include "engine/core/Director.h"
#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "engine/shell/CommandLine.h"
#include "engine/shell/ShellRunner.h"

namespace qv {

namespace {

constexpr int kExitUsage = 2;

// Fills error only on failure, with the path in front of the parser's reason, so the caller can
// print it as it is.
bool loadScript(const std::string& path, qv::Script& script, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read script " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    if (!script.parse(text.str(), why)) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace

int runProgram(int argc, char** argv, std::function<Scene*()> firstScene) {
    // Skips argv[0], the program's own name; argc must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    qv::CommandLineResult cl = qv::parseCommandLine(args);
    if (!cl.ok()) {
        std::fprintf(stderr, "quorvel: %s\n%s", cl.error.c_str(), qv::commandLineUsage().c_str());
        return kExitUsage;
    }
    const qv::ShellOptions& o = cl.options;
    if (o.help) {
        std::fputs(qv::commandLineUsage().c_str(), stdout);
        return 0;
    }
    if (!o.language.empty()) qv::FileService::inst().setDeviceLanguage(o.language);
    if (!o.dataDir.empty()) qv::FileService::inst().setWritableDir(o.dataDir);

    qv::ShellRunOptions run;
    run.fast = o.fast;
    run.drawOnDemand = o.headless;
    // The script is read before a platform is made, so a bad one ends with exit code 2 and no
    // window appears.
    if (!o.scriptPath.empty()) {
        qv::Script script;
        std::string error;
        if (!loadScript(o.scriptPath, script, error)) {
            std::fprintf(stderr, "quorvel: %s\n", error.c_str());
            return kExitUsage;
        }
        run.script = std::move(script);
        run.scriptName = o.scriptPath;
    }

    std::string error;
    qv::PlatformSpec want;
    want.title = "Quorvel";
    want.size = qv::Size(static_cast<float>(o.width), static_cast<float>(o.height));
    // The window size comes from the options, but the design size is the Director's, so --headless
    // or a different window size does not change what is asked for here.
    want.design = qv::Director::inst().getVisibleSize();
    want.iconPath = "icons/quorvel_64.png";  // rendered from Resources/icons/quorvel.svg
    std::unique_ptr<qv::ShellPlatform> platform =
        o.headless ? qv::createHeadlessPlatform(want, error) : qv::createWindowPlatform(want, error);
    if (!platform) {
        std::fprintf(stderr, "quorvel: %s%s\n", error.c_str(), o.headless ? "" : " (try --headless)");
        return qv::ShellRunner::kExitLaunchFailed;
    }

    bool useAudioDevice = !o.headless;
    // The audio factory is only stored here and runs at launch, so it captures the flag by value.
    // A headless run still gets an SdlAudioPlayer, told not to use a device.
    qv::QuorvelApp app(
        o.seed, [useAudioDevice] { return std::make_unique<qv::SdlAudioPlayer>(useAudioDevice); },
        std::move(firstScene));
    // Declared after the platform and the app it is given, so it is destroyed before them. The
    // script moves along with run, which must not be read after this.
    qv::ShellRunner runner(*platform, app, std::move(run));
    int rc = runner.run();
    // An error text is printed next to the exit code and does not change it.
    if (!runner.error().empty()) std::fprintf(stderr, "quorvel: %s\n", runner.error().c_str());
    return rc;
}

}  // namespace qv
