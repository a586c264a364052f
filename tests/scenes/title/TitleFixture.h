#pragma once
// Headless set-up for the title screens: the engine on its virtual clock
// (null backend unless asked for pixels), the shipped resources, a fresh
// writable folder, the first half of start-up with the real screen steps,
// and stand-ins that write down what the app asks of the platform: sound,
// the platform bridge (links, mail, advertisements) and the message dialogs,
// which a test answers.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "engine/platform/FileService.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/platform/PlatformDialogs.h"
#include "engine/platform/TimeSource.h"
#include "scenes/common/BaseScene.h"
#include "scenes/common/SceneUtil.h"
#include "scenes/common/ScreenRoutes.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"
#include "system/base/StringBag.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/system/RecordingAudioPlayer.h"
#include "uikit/LabelUtil.h"
#include "uikit/NodeCreator.h"
#include "uikit/NodeUtil.h"
#include "uikit/ScaleManager.h"
#include "uikit/TextureManager.h"

// Message boxes and text entries, kept until the test answers them.
struct RecordingDialogs : qv::PlatformDialogPresenter {
    struct Box {
        std::string title, message;
        std::function<void(int)> answer;
    };
    void showMessageBox(const std::string& title, const std::string& message,
                        std::function<void(int)> onResult) override {
        boxes.push_back({title, message, std::move(onResult)});
    }
    void showTextEntry(const std::string&, const std::string&,
                       std::function<void(int, const std::string&)>) override {}
    std::vector<Box> boxes;
};

// Links and mail as the platform would take them; mail succeeds or fails
// as the test says.
struct RecordingBridge : qv::PlatformBridge {
    explicit RecordingBridge(std::vector<std::string>* log) : calls(log) {}
    bool callStatic(const std::string& cls, const std::string& method,
                    const std::vector<std::string>& args) override {
        std::string line = method;
        for (const auto& a : args) line += "|" + a;
        (void)cls;
        calls->push_back(line);
        return true;
    }
    void callStaticWithOutcome(const std::string& cls, const std::string& method,
                               const std::vector<std::string>& args,
                               std::function<void(bool)> outcome) override {
        callStatic(cls, method, args);
        if (outcome) outcome(mailWorks);
    }
    std::vector<std::string>* calls;
    bool mailWorks = true;
};

// A stand-in lobby: an empty screen, counted, so the title is tested
// without the lobby's library.
struct StandInLobby : BaseScene {
    static int built;
    bool init() override {
        ++built;
        return BaseScene::init();
    }
};
inline int StandInLobby::built = 0;

class TitleTest : public ::testing::Test {
protected:
    explicit TitleTest(bool offscreen = false, qv::Size size = {640, 960})
        : drv(qv::DriverOptions{size, offscreen, 1.0 / 60}) {}

    void SetUp() override {
        qv::FileService::inst().setWritableDir(dataDir.path);
        qv::MainThreadQueue::inst().clear();
        qv::PlatformDialogs::setPresenter(&dialogs);
        auto bridge = std::make_unique<RecordingBridge>(&platformCalls);
        this->bridge = bridge.get();
        qv::PlatformBridge::install(std::move(bridge));
        StandInLobby::built = 0;
        ScreenRoutes::Register(ScreenRoutes::kLobby, [] { return SceneUtil::Create<StandInLobby>(); });
    }

    void TearDown() override {
        qv::PlatformDialogs::setPresenter(nullptr);
        qv::PlatformBridge::install(nullptr);
        qv::MainThreadQueue::inst().clear();
        qv::FileService::inst().setWritableDir("");
        ScreenRoutes::Register(ScreenRoutes::kLobby, {});
        AEL::BaseSystem<StringBag>::inst().clear();
    }

    // The first half of start-up, with the screen steps the app uses.
    void startFirstHalf() {
        BasicSystem::ScreenSteps steps;
        steps.installTextHook = [](auto f) { NodeUtil::SetConvertStringFunc(f); };
        steps.installClickHook = [](auto f) { NodeUtil::SetPlayClickFunc(f); };
        steps.initScaleManager = [] { ScaleManager::inst().initialize(); };
        steps.initTextureManager = [] { TextureManager::inst().initialize(); };
        steps.setDefaultLabelColor = [](int r, int g, int b) {
            setDefaultLabelColor(
                qv::Color3B{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)});
        };
        AEL::BaseSystem<BasicSystem>::inst().initializeFirst(steps, 1u);
    }
    // Both halves, as when the logo has gone.
    void startServices() {
        startFirstHalf();
        AEL::BaseSystem<BasicSystem>::inst().initializeNext();
    }

    template <class T>
    T* running() {
        return dynamic_cast<T*>(SceneUtil::runningScreen());
    }
    // Shows a new T (as a screen change does) and runs its first frame.
    template <class T>
    T* show() {
        drv.runScene(SceneUtil::Create<T>());
        return running<T>();
    }
    // The node at a child path below the running screen, or null.
    qv::Node* node(const std::string& path) { return NodeUtil::FindChild(SceneUtil::runningScreen(), path); }
    // Taps the middle of that node; false when there is none.
    bool tap(const std::string& path) {
        qv::Node* n = node(path);
        if (!n) return false;
        const qv::Size& s = n->getContentSize();
        drv.tap(n->convertToWorldSpace({s.width / 2, s.height / 2}));
        return true;
    }
    bool visible(const std::string& path) {
        qv::Node* n = node(path);
        return n && n->isVisible();
    }
    std::string text(const std::string& key) { return AEL::BaseSystem<StringBag>::inst().get(key); }
    void writeConfig(const std::string& xml) { std::ofstream(dataDir.path + "config.cfg") << xml; }
    std::string readSaved(const std::string& name) {
        std::ifstream in(dataDir.path + name);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    LogCapture log;
    TempDir dataDir;
    AudioRecording audio;
    qv::EngineDriver drv;
    RecordingDialogs dialogs;
    std::vector<std::string> platformCalls;
    RecordingBridge* bridge = nullptr;
};
