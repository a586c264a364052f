// The throw pad: when a throw can start, shake detection, the computer's
// own throw, the result message, and the stick animation from an atlas.
#include <gtest/gtest.h>

#include <vector>

#include "Game/YutRule.h"
#include "WidgetStage.h"
#include "engine/core/TextHolder.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "scenes/game/ActionYutPan.h"
#include "scenes/game/YutPan.h"
#include "uikit/NodeUtil.h"
#include "uikit/TextureManager.h"

namespace {

// A pad in a two-seat game: seat 0 is a person and seat 1 the computer, so a test picks the
// thrower through the turn index. Each result event appends to `results`, which lets a test check
// both the value and how often it was announced.
class PanTest : public WidgetStage {
protected:
    void SetUp() override {
        WidgetStage::SetUp();
        game = playGame(GameType::Solo11, {1, 2});
        pan = YutPan::create();
        ASSERT_NE(pan, nullptr);
        pan->setName("pan");
        screen->addChild(pan);
        // The event's own argument is ignored and the value is read back from the pad, so the pad
        // must hold its result by the time it posts the event.
        screen->helper().add(YutPan::kEventOnResult, [this](int) { results.push_back(pan->getResult()); });
    }
    // The texture manager is shared by the whole process. Atlas entries left by one test would
    // change where the next one cuts its sheets, so both lists are put back before the stage goes
    // down.
    void TearDown() override {
        TextureManager::inst().textureFiles = {""};
        TextureManager::inst().entries.clear();
        WidgetStage::TearDown();
    }

    // A missing label gives "?" and not an empty string, because an empty line is a valid
    // expectation after sliding in.
    std::string notice() const {
        auto* holder = dynamic_cast<qv::TextHolder*>(NodeUtil::FindChild(pan, "lbNotice"));
        return holder ? holder->getString() : "?";
    }

    Game* game = nullptr;
    YutPan* pan = nullptr;
    std::vector<int> results;
};

}  // namespace

TEST_F(PanTest, AHumanThrowsByTheButtonAndTheResultComesFourHundredMsLater) {
    std::vector<uint8_t> px(1024 * 1024 * 4, 200);
    // A sheet is 4 x 4 frames, so 1024 pixels a side gives the 256 x 256 frame checked below.
    qv::TextureCache::inst().addImage(qv::Image::createWithRGBA(1024, 1024, px.data()), "game/yut/throw5.png");
    pan->setState(YutPan::kStateWaiting);
    EXPECT_EQ(notice(), AEL::BaseSystem<StringBag>::inst().get("stShakeOrTouch"));
    qv::Node* ready = NodeUtil::FindChild(pan, "sp5");
    EXPECT_TRUE(ready->isVisible()) << "the sticks wait gathered on the mat";
    EXPECT_EQ(ready->getContentSize(), qv::Size(256, 256)) << "one frame of the sheet";
    ASSERT_TRUE(drv().tapNode("stage/pan/menu/bt"));
    EXPECT_EQ(pan->getState(), YutPan::kStateAnimating);
    EXPECT_FALSE(NodeUtil::FindChild(pan, "menu")->isVisible());
    EXPECT_EQ(count("throw.wav"), 1);
    // The result is fixed as soon as the throw starts, since it picks which sheet plays. Only its
    // announcement waits.
    const int r = pan->getResult();
    for (int i = 0; i < YutType::Count; ++i)
        EXPECT_EQ(NodeUtil::FindChild(pan, "sp" + std::to_string(i))->isVisible(), i == r);
    // 390 ms and then 20 more put the 400 ms delay between two checks: nothing yet at 390, exactly
    // one result by 410.
    stepMs(390);
    EXPECT_TRUE(results.empty());
    stepMs(20);
    EXPECT_EQ(results, std::vector<int>{r});
    EXPECT_EQ(notice(), getYutName(r));
    EXPECT_EQ(pan->getState(), YutPan::kStateResult);
}

TEST_F(PanTest, NothingThrowsUnlessThePadIsWaiting) {
    // In both states the direct call and a strong shake are tried. The shake needs two samples, as
    // the first only primes the detector.
    for (int state : {YutPan::kStateIdle, YutPan::kStateAnimating}) {
        pan->setState(state);
        pan->doThrow();
        drv().accelerometer(0, 0, 0);
        stepMs(20);
        drv().accelerometer(5, 5, 5);
        stepMs(20);
        EXPECT_EQ(pan->getState(), state);
    }
    // Longer than the 400 ms delay, so a throw that had started unnoticed would have reported by
    // now.
    stepMs(1000);
    EXPECT_TRUE(results.empty());
}

TEST_F(PanTest, AShakeThrowsAboveThirtyPerSecondAndTheFirstSampleOnlyPrimes) {
    struct Case {
        double first, second;
        bool throws;
    };
    // Samples are 20 ms apart, so 0 to 0.7 is 0.7 / 0.02 = 35 per second and throws, while 0 to
    // 0.5 is 25 and does not. A steady 9.0 has no change at all: the rate counts, not the size of
    // the reading.
    const Case cases[] = {{0.0, 0.7, true}, {0.0, 0.5, false}, {9.0, 9.0, false}};
    for (const Case& c : cases) {
        pan->setState(YutPan::kStateWaiting);
        drv().accelerometer(c.first, 0, 0);  // primes, however large
        stepMs(20);
        EXPECT_EQ(pan->getState(), YutPan::kStateWaiting);
        drv().accelerometer(c.second, 0, 0);
        stepMs(20);
        EXPECT_EQ(pan->getState() == YutPan::kStateAnimating, c.throws) << c.first << " then " << c.second;
        // Lets a started throw deliver its result before the next case sets the pad waiting again.
        stepMs(1000);
    }
}

TEST_F(PanTest, AComputerThrowsByItselfAndIgnoresShakes) {
    game->setTurnIndex(1);
    pan->setState(YutPan::kStateWaiting);
    EXPECT_EQ(notice(), AEL::BaseSystem<StringBag>::inst().get("stAIWorking"));
    // Passes when the tap finds no button and also when it lands without effect; it fails only if
    // a tap gets through and moves the pad out of waiting.
    EXPECT_FALSE(drv().tapNode("stage/pan/menu/bt") && pan->getState() != YutPan::kStateWaiting)
        << "no throw button to tap for the computer";
    drv().accelerometer(0, 0, 0);
    stepMs(20);
    drv().accelerometer(9, 9, 9);
    stepMs(20);
    EXPECT_EQ(pan->getState(), YutPan::kStateWaiting);
    // 20 + 20 + 370 = 410 ms after the turn began. The computer was still waiting at 40 ms and
    // must have thrown by itself by now; its result follows within the next 400 ms.
    stepMs(370);
    EXPECT_EQ(pan->getState(), YutPan::kStateAnimating);
    stepMs(400);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(PanTest, SlidingOutHidesThePadAndSlidingInClearsItsLine) {
    pan->setText("Yut");
    pan->setOutside();
    advance(0.2);
    EXPECT_FALSE(pan->isVisible());
    EXPECT_FLOAT_EQ(pan->getPosition().x, YutPan::kOutsideX);
    pan->setInside();
    // Checked with no time advanced: the pad has to be visible from the start of the slide, and
    // its old line must be gone before it comes into view.
    EXPECT_TRUE(pan->isVisible());
    EXPECT_EQ(notice(), "");
    advance(0.2);
    EXPECT_FLOAT_EQ(pan->getPosition().x, 0.0f);
}

TEST_F(PanTest, TheSticksPlaySixteenFramesCutFromTheirPlaceInAnAtlas) {
    // Sheet "throw4" packed at (100, 200) of a larger texture.
    std::vector<uint8_t> px(1200 * 1300 * 4, 200);
    qv::TextureCache::inst().addImage(qv::Image::createWithRGBA(1200, 1300, px.data()), "atlas.png");
    TextureManager::inst().textureFiles = {"", "atlas.png"};
    TextureManager::inst().entries["game/yut/throw4.png"] = AtlasEntry{100, 200, 1024, 1024, 1};
    pan->play(YutType::Gul);
    auto* sticks = dynamic_cast<qv::Sprite*>(NodeUtil::FindChild(pan, "sp4"));
    ASSERT_NE(sticks, nullptr);
    // The seconds are steps added to each other, not times from the start. Sixteen frames in one
    // second last 1/16 s each, so 24 ticks (0.4 s) is frame 6: column 2, row 1, at x = 100 + 2 *
    // 256 = 612 and y = 200 + 256 = 456. The last step ends at 1.1 s, past the animation.
    const std::pair<double, qv::Rect> frames[] = {
        {1 / 60.0, qv::Rect(100, 200, 256, 256)},  // 1 frame in: frame 0
        {0.25, qv::Rect(100, 456, 256, 256)},      // 16 frames: frame 4, second row
        {8 / 60.0, qv::Rect(612, 456, 256, 256)},  // 24 frames: frame 6
        {0.7, qv::Rect(868, 968, 256, 256)},       // past the end: frame 15 stays
    };
    for (const auto& [seconds, rect] : frames) {
        advance(seconds);
        EXPECT_EQ(sticks->getTextureRect(), rect) << seconds;
    }
    EXPECT_EQ(sticks->getContentSize(), qv::Size(256, 256));

    // Thrown again, it starts over from the sheet, not from the last frame.
    pan->play(YutType::Gul);
    // Had the second run measured from the rect left by the first, it would begin at (868, 968).
    advance(1 / 60.0);
    EXPECT_EQ(sticks->getTextureRect(), qv::Rect(100, 200, 256, 256));
}

TEST(ActionYutPanFrames, FramesRunLeftToRightTopToBottomAndEndOnTheLast) {
    // The argument is the fraction played, and each frame covers 1/16 = 0.0625 of it, hence the
    // pair on either side of that edge. At 1.0 the product is 16, one past the last frame, and
    // must be held at 15.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.0624f, 0}, {0.0626f, 1}, {0.5f, 8}, {0.99f, 15}, {1.0f, 15}};
    for (const auto& [t, f] : cases) EXPECT_EQ(ActionYutPan::frameAt(t), f) << t;
}

TEST_F(PanTest, SlidingInAfterAThrowShowsOnlyTheGatheredSticksFromTheFirstFrame) {
    pan->setState(YutPan::kStateWaiting);
    pan->doThrow();
    // Covers both the result delay and the one-second animation, so the thrown sheet has come to
    // rest on its last frame.
    stepMs(1500);
    ASSERT_EQ(pan->getState(), YutPan::kStateResult);
    pan->setOutside();
    stepMs(300);
    pan->setInside();  // the hand-over: the state is still the last result
    for (int i = 0; i < YutType::Count; ++i)
        EXPECT_EQ(NodeUtil::FindChild(pan, "sp" + std::to_string(i))->isVisible(), i == 5) << "sheet " << i;
}

TEST_F(PanTest, TheDimStaysOnTheScreenAndOnlyFadesWhileThePadSlides) {
    qv::Node* dim = NodeUtil::FindChild(pan, "dim");
    ASSERT_NE(dim, nullptr);
    pan->setPosition(0, 0);
    const qv::Vec2 origin = dim->convertToWorldSpace(qv::Vec2(0, 0));
    const int full = dim->getOpacity();
    EXPECT_GT(full, 0);
    pan->setOutside();
    int last = full;
    for (int f = 0; f < 12; ++f) {
        stepMs(16);
        // The dim hangs below the pad and would travel with it, so its place is compared in world
        // coordinates, where it must not move while the pad does.
        const qv::Vec2 at = dim->convertToWorldSpace(qv::Vec2(0, 0));
        EXPECT_NEAR(at.x, origin.x, 0.01f) << "frame " << f;
        EXPECT_NEAR(at.y, origin.y, 0.01f) << "frame " << f;
        EXPECT_LE(dim->getOpacity(), last) << "frame " << f;
        last = dim->getOpacity();
    }
    // Twelve steps of 16 ms are 192 ms, by which time the fade has to be complete.
    EXPECT_EQ(last, 0) << "gone once the pad is out";
    pan->setInside();
    stepMs(300);
    EXPECT_EQ(dim->getOpacity(), full);
}
