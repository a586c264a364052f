// Monkey: a seeded stream of random taps (mostly on buttons that show),
// drags, keys (back, Enter, Tab, arrows, space), typed text, answers to the
// platform's dialogs, shakes and trips to the background, over every
// screen. Nothing may crash, and every 500 events (and at the end) the app
// must find its way back to the main screen by keys and visible buttons
// within a minute of app time. An answer that quits the app relaunches it.
//
// QV_MONKEY_EVENTS sets the number of events (default 3000), QV_MONKEY_SEED
// the seed (default 1):  QV_MONKEY_EVENTS=100000 build/dev/bin/flow_tests --gtest_filter='Monkey*'

#include <cstdlib>
#include <random>

#include "AppRun.h"
#include "engine/core/MenuItem.h"
#include "scenes/game/LocalGameScene.h"
#include "scenes/lobby/LocalLobbyScene.h"
#include "scenes/title/MainScene.h"

namespace {

long envOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

bool onScreen(qv::Node* n) {
    for (qv::Node* p = n; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

void collectButtons(qv::Node* node, std::vector<qv::MenuItem*>& out) {
    if (!node->isVisible()) return;
    if (auto* item = dynamic_cast<qv::MenuItem*>(node))
        if (item->isEnabled()) out.push_back(item);
    for (qv::Node* c : node->getChildren()) collectButtons(c, out);
}

qv::Vec2 middleOf(qv::Node* n) {
    const qv::Size& s = n->getContentSize();
    return n->convertToWorldSpace({s.width / 2, s.height / 2});
}

class Monkey {
public:
    Monkey(AppRun& app, unsigned seed) : m_app(app), m_rnd(seed) {
        m_app.dialogs.answerEntry = [this](const std::string& old) -> std::pair<int, std::string> {
            static const char* const texts[] = {"",
                                                "   ",
                                                "김하늘",
                                                "A",
                                                "1234567890123",
                                                "-5",
                                                "99999999999",
                                                "말 🐴",
                                                "가나다라마바사아자차카타파하"};
            if (pick(4) == 0) return {1, old};
            return {0, texts[pick(sizeof(texts) / sizeof(texts[0]))]};
        };
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rnd); }

    void event() {
        qv::EngineDriver& d = m_app.drv();
        if (m_app.dialogs.pendingBox && pick(3) == 0) {
            // Mostly "no": a "yes" to the quit question ends the app.
            m_app.dialogs.answerBox(pick(8) == 0 ? 0 : 1);
        }
        const int kind = pick(100);
        if (kind < 55) {
            tapButton();
        } else if (kind < 65) {
            d.tap(randomPoint());
        } else if (kind < 72) {
            drag();
        } else if (kind < 86) {
            static const qv::KeyCode keys[] = {qv::KeyCode::Back,  qv::KeyCode::Enter, qv::KeyCode::Tab,
                                               qv::KeyCode::Space, qv::KeyCode::Left,  qv::KeyCode::Right,
                                               qv::KeyCode::Up,    qv::KeyCode::Down,  qv::KeyCode::Enter};
            d.key(keys[pick(9)]);
        } else if (kind < 90) {
            d.typeText(pick(2) ? "윷놀이" : "x\t\n");
        } else if (kind < 95) {
            shake();
        } else {
            m_app.life().setBackground(true);
            m_app.frames(1 + pick(30));
            m_app.life().setBackground(false);
        }
        m_app.frames(1 + pick(pick(4) == 0 ? 120 : 8));
    }

    // Back to the main screen by what a player can do; false when stuck.
    bool home() {
        return m_app.until(
            [this] {
                if (m_app.screenAs<MainScene>()) return true;
                // At the table the only question is "leave this game?": yes.
                // Elsewhere (the app's quit question): no.
                if (m_app.dialogs.answerBox(m_app.screenAs<LocalGameScene>() ? 0 : 1)) return false;
                if (++m_tries % 15 != 0) return false;
                if (m_app.screenAs<LocalGameScene>() && !m_app.find("resultDialog")) {
                    qv::Node* quit = m_app.find("gameMenu/menu/btQuit");
                    if (quit && onScreen(quit)) {
                        m_app.drv().tap(middleOf(quit));
                        return false;
                    }
                }
                m_app.drv().key(qv::KeyCode::Back);
                return false;
            },
            60);
    }

private:
    qv::Vec2 randomPoint() {
        const qv::Size s = qv::Director::inst().getVisibleSize();
        return {static_cast<float>(pick(static_cast<int>(s.width))),
                static_cast<float>(pick(static_cast<int>(s.height)))};
    }
    void tapButton() {
        std::vector<qv::MenuItem*> buttons;
        if (qv::Scene* scene = qv::Director::inst().getRunningScene()) collectButtons(scene, buttons);
        if (buttons.empty()) {
            m_app.drv().tap(randomPoint());
            return;
        }
        m_app.drv().tap(middleOf(buttons[pick(static_cast<int>(buttons.size()))]));
    }
    void drag() {
        qv::EngineDriver& d = m_app.drv();
        qv::Vec2 p = randomPoint();
        d.touchDown(p);
        d.step();
        for (int i = 0, n = 1 + pick(8); i < n; ++i) {
            p = p + qv::Vec2(static_cast<float>(pick(121) - 60), static_cast<float>(pick(121) - 60));
            d.touchMove(p);
            d.step();
        }
        if (pick(10) == 0)
            d.touchCancel(p);
        else
            d.touchUp(p);
    }
    void shake() {
        qv::EngineDriver& d = m_app.drv();
        for (int i = 0; i < 6; ++i) {
            const double v = (i % 2 ? 1.5 : -1.5);
            d.accelerometer(v, -v, v);
            d.step();
        }
    }

    AppRun& m_app;
    std::mt19937 m_rnd;
    int m_tries = 0;
};

}  // namespace

TEST(Monkey, RandomInputOnEveryScreenNeverCrashesNorStrandsThePlayer) {
    const long events = envOr("QV_MONKEY_EVENTS", 3000);
    const unsigned seed = static_cast<unsigned>(envOr("QV_MONKEY_SEED", 1));
    LogCapture quiet(qv::LogLevel::Error);
    AppRun app;
    app.launch(seed);
    ASSERT_NE(app.waitFor<MainScene>(3), nullptr);
    Monkey monkey(app, seed);
    int relaunches = 0, sawLobby = 0, sawTable = 0;
    for (long i = 1; i <= events; ++i) {
        monkey.event();
        if (qv::Director::inst().isEndRequested()) {  // answered "yes" to quit
            ++relaunches;
            app.relaunch(seed + static_cast<unsigned>(relaunches));
            ASSERT_NE(app.waitFor<MainScene>(3), nullptr) << "relaunch " << relaunches;
        }
        sawLobby += app.screenAs<LocalLobbyScene>() ? 1 : 0;
        sawTable += app.screenAs<LocalGameScene>() ? 1 : 0;
        if (i % 500 == 0 || i == events) ASSERT_TRUE(monkey.home()) << "stuck after event " << i;
    }
    ::testing::Test::RecordProperty("relaunches", relaunches);
    ::testing::Test::RecordProperty("framesInLobby", sawLobby);
    ::testing::Test::RecordProperty("framesAtTable", sawTable);
    EXPECT_GT(sawLobby, 0) << "the monkey never reached the lobby";
    EXPECT_GT(sawTable, 0) << "the monkey never reached the table";
}
