// The piece view: which sprites a stack of n pieces shows, the home look,
// and the grow / shrink of animated counts.
#include <gtest/gtest.h>

#include <array>

#include "WidgetStage.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "scenes/game/YutMal.h"
#include "uikit/SpriteSlot.h"

namespace {

// Each test gets a fresh piece view hung on the stage's screen, so no count or running animation
// carries over from the test before.
class MalTest : public WidgetStage {
protected:
    void SetUp() override {
        WidgetStage::SetUp();
        mal = YutMal::create();
        ASSERT_NE(mal, nullptr);
        screen->addChild(mal);
    }
    std::array<bool, 4> visible() const {
        std::array<bool, 4> v{};
        for (int k = 0; k < 4; ++k) v[k] = mal->getSlot(k)->isVisible();
        return v;
    }
    YutMal* mal = nullptr;
};

}  // namespace

TEST_F(MalTest, AStackOfNShowsItsMainTokenAndNMinusOneSmallOnes) {
    // Indexed by n. A stack of two uses slot 3 for its small token, while three uses slots 1 and 2
    // instead, so slot 3 goes dark between n = 2 and n = 3 and comes back at 4.
    const std::array<bool, 4> expected[] = {
        {false, false, false, false}, {true, false, false, false}, {true, false, false, true},
        {true, true, true, false},    {true, true, true, true},
    };
    for (int n = 0; n <= 4; ++n) {
        // With true the change must be complete on return: no time is advanced before the checks.
        mal->setCount(n, true);
        EXPECT_EQ(visible(), expected[n]) << n;
        EXPECT_FLOAT_EQ(mal->getSlot(0)->getScale(), 1.0f);
        EXPECT_FLOAT_EQ(mal->getSlot(1)->getScale(), 0.5f);
    }
}

TEST_F(MalTest, PiecesHomeWearTheHomeLookOfTheirStyle) {
    // Distinct textures for style 2 and its home look, so the slots can be told apart.
    std::vector<uint8_t> px(4 * 4 * 4, 255);
    qv::Texture* normal = qv::TextureCache::inst().addImage(qv::Image::createWithRGBA(4, 4, px.data()), "game/mal/style2.png");
    qv::Texture* home = qv::TextureCache::inst().addImage(qv::Image::createWithRGBA(4, 4, px.data()), "game/mal/style2_home.png");
    mal->setType(2);
    // The second argument is an int here and counts the pieces at home; a bool in its place would
    // mean "at once" and give a plain stack of two.
    mal->setCount(2, 1);  // two waiting, one home
    advance(0.6);
    EXPECT_EQ(visible(), (std::array<bool, 4>{true, true, true, false}));
    EXPECT_EQ(mal->getSlot(0)->getTexture(), normal);
    EXPECT_EQ(mal->getSlot(1)->getTexture(), normal);
    EXPECT_EQ(mal->getSlot(2)->getTexture(), home);
}

TEST_F(MalTest, AnAnimatedCountGrowsNewTokensAndShrinksLeavingOnesAway) {
    mal->setCount(3, true);
    mal->setCount(0, false);
    // 0.25 s falls inside the shrink, so the scale must be strictly between its ends; 0.3 s more
    // takes it past the end, where the tokens are hidden.
    advance(0.25);
    EXPECT_TRUE(mal->getSlot(0)->isVisible());
    EXPECT_GT(mal->getSlot(0)->getScale(), 0.2f);
    EXPECT_LT(mal->getSlot(0)->getScale(), 0.8f);
    advance(0.3);
    EXPECT_EQ(visible(), (std::array<bool, 4>{false, false, false, false}));

    mal->setCount(2, false);
    // A new token starts from nothing before the first frame runs, then slot 3 grows to the small
    // size, 0.5, and not to 1.
    EXPECT_FLOAT_EQ(mal->getSlot(3)->getScale(), 0.0f);
    advance(0.55);
    EXPECT_EQ(visible(), (std::array<bool, 4>{true, false, false, true}));
    EXPECT_FLOAT_EQ(mal->getSlot(0)->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(mal->getSlot(3)->getScale(), 0.5f);
}

TEST_F(MalTest, AnImmediateCountCutsAShrinkShort) {
    mal->setCount(2, true);
    mal->setCount(0, false);
    advance(0.2);
    mal->setCount(2, true);
    // 0.2 + 0.6 s is longer than a whole shrink, so one that was still running would have hidden
    // the tokens by now.
    advance(0.6);
    EXPECT_EQ(visible(), (std::array<bool, 4>{true, false, false, true}));
    EXPECT_FLOAT_EQ(mal->getSlot(0)->getScale(), 1.0f);
}
