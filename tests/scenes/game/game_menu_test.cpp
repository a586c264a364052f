// The in-game menu on the table: opening and closing by button and back key,
// quitting, and the sound switches.

#include <algorithm>

#include "TableFixture.h"
#include "engine/core/MenuItem.h"
#include "engine/platform/PlatformDialogs.h"
#include "scenes/common/ScreenRoutes.h"
#include "scenes/game/GameMenu.h"

class InGameMenu : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        setUpGame(Solo11, "hx");
        qv::PlatformDialogs::setPresenter(&m_dialogs);
        startTable();
        frame();
    }
    // Puts back what outlives one test: the sound switches, the lobby route and the dialog
    // presenter. The presenter is a member of this fixture, so its pointer must be withdrawn
    // before the test object is destroyed.
    void TearDown() override {
        the<SoundManager>().setSFXOn(true);
        the<SoundManager>().setBGMOn(true);
        ScreenRoutes::Register(ScreenRoutes::kLobby, {});
        qv::PlatformDialogs::setPresenter(nullptr);
        TableTest::TearDown();
    }
    GameMenu* menu() { return table()->gameMenu(); }
    // Message boxes, kept until the test answers them.
    struct Dialogs : qv::PlatformDialogPresenter {
        struct Box {
            std::string message;
            std::function<void(int)> answer;
        };
        // Only keeps the question and its callback. Nothing is answered until a test calls
        // answer() on the stored box, which lets it check the time between question and reply.
        void showMessageBox(const std::string&, const std::string& message, std::function<void(int)> onResult) override {
            boxes.push_back({message, std::move(onResult)});
        }
        void showTextEntry(const std::string&, const std::string&,
                           std::function<void(int, const std::string&)>) override {}
        std::vector<Box> boxes;
    } m_dialogs;
    // Every row button stands open (y 0, shown, enabled) or closed.
    void expectRow(bool open) {
        for (const char* b : {"btContinue", "btQuit", "btBGM", "btSFX"}) {
            auto* item = dynamic_cast<qv::MenuItem*>(node(std::string("head/gameMenu/menu/") + b));
            // ASSERT leaves only this helper, so a missing button skips the remaining buttons but
            // the calling test goes on.
            ASSERT_NE(item, nullptr) << b;
            EXPECT_EQ(item->isEnabled(), open) << b;
            EXPECT_EQ(item->isVisible(), open) << b;
            // The position is compared with an end point of the slide, so callers wait 0.5 s after
            // a toggle before they call this.
            EXPECT_FLOAT_EQ(item->getPosition().y, open ? 0.0f : GameMenu::kClosedY) << b;
        }
    }
};

TEST_F(InGameMenu, StartsClosedOpensByItsButtonAndClosesByContinue) {
    expectRow(false);
    ASSERT_TRUE(tap("head/gameMenu/menu/btMenu"));
    wait(0.5);
    EXPECT_TRUE(menu()->isOpen());
    expectRow(true);
    ASSERT_TRUE(tap("head/gameMenu/menu/btContinue"));
    wait(0.5);
    expectRow(false);
}

TEST_F(InGameMenu, TheBackKeyTogglesItEvenMidSlide) {
    key(qv::KeyCode::Back);
    // isOpen() flips with the key press and does not wait for the slide, which is why the second
    // press can close a row that is still coming in.
    EXPECT_TRUE(menu()->isOpen());
    wait(0.1);
    key(qv::KeyCode::Back);  // back again while the row still slides in
    EXPECT_FALSE(menu()->isOpen());
    wait(0.5);
    expectRow(false);
    key(qv::KeyCode::Back);
    wait(0.5);
    expectRow(true);
}

TEST_F(InGameMenu, TheGameGoesOnWhileItIsOpen) {
    key(qv::KeyCode::Back);
    // 150 frames pass with the menu open; a table that paused under it would not get on to the
    // order state.
    wait(2.5);
    EXPECT_EQ(table()->getState(), LocalGameScene::kOrder);
}

TEST_F(InGameMenu, QuitAsksFirstAndLeavesForTheLobbyOnlyOnYes) {
    // A bare scene with a child named "lobby" takes the place of the real screen, so arriving
    // there can be told by that name alone.
    ScreenRoutes::Register(ScreenRoutes::kLobby, [] {
        qv::Scene* s = qv::Scene::create();
        qv::Node* n = qv::Node::create();
        n->setName("lobby");
        s->addChild(n);
        return s;
    });
    key(qv::KeyCode::Back);
    wait(0.5);
    // The order matters: 1 declines and keeps the table with its menu still open, so the second
    // pass can tap btQuit again without another key press. 0 means yes and replaces the table, so
    // it has to come last.
    for (int answer : {1, 0}) {
        // Drops the box of the previous pass, so that the size check and index 0 refer to the new
        // question.
        m_dialogs.boxes.clear();
        ASSERT_TRUE(tap("head/gameMenu/menu/btQuit"));
        ASSERT_EQ(m_dialogs.boxes.size(), 1u);
        EXPECT_EQ(m_dialogs.boxes[0].message, the<StringBag>().get("stQuitGameMessage"));
        frame();
        EXPECT_NE(table(), nullptr) << "nothing happens before the answer";
        m_dialogs.boxes[0].answer(answer);
        frames(2);  // the answer comes in through the main-thread queue
        qv::Scene* running = qv::Director::inst().getRunningScene();
        ASSERT_NE(running, nullptr);
        EXPECT_EQ(running->getChildByName("lobby") != nullptr, answer == 0) << answer;
    }
}

TEST_F(InGameMenu, ALateYesAfterTheTableIsGoneLeavesNothing) {
    int lobbies = 0;
    ScreenRoutes::Register(ScreenRoutes::kLobby, [&lobbies] {
        ++lobbies;
        return qv::Scene::create();
    });
    key(qv::KeyCode::Back);
    wait(0.5);
    ASSERT_TRUE(tap("head/gameMenu/menu/btQuit"));
    ASSERT_EQ(m_dialogs.boxes.size(), 1u);
    // The table is replaced behind the menu's back while its question is still unanswered. The
    // callback kept in the presenter therefore outlives the menu that asked, and calling it must
    // neither touch the menu nor build a lobby.
    qv::Director::inst().replaceScene(qv::Scene::create());
    frames(2);
    ASSERT_EQ(table(), nullptr);
    m_dialogs.boxes[0].answer(0);
    frames(2);
    EXPECT_EQ(lobbies, 0);
}

TEST_F(InGameMenu, SwitchingEffectsOnClicksAndSwitchingThemOffIsSilent) {
    the<SoundManager>().setSFXOn(false);
    // The switch was changed directly and not by a tap, so the menu has to be told to read it
    // again.
    menu()->refreshSwitches();
    key(qv::KeyCode::Back);
    wait(0.5);
    // Empties the list, so that sounds from opening the menu are not counted below.
    takeSounds();
    ASSERT_TRUE(tap("head/gameMenu/menu/btSFX"));
    EXPECT_TRUE(the<SoundManager>().isSFXOn());
    std::vector<std::string> played = takeSounds();
    // The click is judged by the switch as it stands after the tap: turning effects on gives one
    // click, turning them off gives none.
    EXPECT_EQ(std::count(played.begin(), played.end(), "click.wav"), 1);
    EXPECT_TRUE(node("head/gameMenu/menu/btSFX/spOn")->isVisible());
    EXPECT_FALSE(node("head/gameMenu/menu/btSFX/spOff")->isVisible());
    ASSERT_TRUE(tap("head/gameMenu/menu/btSFX"));
    EXPECT_FALSE(the<SoundManager>().isSFXOn());
    played = takeSounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "click.wav"), 0);
    EXPECT_TRUE(node("head/gameMenu/menu/btSFX/spOff")->isVisible());
}

TEST_F(InGameMenu, TheMusicSwitchStopsAndRestartsTheMusic) {
    key(qv::KeyCode::Back);
    wait(0.5);
    // Set-up left the music switched on, so the first tap turns it off. The setting and the actual
    // playback are checked separately, as one could change without the other.
    ASSERT_TRUE(tap("head/gameMenu/menu/btBGM"));
    EXPECT_FALSE(the<SoundManager>().isBGMOn());
    EXPECT_FALSE(the<SoundManager>().isBGMPlaying());
    EXPECT_TRUE(node("head/gameMenu/menu/btBGM/spOff")->isVisible());
    ASSERT_TRUE(tap("head/gameMenu/menu/btBGM"));
    EXPECT_TRUE(the<SoundManager>().isBGMPlaying());
    EXPECT_TRUE(node("head/gameMenu/menu/btBGM/spOn")->isVisible());
}
