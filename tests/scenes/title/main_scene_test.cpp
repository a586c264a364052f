/*
 * Checks what the main screen does as a whole: the quit question, the music and effects switches,
 * the banner request, and building the scene by name or by route. Sound is judged by the calls the
 * recording player notes, and saved settings by reading config.cfg back from the test's own
 * folder. Anything that must be in place at launch, such as a config file or music already
 * playing, is set up before the scene is shown.
 */
#include "TitleFixture.h"
#include "engine/core/Director.h"
#include "scenes/title/MainScene.h"
#include "system/ConfigSystem.h"
#include "system/GameManager.h"
#include "system/SoundManager.h"

namespace {

SoundManager& sound() { return AEL::BaseSystem<SoundManager>::inst(); }

}  // namespace

using MainScreenTest = TitleTest;

TEST_F(MainScreenTest, BackAsksTheQuitQuestionAndOnlyAnswerZeroEndsTheApp) {
    startServices();
    show<MainScene>();
    // Zero comes last so that the other answers are checked while no end has yet been requested.
    for (int answer : {1, 2, 0}) {
        dialogs.boxes.clear();
        drv.key(qv::KeyCode::Back);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].title, text("wdTitle"));
        EXPECT_EQ(dialogs.boxes[0].message, text("stTerminateMessage"));
        dialogs.boxes[0].answer(answer);
        drv.step();  // the answer comes in through the main-thread queue
        EXPECT_EQ(qv::Director::inst().isEndRequested(), answer == 0) << answer;
        EXPECT_NE(running<MainScene>(), nullptr);
    }
}

TEST_F(MainScreenTest, WithMusicOffAtLaunchNothingPlaysUntilMusicIsSwitchedOn) {
    // Written before the services start, so that the setting is there when they load.
    writeConfig("<config BGM=\"false\"/>");
    startServices();
    show<MainScene>();
    EXPECT_FALSE(sound().isBGMPlaying());
    EXPECT_TRUE(visible("bottomMenu/menu/btBGMOn"));
    EXPECT_FALSE(visible("bottomMenu/menu/btBGMOff"));

    ASSERT_TRUE(tap("bottomMenu/menu/btBGMOn"));
    EXPECT_TRUE(sound().isBGMPlaying());
    EXPECT_NE(std::find(audio.calls.begin(), audio.calls.end(), "playMusic sound/bgm.mp3 loop"),
              audio.calls.end());
    EXPECT_FALSE(visible("bottomMenu/menu/btBGMOn"));
    EXPECT_TRUE(visible("bottomMenu/menu/btBGMOff"));
    // The switch must reach the file as well as the player, or the next launch would be silent
    // again.
    EXPECT_NE(readSaved("config.cfg").find("BGM=\"true\""), std::string::npos);
}

TEST_F(MainScreenTest, EffectsSwitchesSwapAndClickOnlyWhenSwitchedOn) {
    startServices();
    show<MainScene>();
    EXPECT_TRUE(visible("bottomMenu/menu/btSFXOff"));
    // Drops the calls made during start-up, leaving only what the taps cause.
    audio.calls.clear();
    ASSERT_TRUE(tap("bottomMenu/menu/btSFXOff"));
    EXPECT_FALSE(sound().isSFXOn());
    EXPECT_TRUE(visible("bottomMenu/menu/btSFXOn"));
    for (const auto& c : audio.calls) EXPECT_EQ(c.find("playEffect"), std::string::npos) << c;
    ASSERT_TRUE(tap("bottomMenu/menu/btSFXOn"));
    EXPECT_TRUE(sound().isSFXOn());
    ASSERT_FALSE(audio.calls.empty());
    // rfind from position 0 is a prefix test; pitch, pan and gain follow the file name in the
    // recorded line.
    EXPECT_EQ(audio.calls.back().rfind("playEffect sound/click.wav", 0), 0u);
    EXPECT_NE(readSaved("config.cfg").find("SFX=\"true\""), std::string::npos);
}

TEST_F(MainScreenTest, MusicAlreadyPlayingIsNotRestarted) {
    startServices();
    sound().playBGM("bgm");
    // Cleared after the music starts, so a playMusic found below can only come from showing the
    // screen.
    audio.calls.clear();
    show<MainScene>();
    for (const auto& c : audio.calls) EXPECT_EQ(c.find("playMusic"), std::string::npos) << c;
}

TEST_F(MainScreenTest, ShowsTheBannerAdvertisement) {
    startServices();
    show<MainScene>();
    EXPECT_NE(std::find(platformCalls.begin(), platformCalls.end(), "ShowBannerAD"), platformCalls.end());
}

TEST_F(MainScreenTest, LayoutElementBuildsAWholeMainScene) {
    startServices();
    // The name yields a whole scene, with the MainScene layer as its tagged child, not the bare
    // layer.
    qv::Node* built = NodeFromName("MainScene");
    auto* scene = dynamic_cast<qv::Scene*>(built);
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(dynamic_cast<MainScene*>(scene->getChildByTag(SceneUtil::kLayoutScreenTag)), nullptr);
    ASSERT_TRUE(ScreenRoutes::Has(ScreenRoutes::kMain));
    drv.runScene(ScreenRoutes::Build(ScreenRoutes::kMain));
    EXPECT_NE(running<MainScene>(), nullptr);
}
