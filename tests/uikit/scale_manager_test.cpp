/*
 * Checks how a screen size becomes scale factors against the 640 x 960 design size, kept in the
 * shared ScaleManager, and how the adjPos functions apply them.
 */
#include "UikitFixture.h"

using Scaling = UikitTest;

TEST_F(Scaling, APhoneScreenGivesItsFactorsAndLogsThem) {
    ScaleManager& s = ScaleManager::inst();
    // 1080 / 640 = 1.6875 and 1920 / 960 = 2; the mean is their average, (1.6875 + 2) / 2 =
    // 1.84375.
    s.calcScale(1080, 1920);
    EXPECT_FLOAT_EQ(s.scaleW, 1.6875f);
    EXPECT_FLOAT_EQ(s.scaleH, 2.0f);
    EXPECT_FLOAT_EQ(s.scaleMin, 1.6875f);
    EXPECT_FLOAT_EQ(s.scaleMax, 2.0f);
    EXPECT_FLOAT_EQ(s.scaleMean, 1.84375f);
    EXPECT_FLOAT_EQ(s.invScaleW, 1 / 1.6875f);
    EXPECT_FLOAT_EQ(s.invScaleH, 0.5f);
    EXPECT_FLOAT_EQ(s.invScaleMin, 1 / 1.6875f);
    EXPECT_FLOAT_EQ(s.invScaleMax, 0.5f);
    EXPECT_FLOAT_EQ(s.invScaleMean, 1 / 1.84375f);
    EXPECT_FLOAT_EQ(s.screenAspect, 1080.0f / 1920.0f);
    EXPECT_EQ(s.screenSize.width, 1080);
    ASSERT_GE(logLines.size(), 2u);
    EXPECT_EQ(logLines[logLines.size() - 2], "Calc Scale(1080X1920)");
    EXPECT_EQ(logLines.back(), "w=1.69,h=2.00,m=1.84");
    EXPECT_EQ(adjPos(qv::Vec2(100, 100)), qv::Vec2(168.75f, 200));
    // The W and H variants use one factor for both axes, which keeps proportions.
    EXPECT_EQ(adjPosW(qv::Vec2(100, 100)), qv::Vec2(168.75f, 168.75f));
    EXPECT_EQ(adjPosH(qv::Vec2(100, 100)), qv::Vec2(200, 200));
}

TEST_F(Scaling, TheDesignSizeGivesUnitFactors) {
    ScaleManager& s = ScaleManager::inst();
    s.calcScale(640, 960);
    for (float f : {s.scaleW, s.scaleH, s.scaleMin, s.scaleMax, s.scaleMean, s.invScaleW, s.invScaleH,
                    s.invScaleMin, s.invScaleMax, s.invScaleMean})
        EXPECT_FLOAT_EQ(f, 1.0f);
}

TEST_F(Scaling, InitializeMeasuresTheVisibleSizeTruncated) {
    ScaleManager& s = ScaleManager::inst();
    // A wrong design size is planted first to show that initialize puts back 640.
    s.designSize = {320, 480};
    // The fractions are cut, not rounded: 719.6 becomes 719.
    qv::Director::inst().setVisibleSize(qv::Size(719.6f, 1280.4f));
    s.initialize();
    EXPECT_EQ(s.designSize.width, 640);
    EXPECT_EQ(s.screenSize.width, 719);
    EXPECT_EQ(s.screenSize.height, 1280);
    EXPECT_FLOAT_EQ(s.scaleW, 719.0f / 640.0f);
    EXPECT_TRUE(logged("Calc Scale(719X1280)"));
}
