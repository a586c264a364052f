#pragma once
// A headless game table for the benchmarks: the services started once per
// process (string table, configuration, sound on a silent player, game
// manager) on a temporary data folder, and a table (LocalGameScene) on an
// engine driver with the null backend, on virtual time (one step is one
// frame of 1/60 s). Log lines are dropped, except that a finished search
// ("AI-..." from the worker thread) is counted in searchesDone() and timed
// in lastSearchEndNs().

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Game/Game.h"
#include "engine/backend/driver/EngineDriver.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "scenes/common/SceneUtil.h"
#include "scenes/game/LocalGameScene.h"
#include "system/GameManager.h"
#include "system/SoundManager.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"
#include "system/base/StringBag.h"
#include "uikit/NodeUtil.h"
#include "uikit/ScaleManager.h"
#include "uikit/TextureManager.h"

template <class T>
T& the() {
    return AEL::BaseSystem<T>::inst();
}

// Searches that have written their "AI-" line, counted from any thread.
inline std::atomic<int>& searchesDone() {
    static std::atomic<int> n{0};
    return n;
}
// Steady-clock nanoseconds at the last "AI-" line.
inline std::atomic<int64_t>& lastSearchEndNs() {
    static std::atomic<int64_t> t{0};
    return t;
}

struct TableServices {
    static TableServices& inst() {
        static TableServices s;
        return s;
    }
    std::string dataDir;

private:
    TableServices() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qvbenchXXXXXX").string();
        dataDir = ::mkdtemp(tmpl.data()) ? tmpl + "/" : std::string("/tmp/");
        qv::FileService::inst().setWritableDir(dataDir);
        // Set before any search thread exists; the sink itself only touches
        // an atomic, so the worker may call it.
        qv::setLogSink([](qv::LogLevel, const std::string& line) {
            if (line.rfind("AI-", 0) != 0) return;
            lastSearchEndNs().store(std::chrono::steady_clock::now().time_since_epoch().count());
            searchesDone().fetch_add(1);
        });
        qv::AudioPlayer::install(std::make_unique<qv::NullAudioPlayer>());
        BasicSystem::ScreenSteps steps;
        steps.installTextHook = [](std::function<std::string(const std::string&)> f) {
            NodeUtil::SetConvertStringFunc(std::move(f));
        };
        steps.installClickHook = [](std::function<void()> f) { NodeUtil::SetPlayClickFunc(std::move(f)); };
        steps.initScaleManager = [] {
            ScaleManager::inst().designSize = {640, 960};
            ScaleManager::inst().calcScale(640, 960);
        };
        steps.initTextureManager = [] { TextureManager::inst().initialize(); };
        the<BasicSystem>().initializeFirst(steps, 1u);
        the<BasicSystem>().initializeNext();
        the<SoundManager>().setSFXOn(true);
        the<SoundManager>().setBGMOn(true);
    }
    ~TableServices() {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
};

class TableStage {
public:
    // The current game becomes a fresh game of `type` whose seats have the
    // given kinds: 'h' human, 'e' 'n' 'x' computer Easy, Normal, Expert;
    // std::srand(seed) first, as --seed does.
    explicit TableStage(int type, const std::string& seats, unsigned seed = 1) {
        TableServices::inst();
        qv::MainThreadQueue::inst().clear();
        std::srand(seed);
        GameManager& gm = the<GameManager>();
        gm.setGameType(type);
        gm.setEnableNack(false);
        Game* g = gm.getCurGame();
        g->setup(type);
        for (int s = 0; s < static_cast<int>(seats.size()) && s < 4; ++s) {
            GOPlayer* p = g->getPlayer(s);
            p->setName("Seat" + std::to_string(s + 1));
            if (seats[s] == 'h') {
                p->setPlayerType(1);
            } else {
                p->setPlayerType(2);
                p->setAILevel(seats[s] == 'e' ? 0 : seats[s] == 'n' ? 1 : 2);
            }
        }
        m_driver = std::make_unique<qv::EngineDriver>();
        ScaleManager::inst().calcScale(640, 960);
        m_driver->runScene(SceneUtil::Create<LocalGameScene>());
    }
    ~TableStage() {
        // The table goes (joining its search) while the driver still stands.
        m_driver->runScene(qv::Scene::create());
        m_driver.reset();
        qv::MainThreadQueue::inst().clear();
    }
    TableStage(const TableStage&) = delete;
    TableStage& operator=(const TableStage&) = delete;

    static LocalGameScene* table() { return dynamic_cast<LocalGameScene*>(SceneUtil::runningScreen()); }
    static Game* game() { return the<GameManager>().getCurGame(); }
    qv::EngineDriver& driver() { return *m_driver; }

    // One frame (the clock moves 1/60 s when it is virtual).
    void frame() {
        ++frames;
        m_driver->step();
    }
    // Frames until pred holds; false when it still does not after maxSeconds
    // of game time.
    bool runUntil(const std::function<bool()>& pred, double maxSeconds) {
        const int limit = static_cast<int>(maxSeconds * 60);
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            frame();
        }
        return pred();
    }
    static bool inState(int state, int sub) {
        LocalGameScene* t = table();
        return t && t->getState() == state && t->getSubState() == sub;
    }
    static bool resultShown() { return table() && table()->resultDialog(); }

    long frames = 0;

private:
    std::unique_ptr<qv::EngineDriver> m_driver;
};
