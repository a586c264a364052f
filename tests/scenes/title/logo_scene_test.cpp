#include <algorithm>

#include "TitleFixture.h"
#include "scenes/title/LogoScene.h"
#include "scenes/title/MainScene.h"

namespace {

bool secondHalfRan(const LogCapture& log) { return log.count("InitSystem...GameManager") == 1; }

}  // namespace

using LogoTest = TitleTest;

TEST_F(LogoTest, SecondHalfRunsAfterTheFirstDrawnFrameAndTheMainScreenAfterOneAndAHalfSeconds) {
    startFirstHalf();
    qv::Scene* scene = LogoScene::createScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(SceneUtil::kLayoutScreenTag, 1);
    ASSERT_NE(dynamic_cast<LogoScene*>(scene->getChildByTag(SceneUtil::kLayoutScreenTag)), nullptr);
    qv::TimeSource::inst().advanceMicros(5000);  // building the logo took longer than 1 ms
    drv.runScene(scene);                         // the first frame: update, then the logo is drawn
    EXPECT_FALSE(secondHalfRan(log));
    drv.step();
    EXPECT_TRUE(secondHalfRan(log));
    EXPECT_EQ(log.count("InitSystem...SoundManager"), 1u);

    drv.advance(1.4);
    EXPECT_EQ(SceneUtil::runningScreen(), nullptr);  // the logo (tag 1) still shows
    drv.advance(0.2);
    EXPECT_NE(running<MainScene>(), nullptr);
    EXPECT_TRUE(secondHalfRan(log));  // still once
}

TEST_F(LogoTest, AFirstFrameLongerThanTheLogoStillStartsTheServicesBeforeTheMainScreen) {
    startFirstHalf();
    drv.runScene(LogoScene::createScene());
    qv::TimeSource::inst().advanceSeconds(3.0);  // one frame that took three seconds
    drv.step();
    drv.step();
    ASSERT_NE(running<MainScene>(), nullptr);
    ASSERT_TRUE(secondHalfRan(log));
    // The main screen found the sound manager started: it began the music
    // after the effects were preloaded.
    auto at = [&](const std::string& call) {
        return std::find(audio.calls.begin(), audio.calls.end(), call) - audio.calls.begin();
    };
    ASSERT_LT(at("playMusic sound/bgm.mp3 loop"), static_cast<long>(audio.calls.size()));
    EXPECT_LT(at("preloadEffect sound/win.wav"), at("playMusic sound/bgm.mp3 loop"));
    drv.advance(1.0);
    EXPECT_EQ(log.count("InitSystem...GameManager"), 1u);
}

TEST_F(LogoTest, LayoutHoldsTheEmblemAndTheWordMark) {
    startFirstHalf();
    drv.runScene(LogoScene::createScene());
    qv::Node* logo = qv::Director::inst().getRunningScene()->getChildByTag(SceneUtil::kLayoutScreenTag);
    for (const char* path : {"mark/spEmblem", "mark/spWordmark"})
        EXPECT_NE(NodeUtil::FindChild(logo, path), nullptr) << path;
}
