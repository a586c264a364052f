// Golden screenshots of the title flow at the design size and at a
// 1080 x 1920 phone: the logo, the main screen's start panel and its
// game-type panel, drawn offscreen from the shipped layouts and art.

#include "TitleFixture.h"
#include "engine/render/Image.h"
#include "scenes/title/LogoScene.h"
#include "scenes/title/MainScene.h"
#include "tests/support/GoldenImage.h"

namespace {

struct Screen {
    int w, h;
};

class TitleLook : public TitleTest, public ::testing::WithParamInterface<Screen> {
protected:
    TitleLook()
        : TitleTest(true, qv::Size(static_cast<float>(GetParam().w), static_cast<float>(GetParam().h))) {}

    void SetUp() override {
        TitleTest::SetUp();
        if (!drv.isOffscreen()) GTEST_SKIP() << "no offscreen backend in this build";
    }
    std::string golden(const std::string& what) const {
        return std::string(QV_GOLDEN_DIR) + "/" + what + "_" + std::to_string(GetParam().w) + "x" +
               std::to_string(GetParam().h) + ".png";
    }
};

}  // namespace

TEST_P(TitleLook, LogoScreen) {
    startFirstHalf();
    drv.runScene(LogoScene::createScene());
    drv.advanceFrames(3);
    EXPECT_TRUE(qvtest::matchesGolden(drv.capture(), golden("logo")));
}

TEST_P(TitleLook, MainScreenStartAndGameTypePanels) {
    startServices();
    show<MainScene>();
    drv.advanceFrames(2);
    EXPECT_TRUE(qvtest::matchesGolden(drv.capture(), golden("main_start")));
    ASSERT_TRUE(tap("mainMenu/base/menu/btPlay"));
    drv.advance(0.3);
    EXPECT_TRUE(qvtest::matchesGolden(drv.capture(), golden("main_gametypes")));
}

INSTANTIATE_TEST_SUITE_P(Screens, TitleLook, ::testing::Values(Screen{640, 960}, Screen{1080, 1920}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });
