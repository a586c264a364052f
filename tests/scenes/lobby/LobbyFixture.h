#pragma once
// A headless lobby: the services it reads (message bus, string bag, game
// manager on a fresh writable folder), scaling and atlases, stand-in
// screens for the routes the lobby takes (the main screen and the table)
// that count how often they were built, and helpers to reach the lobby's
// parts by path.

#include <gtest/gtest.h>

#include <string>

#include "Game/Game.h"
#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "engine/core/MenuItem.h"
#include "engine/core/Node.h"
#include "engine/platform/FileService.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformDialogs.h"
#include "scenes/common/BaseScene.h"
#include "scenes/common/SceneUtil.h"
#include "scenes/common/ScreenRoutes.h"
#include "scenes/lobby/LocalLobbyScene.h"
#include "system/GameManager.h"
#include "system/base/BaseSystem.h"
#include "system/base/EventSystem.h"
#include "system/base/StringBag.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "uikit/EditBox.h"
#include "uikit/LabelUtil.h"
#include "uikit/NodeUtil.h"
#include "uikit/ScaleManager.h"
#include "uikit/TextureManager.h"

// Stand-in screens: each build counts.
struct RouteCounts {
    int main = 0;
    int game = 0;
};

inline RouteCounts& routeCounts() {
    static RouteCounts counts;
    return counts;
}

class StandInMain : public BaseScene {};
class StandInTable : public BaseScene {};

inline GameManager& manager() { return AEL::BaseSystem<GameManager>::inst(); }
inline Game* game() { return manager().getCurGame(); }

class LobbyFixture : public ::testing::Test {
protected:
    explicit LobbyFixture(qv::DriverOptions options = {}) : drv(options) {}

    void SetUp() override {
        qv::FileService::inst().setWritableDir(m_saved.path);
        ScaleManager::inst().designSize = {640, 960};
        const qv::Size size = qv::Director::inst().getVisibleSize();
        ScaleManager::inst().calcScale(static_cast<int>(size.width), static_cast<int>(size.height));
        TextureManager::inst().initialize();
        setDefaultLabelColor(qv::Color3B(87, 19, 0));
        AEL::BaseSystem<EventSystem>::inst().initialize();
        AEL::BaseSystem<StringBag>::inst().initialize();
        NodeUtil::SetConvertStringFunc(
            [](const std::string& key) { return AEL::BaseSystem<StringBag>::inst().get(key); });
        {
            LogCapture quiet;
            manager().initialize();
        }
        routeCounts() = {};
        ScreenRoutes::Register(ScreenRoutes::kMain, [] {
            ++routeCounts().main;
            return SceneUtil::Create<StandInMain>();
        });
        ScreenRoutes::Register(ScreenRoutes::kGame, [] {
            ++routeCounts().game;
            return SceneUtil::Create<StandInTable>();
        });
    }

    void TearDown() override {
        ScreenRoutes::Register(ScreenRoutes::kMain, nullptr);
        ScreenRoutes::Register(ScreenRoutes::kGame, nullptr);
        qv::PlatformDialogs::setPresenter(nullptr);
        qv::MainThreadQueue::inst().clear();
        qv::FileService::inst().setWritableDir("");
        NodeUtil::SetConvertStringFunc([](const std::string& s) { return s; });
        ScaleManager::inst().calcScale(640, 960);
        TextureManager::inst().textureFiles = {""};
        TextureManager::inst().entries.clear();
    }

    // Opens the lobby of game type `type` as the running screen.
    LocalLobbyScene* openLobby(int type) {
        manager().setGameType(type);
        ScreenRoutes::Go(ScreenRoutes::kLobby);
        drv.step();
        lobby = dynamic_cast<LocalLobbyScene*>(SceneUtil::runningScreen());
        EXPECT_NE(lobby, nullptr);
        return lobby;
    }

    qv::Node* find(const std::string& path) const {
        return lobby ? NodeUtil::FindChild(lobby, path) : nullptr;
    }
    qv::MenuItem* item(const std::string& path) const { return dynamic_cast<qv::MenuItem*>(find(path)); }
    EditBox* box(const std::string& path) const { return dynamic_cast<EditBox*>(find(path)); }
    bool shown(const std::string& path) const {
        qv::Node* n = find(path);
        return n && n->isVisible();
    }
    // Visible, and so are all its ancestors.
    bool onScreen(const std::string& path) const {
        for (qv::Node* n = find(path); n; n = n->getParent())
            if (!n->isVisible()) return false;
        return find(path) != nullptr;
    }
    std::string text(const std::string& path) const {
        auto* holder = dynamic_cast<qv::TextHolder*>(find(path));
        return holder ? holder->getString() : "<none>";
    }

    // `n` frames of 1/60 s (the service clock moves with the engine's).
    void frames(int n) { drv.advanceFrames(n); }

    // The centre of the part at `path`, in world coordinates.
    qv::Vec2 centreOf(const std::string& path) const {
        qv::Node* n = find(path);
        if (!n) return {-1000, -1000};
        const qv::Size& s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }
    // Presses the button at `path` (below the lobby) by a tap on screen.
    void press(const std::string& path) {
        ASSERT_NE(find(path), nullptr) << path;
        drv.tap(centreOf(path));
    }
    // Taps the text box at `path` and answers its dialog with `typed`.
    void type(const std::string& path, const std::string& typed) {
        press(path + "/menu/bt");
        EditBox::DeliverResult(0, typed);
        drv.step();
    }

    // The manager as the next launch finds it: a new one reading "game.cfg".
    static GameManager relaunched() {
        GameManager fresh;
        LogCapture quiet;
        fresh.initialize();
        return fresh;
    }

    qv::EngineDriver drv;
    LocalLobbyScene* lobby = nullptr;

private:
    TempDir m_saved;
};
