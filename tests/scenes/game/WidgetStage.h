#pragma once
// A headless stage for the game table's widgets: the null backend (virtual
// time, one source for the engine and the service clock), the
// string bag and the game manager started on a private save folder, a
// screen (a bare BaseScene, so the message bus runs every frame) to hang
// widgets on, and every effect the sound manager plays written down.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/Game.h"
#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Scene.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "scenes/common/BaseScene.h"
#include "scenes/common/SceneUtil.h"
#include "system/GameManager.h"
#include "system/SoundManager.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"
#include "engine/core/Director.h"
#include "engine/platform/TimeSource.h"
#include "system/base/EventSystem.h"
#include "system/base/StringBag.h"
#include "uikit/NodeUtil.h"
#include "uikit/TextureManager.h"

// Writes down the effects played ("move.wav") and nothing else.
struct EffectRecorder : qv::AudioPlayer {
    explicit EffectRecorder(std::vector<std::string>* out) : effects(out) {}
    void preloadEffect(const std::string&) override {}
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic(bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    unsigned playEffect(const std::string& p, bool, float, float, float) override {
        effects->push_back(std::filesystem::path(p).filename().string());
        return 1;
    }
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setMusicVolume(float) override {}
    void setEffectsVolume(float) override {}
    std::vector<std::string>* effects;
};

class StageScreen : public BaseScene {
public:
    StageScreen() = default;
};

class WidgetStage : public ::testing::Test {
protected:
    // The driver the stage runs on; look tests pick an offscreen one.
    virtual qv::DriverOptions driverOptions() const { return qv::DriverOptions(); }

    void SetUp() override {
        m_drv = std::make_unique<qv::EngineDriver>(driverOptions());
        // No atlas unless a test loads one: images are then plain files,
        // which a test can stand in for in the texture cache.
        TextureManager::inst().textureFiles = {""};
        TextureManager::inst().entries.clear();
        std::string tmpl = (std::filesystem::temp_directory_path() / "qvwidgetsXXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl + "/";
        qv::FileService::inst().setWritableDir(m_dir);
        m_savedSink = qv::setLogSink([](qv::LogLevel, const std::string&) {});
        qv::AudioPlayer::install(std::make_unique<EffectRecorder>(&effects));
        AEL::BaseSystem<EventSystem>::inst().initialize();
        AEL::BaseSystem<StringBag>::inst().initialize();
        NodeUtil::SetConvertStringFunc([](const std::string& k) { return AEL::BaseSystem<StringBag>::inst().get(k); });
        AEL::BaseSystem<GameManager>::inst().initialize();
        AEL::BaseSystem<SoundManager>::inst().setSFXOn(true);
        AEL::BaseSystem<BasicSystem>::inst().update();
        scene = SceneUtil::Create<StageScreen>();
        ASSERT_NE(scene, nullptr);
        screen = dynamic_cast<BaseScene*>(scene->getChildByTag(SceneUtil::kScreenTag));
        screen->setName("stage");
        drv().runScene(scene);
    }

    void TearDown() override {
        drv().runScene(qv::Scene::create());
        AEL::BaseSystem<SoundManager>::inst().setSFXOn(false);
        qv::AudioPlayer::install(nullptr);
        qv::setLogSink(m_savedSink);
        NodeUtil::SetConvertStringFunc([](const std::string& s) { return s; });
        qv::FileService::inst().setWritableDir("");
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        m_drv.reset();
    }

    // The current game set up as `type`, seats as given (1 human, 2 computer),
    // play started with the turn order 0, 1, 2, 3 and seat `current` to move.
    Game* playGame(int type, std::vector<int> kinds = {}, int current = 0) {
        auto& gm = AEL::BaseSystem<GameManager>::inst();
        gm.setGameType(type);
        Game* g = gm.getCurGame();
        g->setup(type);
        for (size_t i = 0; i < kinds.size(); ++i) g->getPlayer(static_cast<int>(i))->setPlayerType(kinds[i]);
        g->readyForOrder();
        for (int s = 0; s < Game::kMaxPlayers; ++s) g->setRank(s, -1);
        g->setTurnIndex(current);
        return g;
    }

    // Whole frames of 1/60 s (the engine and the service clock share one source).
    void advance(double seconds) { drv().advanceFrames(static_cast<int>(std::lround(seconds * 60.0))); }

    // One frame that lasts exactly `ms` (at least one frame interval).
    void stepMs(int ms) {
        qv::TimeSource::inst().advanceSeconds(ms / 1000.0 - qv::Director::inst().getFrameInterval());
        drv().step();
    }

    int count(const std::string& effect) const {
        int n = 0;
        for (const std::string& e : effects) n += e == effect;
        return n;
    }

    qv::EngineDriver& drv() { return *m_drv; }

    qv::Scene* scene = nullptr;
    BaseScene* screen = nullptr;
    std::vector<std::string> effects;

private:
    std::unique_ptr<qv::EngineDriver> m_drv;
    std::string m_dir;
    qv::LogSink m_savedSink;
};
