#include "TitleFixture.h"
#include "engine/core/actions/MoveActions.h"
#include "scenes/title/MainMenu.h"
#include "scenes/title/MainScene.h"
#include "system/GameManager.h"

using MainMenuTest = TitleTest;

TEST_F(MainMenuTest, PlaySlidesTheGameTypesInAndBackSlidesThemOutFromWhereTheyAre) {
    startServices();
    show<MainScene>();
    qv::Node* base = node("mainMenu/base");
    qv::Node* play = node("mainMenu/play");
    ASSERT_TRUE(base && play);
    EXPECT_EQ(base->getPosition(), qv::Vec2(0, 0));
    EXPECT_EQ(play->getPosition(), qv::Vec2(640, 0));

    ASSERT_TRUE(tap("mainMenu/base/menu/btPlay"));
    drv.advanceFrames(6);  // 0.1 s of the 0.2 s slide
    // Half of a 640 slide at even speed would be -320; the wide bounds leave room for easing while
    // still ruling out either end.
    const float midway = base->getPosition().x;
    EXPECT_LT(midway, -100);
    EXPECT_GT(midway, -540);
    // Back while sliding: both panels return from where they are.
    ASSERT_TRUE(tap("mainMenu/play/menu/btBack"));
    drv.step();
    // One frame after Back the panel has moved right but not reached 0, so it neither jumped home
    // nor restarted from -640.
    EXPECT_GT(base->getPosition().x, midway);
    EXPECT_LT(base->getPosition().x, 0);
    drv.advance(0.25);
    EXPECT_EQ(base->getPosition(), qv::Vec2(0, 0));
    EXPECT_EQ(play->getPosition(), qv::Vec2(640, 0));

    ASSERT_TRUE(tap("mainMenu/base/menu/btPlay"));
    drv.advance(0.25);
    EXPECT_EQ(base->getPosition(), qv::Vec2(-640, 0));
    EXPECT_EQ(play->getPosition(), qv::Vec2(0, 0));
}

TEST_F(MainMenuTest, PanelsSlideByTheScreenWidthOnATallerScreen) {
    // The size is set before start-up and before the scene is built, so the layout and the slide
    // distance both see a width of 1080.
    qv::Director::inst().setVisibleSize({1080, 1920});
    startServices();
    ScaleManager::inst().calcScale(1080, 1920);
    show<MainScene>();
    ASSERT_TRUE(tap("mainMenu/base/menu/btPlay"));
    drv.advance(0.25);
    EXPECT_FLOAT_EQ(node("mainMenu/base")->getPosition().x, -1080);
    EXPECT_FLOAT_EQ(node("mainMenu/play")->getPosition().x, 0);
}

TEST_F(MainMenuTest, EachGameTypeIsSetBeforeTheLobbyIsBuilt) {
    const std::vector<std::pair<std::string, int>> buttons = {
        {"btSolo11", 0}, {"btSolo111", 1}, {"btSolo1111", 2}, {"btTeam", 3}};
    startServices();
    for (const auto& [button, type] : buttons) {
        // -1 matches no expected type, so a lobby that is never built fails the comparison below.
        int typeSeenByLobby = -1;
        // The builder reads the type at the moment the lobby is created, which catches a type set
        // too late. It holds a reference to this round's local, so each round registers a new one
        // and TearDown clears the last.
        ScreenRoutes::Register(ScreenRoutes::kLobby, [&typeSeenByLobby] {
            typeSeenByLobby = AEL::BaseSystem<GameManager>::inst().getCurGame()->getGameType();
            return SceneUtil::Create<StandInLobby>();
        });
        show<MainScene>();
        ASSERT_TRUE(tap("mainMenu/base/menu/btPlay"));
        drv.advance(0.25);
        ASSERT_TRUE(tap("mainMenu/play/menu/" + button)) << button;
        drv.step();
        EXPECT_EQ(typeSeenByLobby, type) << button;
        EXPECT_NE(running<StandInLobby>(), nullptr) << button;
    }
}

TEST_F(MainMenuTest, TwoChoicesInOneFrameOpenOneLobby) {
    startServices();
    show<MainScene>();
    ASSERT_TRUE(tap("mainMenu/base/menu/btPlay"));
    drv.advance(0.25);
    qv::Node* a = node("mainMenu/play/menu/btSolo11");
    qv::Node* b = node("mainMenu/play/menu/btTeam");
    ASSERT_TRUE(a && b);
    // Both presses and releases are sent before the next step. The first choice must win: the type
    // stays 0 from btSolo11, not 3 from btTeam.
    for (qv::Node* n : {a, b}) {
        const qv::Size& s = n->getContentSize();
        const qv::Vec2 p = n->convertToWorldSpace({s.width / 2, s.height / 2});
        drv.touchDown(p);
        drv.touchUp(p);
    }
    drv.step();
    EXPECT_EQ(StandInLobby::built, 1);
    EXPECT_EQ(AEL::BaseSystem<GameManager>::inst().getCurGame()->getGameType(), 0);
}

TEST_F(MainMenuTest, TheKeyboardPlaysAndChoosesAGameTypeAsTapsDo) {
    startServices();
    show<MainScene>();
    auto* menu = dynamic_cast<MainMenu*>(node("mainMenu"));
    ASSERT_NE(menu, nullptr);
    drv.key(qv::KeyCode::Enter);
    drv.step();
    EXPECT_TRUE(menu->isShowingGameTypes());
    EXPECT_EQ(menu->focusedGameType(), -1);  // no focus before a key on the panel
    // The unfocused scale, taken before any focus key, is the yardstick for the enlarged focused
    // button.
    const float base = node("mainMenu/play/menu/btSolo111")->getScale();
    // Tab, Tab, Up: the second game type; then Enter chooses it.
    for (qv::KeyCode k : {qv::KeyCode::Tab, qv::KeyCode::Tab, qv::KeyCode::Up, qv::KeyCode::Down}) {
        drv.key(k);
        drv.step();
    }
    EXPECT_EQ(menu->focusedGameType(), 1);
    EXPECT_GT(node("mainMenu/play/menu/btSolo111")->getScale(), base);
    EXPECT_FLOAT_EQ(node("mainMenu/play/menu/btSolo11")->getScale(), base);
    drv.key(qv::KeyCode::Enter);
    drv.step();
    EXPECT_EQ(StandInLobby::built, 1);
    EXPECT_EQ(AEL::BaseSystem<GameManager>::inst().getCurGame()->getGameType(), 1);
}
