#pragma once
// The whole app, headless: the quorvel application object (start-up, the
// logo as first scene, every screen linked) on the engine driver's virtual
// clock, with a fresh data folder that outlives relaunches. The platform's
// dialogs are answered by the test (text entries from a queue, message
// boxes with "cancel" unless told otherwise); links, mail and
// advertisements go to a silent bridge.
//
//   AppRun app;            app.launch();          app.waitFor<MainScene>();
//   app.tap("mainMenu/base/menu/btPlay");         app.relaunch();

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/QuorvelApp.h"
#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileService.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/platform/PlatformDialogs.h"
#include "engine/shell/AppLifecycle.h"
#include "scenes/common/BaseScene.h"
#include "scenes/common/SceneUtil.h"
#include "scenes/title/LogoScene.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "uikit/NodeUtil.h"

// Answers the platform's dialogs as the test says.
struct ScriptedDialogs : qv::PlatformDialogPresenter {
    void showMessageBox(const std::string& title, const std::string& message,
                        std::function<void(int)> onResult) override {
        boxes.push_back(title + "|" + message);
        pendingBox = std::move(onResult);
    }
    void showTextEntry(const std::string&, const std::string& text,
                       std::function<void(int, const std::string&)> onResult) override {
        entries.push_back(text);
        if (answerEntry) {
            auto [result, t] = answerEntry(text);
            onResult(result, result == 0 ? t : text);
            return;
        }
        if (typed.empty()) {
            onResult(1, text);  // cancelled
            return;
        }
        std::string t = typed.front();
        typed.pop_front();
        onResult(0, t);
    }
    // Answers the box that is open, if any; true when there was one.
    bool answerBox(int result) {
        if (!pendingBox) return false;
        auto f = std::move(pendingBox);
        pendingBox = nullptr;
        f(result);
        return true;
    }
    // When set, answers every text entry: (result, text).
    std::function<std::pair<int, std::string>(const std::string&)> answerEntry;
    std::deque<std::string> typed;     // the next text entries' answers
    std::vector<std::string> boxes;    // "title|message" of each box shown
    std::vector<std::string> entries;  // the text each entry opened with
    std::function<void(int)> pendingBox;
};

// Takes every platform call and does nothing (advertisements report done).
struct QuietBridge : qv::PlatformBridge {
    bool callStatic(const std::string&, const std::string& method, const std::vector<std::string>&) override {
        if (method == "ShowInterstitialAD") notifyInterstitialClosed();
        return true;
    }
};

class AppRun {
public:
    explicit AppRun(qv::Size size = {640, 960}, bool offscreen = false)
        : m_size(size), m_offscreen(offscreen) {
        qv::FileService::inst().setWritableDir(data.path);
        qv::PlatformBridge::install(std::make_unique<QuietBridge>());
        qv::PlatformDialogs::setPresenter(&dialogs);
    }
    ~AppRun() {
        quit();
        qv::PlatformDialogs::setPresenter(nullptr);
        qv::PlatformBridge::install(nullptr);
        qv::MainThreadQueue::inst().clear();
        qv::FileService::inst().setWritableDir("");
    }

    // Starts the app: the first half of start-up and the logo's first frame.
    void launch(unsigned seed = 1) {
        quit();
        qv::MainThreadQueue::inst().clear();
        m_driver = std::make_unique<qv::EngineDriver>(qv::DriverOptions{m_size, m_offscreen, 1.0 / 60});
        m_app = std::make_unique<qv::QuorvelApp>(
            seed, [] { return std::make_unique<qv::NullAudioPlayer>(); },
            [] { return LogoScene::createScene(); });
        m_life = std::make_unique<qv::AppLifecycle>(*m_app);
        ASSERT_TRUE(m_life->launch());
        m_driver->step();
    }
    // Ends the app as closing the window does (no question asked).
    void quit() {
        if (m_life) m_life->destroy();
        m_life.reset();
        m_app.reset();
        m_driver.reset();
    }
    void relaunch(unsigned seed = 2) { launch(seed); }

    qv::EngineDriver& drv() { return *m_driver; }
    qv::AppLifecycle& life() { return *m_life; }
    BaseScene* screen() const { return SceneUtil::runningScreen(); }
    template <class T>
    T* screenAs() const {
        return dynamic_cast<T*>(screen());
    }

    // The node at a child path below the running screen; a path's first
    // segment may also name a node anywhere below it (a dialog the screen
    // hung on itself).
    qv::Node* find(const std::string& path) const {
        BaseScene* s = screen();
        if (!s) return nullptr;
        if (qv::Node* n = NodeUtil::FindChild(s, path)) return n;
        size_t slash = path.find('/');
        qv::Node* head = findNamed(s, path.substr(0, slash));
        if (!head || slash == std::string::npos) return head;
        return NodeUtil::FindChild(head, path.substr(slash + 1));
    }
    static qv::Node* findNamed(qv::Node* root, const std::string& name) {
        for (qv::Node* c : root->getChildren()) {
            if (c->getName() == name) return c;
            if (qv::Node* n = findNamed(c, name)) return n;
        }
        return nullptr;
    }
    // Visible with all its ancestors.
    bool shown(const std::string& path) const {
        qv::Node* n = find(path);
        for (qv::Node* p = n; p; p = p->getParent())
            if (!p->isVisible()) return false;
        return n != nullptr;
    }
    // Taps the middle of the node at `path`, then runs a frame. False when
    // there is no such node.
    bool tap(const std::string& path) {
        qv::Node* n = find(path);
        if (!n) return false;
        const qv::Size& s = n->getContentSize();
        m_driver->tap(n->convertToWorldSpace({s.width / 2, s.height / 2}));
        m_driver->step();
        return true;
    }
    void key(qv::KeyCode k) {
        m_driver->key(k);
        m_driver->step();
    }
    void frames(int n) { m_driver->advanceFrames(n); }
    void seconds(double s) { m_driver->advance(s); }
    // Frames until `done` holds, at most `maxSeconds` of app time.
    bool until(const std::function<bool()>& done, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done()) return true;
            m_driver->step();
        }
        return done();
    }
    template <class T>
    T* waitFor(double maxSeconds = 5) {
        until([this] { return screenAs<T>() != nullptr; }, maxSeconds);
        return screenAs<T>();
    }

    TempDir data;
    ScriptedDialogs dialogs;

private:
    qv::Size m_size;
    bool m_offscreen;
    std::unique_ptr<qv::EngineDriver> m_driver;
    std::unique_ptr<qv::QuorvelApp> m_app;
    std::unique_ptr<qv::AppLifecycle> m_life;
};
