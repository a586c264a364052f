#pragma once
// Shared set-up of the game table tests: the services started once per
// process (string table, configuration, sound with a recording player, game
// manager) on a temporary data folder, a headless engine per test (null
// backend, or offscreen for screenshots) on virtual time: frame() is one
// frame of 1/60 s.
//
// RulesReferee watches the shown game and fails the test on any move the
// rules do not allow (see its comment).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/Game.h"
#include "Game/YutRule.h"
#include "ael/AEXml.h"
#include "ael/FileUtil.h"
#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/TextHolder.h"
#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "scenes/common/SceneUtil.h"
#include "scenes/game/LocalGameScene.h"
#include "system/GameManager.h"
#include "system/SoundManager.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"
#include "system/base/Clock.h"
#include "system/base/EventSystem.h"
#include "system/base/StringBag.h"
#include "tests/support/TempDir.h"
#include "tests/system/RecordingAudioPlayer.h"
#include "uikit/NodeUtil.h"
#include "uikit/ScaleManager.h"
#include "uikit/TextureManager.h"

template <class T>
T& the() {
    return AEL::BaseSystem<T>::inst();
}

// Process-wide services, started on first use; apply() puts back what other
// suites of this program change between tests (the data folder, the audio
// player, the text and click hooks, the sound switch, the scale).
struct TableServices {
    static TableServices& inst() {
        static TableServices s;
        return s;
    }
    void apply() {
        qv::FileService::inst().setWritableDir(data.path);
        qv::AudioPlayer::install(std::make_unique<RecordingAudioPlayer>(&audio));
        NodeUtil::SetConvertStringFunc([](const std::string& k) { return the<StringBag>().get(k); });
        NodeUtil::SetPlayClickFunc([] { the<SoundManager>().playClick(); });
        ScaleManager::inst().designSize = {640, 960};
        ScaleManager::inst().calcScale(640, 960);
        the<SoundManager>().setSFXOn(true);
        the<SoundManager>().setBGMOn(true);
        release();
        TextureManager::inst().initialize();
        audio.clear();
    }
    // What the other suites of this program start from.
    static void release() {
        TextureManager::inst().textureFiles = {""};
        TextureManager::inst().entries.clear();
    }
    TempDir data;
    std::vector<std::string> audio;

private:
    TableServices() {
        qv::FileService::inst().setWritableDir(data.path);
        qv::AudioPlayer::install(std::make_unique<RecordingAudioPlayer>(&audio));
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
    }
};

// Fails the running test on a move the rules do not allow: the mover is the
// current seat and spent exactly one pending throw t; the stack at `from`
// (one piece when entering from the start) and the mover's pieces already
// on the arrival station now stand at getNextMalRoute(from, t); every other
// seat's pieces on that station went back to the start; nothing else moved.
class RulesReferee {
public:
    RulesReferee() {
        Game* g = the<GameManager>().getCurGame();
        g->copyMalRoutes(m_routes);
        for (int s = 0; s < 4; ++s) {
            for (int t = 0; t < YutType::Count; ++t) m_counts[s][t] = g->getPlayer(s)->getYutCount(t);
            m_helper.add(GOPlayer::kEventUpdate[s], [this, s](int) { onSeat(s); });
        }
        m_helper.add(Game::kEventUpdate, [this](int) { onMove(); });
    }
    int moves() const { return m_moves; }
    int captures() const { return m_captures; }
    const std::vector<std::string>& record() const { return m_record; }
    // Moves are recorded with the frame they happen in, counted from now.
    void setFrameCounter(const int* frames) {
        m_frames = frames;
        m_frameBase = *frames;
    }

private:
    void onSeat(int s) {
        const GOPlayer* p = the<GameManager>().getCurGame()->getPlayer(s);
        for (int t = 0; t < YutType::Count; ++t) {
            const int now = p->getYutCount(t);
            if (now == m_counts[s][t] - 1) m_spent = t;
            m_counts[s][t] = now;
        }
    }
    void onMove() {
        Game* g = the<GameManager>().getCurGame();
        int now[16];
        g->copyMalRoutes(now);
        const int mover = g->getCurPlayerIDX();
        ASSERT_GE(mover, 0);
        ASSERT_GE(m_spent, 1) << "a move without a spent throw";
        int from = -1;
        // The moved stack changed its station; pieces that joined it on
        // arrival only changed their route code.
        for (int m = 0; m < 4 && from < 0; ++m) {
            const int before = m_routes[mover * 4 + m], after = now[mover * 4 + m];
            if (malRoute2Pos(before) != malRoute2Pos(after)) from = before;
        }
        ASSERT_GE(from, 0) << "a move that moved nothing";
        const int to = getNextMalRoute(from, m_spent);
        const bool onBoard = to != kMalRouteStart && to != kMalRouteHome;
        const int arrival = malRoute2Pos(to);
        bool entered = false;
        for (int s = 0; s < 4; ++s) {
            for (int m = 0; m < 4; ++m) {
                const int before = m_routes[s * 4 + m], after = now[s * 4 + m];
                int expect = before;
                if (s == mover) {
                    if (before == from && (from != kMalRouteStart || !entered)) {
                        expect = to;
                        entered = entered || from == kMalRouteStart;
                    } else if (onBoard && before != kMalRouteStart && malRoute2Pos(before) == arrival) {
                        expect = to;
                    }
                } else if (s < g->getPlayerCount() && onBoard && before != kMalRouteStart &&
                           malRoute2Pos(before) == arrival) {
                    expect = kMalRouteStart;
                    ++m_captures;
                }
                EXPECT_EQ(after, expect) << "seat " << s << " piece " << m << " after seat " << mover << " moved "
                                         << from << " -> " << to << " with throw " << m_spent;
            }
        }
        m_record.push_back(std::to_string(m_frames ? *m_frames - m_frameBase : 0) + ":" + std::to_string(mover) + ":" +
                           std::to_string(from) + ">" + std::to_string(to));
        for (int i = 0; i < 16; ++i) m_routes[i] = now[i];
        m_spent = -1;
        ++m_moves;
    }

    EventSystem::Helper m_helper;
    int m_routes[16] = {};
    int m_counts[4][YutType::Count] = {};
    int m_spent = -1;
    int m_moves = 0;
    int m_captures = 0;
    const int* m_frames = nullptr;
    int m_frameBase = 0;
    std::vector<std::string> m_record;
};

class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        TableServices::inst().apply();
        qv::MainThreadQueue::inst().clear();
    }
    void TearDown() override {
        AIWorker::SetExtraThinkMs(0);
        m_driver.reset();
        qv::MainThreadQueue::inst().clear();
        TableServices::release();
    }

    // The current game becomes a fresh game of `type` whose seats have the
    // given kinds: 'h' human, 'e' 'n' 'x' computer Easy, Normal, Expert.
    static Game* setUpGame(int type, const std::string& seats, unsigned seed = 1) {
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
        return g;
    }

    qv::EngineDriver& driver(bool offscreen = false, qv::Size size = {640, 960}) {
        if (!m_driver) {
            qv::DriverOptions o;
            o.offscreen = offscreen;
            o.size = size;
            m_driver = std::make_unique<qv::EngineDriver>(o);
            ScaleManager::inst().calcScale(static_cast<int>(size.width), static_cast<int>(size.height));
        }
        return *m_driver;
    }

    LocalGameScene* startTable(bool offscreen = false, qv::Size size = {640, 960}) {
        qv::EngineDriver& d = driver(offscreen, size);
        qv::Scene* scene = SceneUtil::Create<LocalGameScene>();
        EXPECT_NE(scene, nullptr);
        d.runScene(scene);
        return table();
    }
    static LocalGameScene* table() { return dynamic_cast<LocalGameScene*>(SceneUtil::runningScreen()); }
    static Game* game() { return the<GameManager>().getCurGame(); }

    // One frame of 1/60 s of virtual time.
    void frame() {
        ++m_frames;
        m_driver->step();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60))); }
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
    bool inState(int state, int sub) const {
        LocalGameScene* t = table();
        return t && t->getState() == state && t->getSubState() == sub;
    }

    static qv::Node* node(const std::string& path) {
        LocalGameScene* t = table();
        return t ? NodeUtil::FindChild(t, path) : nullptr;
    }
    static std::string label(const std::string& path) {
        auto* h = dynamic_cast<qv::TextHolder*>(node(path));
        return h ? h->getString() : std::string("<no label " + path + ">");
    }
    bool tap(const std::string& path) {
        qv::Node* n = node(path);
        if (!n) return false;
        const qv::Size s = n->getContentSize();
        m_driver->tap(n->convertToWorldSpace(qv::Vec2(s.width / 2, s.height / 2)));
        return true;
    }
    void key(qv::KeyCode k) { m_driver->key(k); }

    // Sounds played since the last call, by file name ("turn.wav").
    static std::vector<std::string> takeSounds() {
        std::vector<std::string> out;
        for (const std::string& c : TableServices::inst().audio) {
            const std::string prefix = "playEffect sound/";
            if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size(), c.find(' ', prefix.size()) - prefix.size()));
        }
        TableServices::inst().audio.clear();
        return out;
    }

    // The saved record of the current game type, from "game.cfg".
    static AEL::AEXmlPtr savedRecord() {
        AEL::AEXmlPtr root = AEL::FileUtil::LoadSavedXml(GameManager::kSaveName);
        if (!root) return nullptr;
        const int type = game()->getGameType();
        const auto& games = root->getChildren();
        return type < static_cast<int>(games.size()) ? games[type] : nullptr;
    }

    // The result dialog's rows against "game.cfg": place, name, prize and
    // total of every seat in the game; hidden rows beyond them.
    void expectDialogMatchesSave() {
        AEL::AEXmlPtr rec = savedRecord();
        ASSERT_TRUE(rec);
        Game* g = game();
        const auto& seats = rec->getChildren();
        for (int place = 0; place < 4; ++place) {
            const std::string row = "resultDialog/dialog/slot" + std::to_string(place);
            qv::Node* slot = node(row);
            ASSERT_NE(slot, nullptr) << row;
            const int seat = rec->getAttrValue<int>("ranks_" + std::to_string(place), -1);
            if (place >= g->getPlayerCount()) {
                EXPECT_FALSE(slot->isVisible()) << row;
                continue;
            }
            ASSERT_TRUE(slot->isVisible()) << row;
            ASSERT_GE(seat, 0);
            const int shown = g->isTeam() ? place / 2 : place;
            EXPECT_EQ(label(row + "/lbName"), seats[seat]->getAttrValue("name", ""));
            EXPECT_EQ(label(row + "/lbScore"), rec->getAttrValue("prizes_" + std::to_string(shown), ""));
            EXPECT_EQ(label(row + "/lbSum"), rec->getAttrValue("scores_" + std::to_string(seat), ""));
        }
    }

    std::unique_ptr<qv::EngineDriver> m_driver;
    int m_frames = 0;
};
