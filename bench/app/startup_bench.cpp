// Start-up, headless: launch to the first drawn frame (the first half of
// start-up, the logo screen built, its first frame drawn offscreen; target
// under 150 ms), and the second half (sound and game manager), which must
// stay hidden under the logo's 1.5 s.
//
// Each launch starts from an empty texture cache and a fresh data folder,
// as a new process does.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/QuorvelApp.h"
#include "engine/backend/driver/EngineDriver.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "engine/shell/AppLifecycle.h"
#include "scenes/common/SceneUtil.h"
#include "scenes/title/LogoScene.h"
#include "scenes/title/MainScene.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"

namespace {

struct DataDir {
    DataDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qvbenchXXXXXX").string();
        path = ::mkdtemp(tmpl.data()) ? tmpl + "/" : std::string("/tmp/");
        qv::FileService::inst().setWritableDir(path);
    }
    ~DataDir() {
        qv::FileService::inst().setWritableDir("");
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

void silence() {
    qv::setLogSink([](qv::LogLevel, const std::string&) {});
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
    silence();
    for (auto _ : state) {
        DataDir dir;
        qv::EngineDriver drv(qv::DriverOptions{{640, 960}, true, 1.0 / 60});
        if (!drv.isOffscreen()) {
            state.SkipWithError("no offscreen backend");
            return;
        }
        qv::QuorvelApp app(
            1u, [] { return std::make_unique<qv::NullAudioPlayer>(); },
            [] { return LogoScene::createScene(); });
        qv::AppLifecycle life(app);
        life.launch();
        drv.step();  // the logo's first frame, drawn
        state.PauseTiming();
        life.destroy();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LaunchToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SecondHalfOfStartUp(benchmark::State& state) {
    silence();
    DataDir dir;
    qv::EngineDriver drv;
    AEL::BaseSystem<BasicSystem>::inst().initializeFirst({}, 1u);
    for (auto _ : state) AEL::BaseSystem<BasicSystem>::inst().initializeNext();
}
BENCHMARK(BM_SecondHalfOfStartUp)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

namespace {

// The main screen built from a cold texture cache and from one the logo
// warmed (LogoScene preloads the main screen's images under the logo).
void mainScreen(benchmark::State& state, bool warm) {
    silence();
    DataDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        qv::EngineDriver drv(qv::DriverOptions{{640, 960}, true, 1.0 / 60});
        qv::QuorvelApp app(
            1u, [] { return std::make_unique<qv::NullAudioPlayer>(); },
            [] { return LogoScene::createScene(); });
        qv::AppLifecycle life(app);
        life.launch();
        drv.advanceFrames(warm ? 30 : 2);  // the logo's second half (and its preloading)
        state.ResumeTiming();
        drv.runScene(SceneUtil::Create<MainScene>());
        state.PauseTiming();
        life.destroy();
        state.ResumeTiming();
    }
}
void BM_MainScreenColdCache(benchmark::State& state) { mainScreen(state, false); }
void BM_MainScreenAfterTheLogo(benchmark::State& state) { mainScreen(state, true); }
BENCHMARK(BM_MainScreenColdCache)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MainScreenAfterTheLogo)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
