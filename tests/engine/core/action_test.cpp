/*
 * Runs actions on a node in a live scene and checks the node after an exact number of frames or
 * seconds. Time moves only when a test calls step, advanceFrames or advance, at 60 frames a
 * second, so the expected values follow from simple arithmetic. The first tests cover single and
 * combined actions and the easing curves. The later ones cover lifetime and order: null arguments,
 * nodes outside the scene, and callbacks that stop, start or remove things while actions are being
 * stepped.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NodeInSceneFixture.h"
#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/actions/Blink.h"
#include "engine/core/actions/DelayTime.h"
#include "engine/core/actions/EaseActions.h"
#include "engine/core/actions/FadeActions.h"
#include "engine/core/actions/InstantActions.h"
#include "engine/core/actions/MoveActions.h"
#include "engine/core/actions/Repeat.h"
#include "engine/core/actions/RotateActions.h"
#include "engine/core/actions/ScaleActions.h"
#include "engine/core/actions/Sequence.h"
#include "engine/core/actions/Spawn.h"

using namespace qv;

namespace {

class Actions : public NodeInSceneFixture {};

}  // namespace

TEST_F(Actions, DelayHideRemoveSequenceHidesAfterHalfASecondAndRemovesTheNode) {
    // RemoveSelf takes the node out of its parent, so without this reference the checks after it
    // could read a destroyed node.
    node->retain();
    node->runAction(Sequence::create({DelayTime::create(0.5f), Hide::create(), RemoveSelf::create()}));
    // Half a second is 30 frames. After 29 the delay is still running; the 30th ends it and also
    // runs both instant steps.
    drv.advanceFrames(29);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getParent(), scene);
    drv.advanceFrames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->release();
}

TEST_F(Actions, RepeatThreeBlinksOfOneSecondLastsThreeSeconds) {
    node->runAction(Repeat::create(Blink::create(1, 2), 3));
    // Two rounds are over and the third has 0.1 s left. The whole Repeat counts as one running
    // action.
    drv.advance(2.9);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    drv.advance(0.1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, BlinkHidesForTheFirstHalfOfEachBlink) {
    node->runAction(Blink::create(1, 2));
    // Two blinks in one second last 0.5 s each, hidden for the first 0.25 s. So 0.1 s is hidden,
    // and 0.6 s is hidden again, being 0.1 s into the second blink.
    drv.advance(0.1);
    EXPECT_FALSE(node->isVisible());
    drv.advance(0.2);  // 0.3 s: second half of the first blink
    EXPECT_TRUE(node->isVisible());
    drv.advance(0.3);  // 0.6 s
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Actions, TimedActionsReachTheirEndValuesExactly) {
    node->setPosition({10, 10});
    // The parts have different lengths, and the Spawn lasts as long as its longest, 0.5 s. At 0.25
    // s the fade is over and must hold 44 while the others go on.
    node->runAction(Spawn::create({MoveTo::create(0.4f, {100, 50}), ScaleTo::create(0.3f, 2, 3),
                                   RotateBy::create(0.5f, 90), FadeTo::create(0.2f, 44)}));
    drv.advance(0.25);
    EXPECT_EQ(node->getOpacity(), 44);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    drv.advance(0.25);
    // Compared for equality, not nearness: the last step has to land on the target without
    // rounding left over.
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->getScaleY(), 3);
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Both moves change the same position, so each must add its own share and not write an absolute
// place, or one would wipe out the other. At half time the shares are 50 and 30.
TEST_F(Actions, MoveByIsHalfWayAtHalfTimeAndStacksWithAnotherMoveBy) {
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(MoveBy::create(1, {0, 60}));
    drv.advance(0.5);
    EXPECT_NEAR(node->getPosition().x, 50, 1e-3);
    EXPECT_NEAR(node->getPosition().y, 30, 1e-3);
    drv.advance(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(100, 60));
}

TEST_F(Actions, ScaleByMultipliesTheStartingScale) {
    node->setScale(2);
    node->runAction(ScaleBy::create(0.1f, 1.5f));
    drv.advance(0.1);
    // 2 × 1.5 = 3; a plain scale-to would give 1.5.
    EXPECT_FLOAT_EQ(node->getScale(), 3);
}

TEST_F(Actions, FadeInWithoutDurationIsDoneInTheFirstFrame) {
    node->setOpacity(0);
    // With a duration of 0 there is no time to divide by, and one step must still reach full
    // opacity.
    node->runAction(FadeIn::create(0));
    drv.step();
    EXPECT_EQ(node->getOpacity(), 255);
}

// One easing wrapper for the parameterised test. make is a plain function pointer, so the lambdas
// given to it cannot capture anything.
struct EaseCase {
    const char* name;
    IntervalAction* (*make)(IntervalAction*);
};

// WithParamInterface adds the parameter to a fixture that already has a base class.
class EaseCurves : public Actions, public testing::WithParamInterface<EaseCase> {};

TEST_P(EaseCurves, StartAtTheStartValueAndEndAtTheEndValue) {
    IntervalAction* ease = GetParam().make(MoveTo::create(1, {200, 0}));
    node->runAction(ease);
    drv.step();
    // The expected place comes from the curve itself at 1/60 of the time; for EaseIn with rate 2
    // that is 200 × (1/60)², about 0.06. The raw pointer is still valid because the node holds its
    // running action.
    EXPECT_NEAR(node->getPosition().x, 200 * dynamic_cast<EaseAction*>(ease)->ease(1.0f / 60), 1e-2);
    // Together with the first step this goes one frame past the end, and the position must stop at
    // exactly 200.
    drv.advance(1);
    EXPECT_EQ(node->getPosition(), Vec2(200, 0));
}

INSTANTIATE_TEST_SUITE_P(
    All, EaseCurves,
    testing::Values(EaseCase{"EaseIn", [](IntervalAction* a) -> IntervalAction* { return EaseIn::create(a, 2); }},
                    EaseCase{"EaseOut", [](IntervalAction* a) -> IntervalAction* { return EaseOut::create(a, 2); }},
                    EaseCase{"EaseInOut",
                             [](IntervalAction* a) -> IntervalAction* { return EaseInOut::create(a, 3); }},
                    EaseCase{"EaseElasticIn",
                             [](IntervalAction* a) -> IntervalAction* { return EaseElasticIn::create(a, 0.3f); }},
                    EaseCase{"EaseElasticInWithoutPeriod",
                             [](IntervalAction* a) -> IntervalAction* { return EaseElasticIn::create(a, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EaseCurve, ValuesAtTheEndsAndMiddleMatchTheirFormulas) {
    EngineDriver drv;
    auto* in = EaseIn::create(DelayTime::create(1), 2);
    auto* out = EaseOut::create(DelayTime::create(1), 2);
    auto* inOut = EaseInOut::create(DelayTime::create(1), 2);
    auto* elastic = EaseElasticIn::create(DelayTime::create(1), 0.3f);
    for (EaseAction* e : {static_cast<EaseAction*>(in), static_cast<EaseAction*>(out),
                          static_cast<EaseAction*>(inOut), static_cast<EaseAction*>(elastic)}) {
        EXPECT_NEAR(e->ease(0), 0, 1e-6);
        EXPECT_NEAR(e->ease(1), 1, 1e-6);
    }
    // With rate 2, easing in squares the time, 0.5² = 0.25, and easing out takes the root, √0.25 =
    // 0.5. Easing in and out is symmetric and passes through the middle.
    EXPECT_FLOAT_EQ(in->ease(0.5f), 0.25f);
    EXPECT_NEAR(out->ease(0.25f), 0.5f, 1e-6);
    EXPECT_FLOAT_EQ(inOut->ease(0.5f), 0.5f);
    // The elastic curve swings to both sides of 0, so only its distance from 0 is checked.
    EXPECT_LT(std::fabs(elastic->ease(0.5f)), 0.05f);
}

TEST_F(Actions, RepeatForeverRunsUntilStoppedAndCarriesTimeIntoTheNextRound) {
    Action* a = node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    drv.advance(2.5);
    // Two and a half rounds of 90 degrees make 225. Time lost at the end of a round would leave
    // the angle short.
    EXPECT_NEAR(node->getRotation(), 225, 1e-2);
    node->stopAction(a);
    drv.advance(1);
    EXPECT_NEAR(node->getRotation(), 225, 1e-2);
}

TEST_F(Actions, WrappersOfNothingAreNull) {
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    // A null entry is skipped and the rest of the sequence is kept.
    EXPECT_EQ(Sequence::create({nullptr, DelayTime::create(1)})->size(), 1u);
}

TEST_F(Actions, ActionOnANodeOutsideTheSceneWaitsUntilItEnters) {
    Node* n = Node::create();
    // A new node has no other lasting owner until the scene takes it, and the frames in between
    // would free it. The matching release comes only after addChild.
    n->retain();  // kept outside the tree for a while
    n->runAction(MoveTo::create(0.5f, {50, 0}));
    drv.advance(1);
    EXPECT_EQ(n->getPosition(), Vec2(0, 0));
    scene->addChild(n);
    n->release();
    drv.advance(0.25);
    // The second spent outside does not count: 0.25 s of a 0.5 s move to 50 gives 25.
    EXPECT_NEAR(n->getPosition().x, 25, 1e-3);
}

TEST_F(Actions, CallbackCanStopItsOwnSequenceAndRemoveOtherNodes) {
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(MoveBy::create(1, {100, 0}));
    int after = 0;
    node->runAction(Sequence::create({CallFunc::create([&](Node* n) {
                                          // This stops the sequence that is running the callback.
                                          // The sequence must survive until the call returns, and
                                          // its second callback must not run.
                                          n->stopAllActions();
                                          other->removeFromParent();
                                      }),
                                      CallFunc::create([&](Node*) { ++after; })}));
    drv.advanceFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Only node is left, since other was removed while its own move was still running.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(Actions, CallbackCanStartNewActionsOnItsNode) {
    node->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([](Node* n) {
                                          n->runAction(MoveBy::create(0.5f, {10, 0}));
                                      })}));
    drv.advance(0.1);
    // The sequence ended in this frame, so the one action counted is the move started by its last
    // step.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    drv.advance(0.5);
    EXPECT_NEAR(node->getPosition().x, 10, 1e-4);
}

TEST_F(Actions, StoppingByTagLeavesOtherActionsRunning) {
    Action* a = MoveBy::create(1, {10, 0});
    a->setTag(5);
    node->runAction(a);
    node->runAction(RotateBy::create(1, 10));
    EXPECT_EQ(node->getActionByTag(5), a);
    node->stopActionByTag(5);
    // The lookup no longer finds the tag, while the untagged rotation is still counted below.
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// Instant steps take no time, so all three rounds fit into one frame.
TEST_F(Actions, RepeatOfAnInstantStepRunsItThatManyTimesAtOnce) {
    int n = 0;
    node->runAction(Repeat::create(CallFunc::create([&](Node*) { ++n; }), 3));
    drv.step();
    EXPECT_EQ(n, 3);
}

TEST_F(Actions, ActionMayDestroyANodeWhoseActionsAreStillToBeStepped) {
    Node* victim = Node::create();
    Node* later = Node::create();
    scene->addChild(victim);
    scene->addChild(later);
    // Running a frame lets go of the temporary references from create, so the removal below really
    // destroys the victim.
    drv.step();  // only the scene holds them now
    // node's actions are started first, so they step before the victim's.
    node->runAction(CallFunc::create([&](Node*) { victim->removeFromParent(); }));
    victim->runAction(MoveBy::create(1, {10, 0}));
    later->runAction(MoveBy::create(1, {10, 0}));
    drv.advance(1);
    // node and later remain.
    EXPECT_EQ(scene->getChildrenCount(), 2u);
    // A full second of movement shows that later missed no step when the victim vanished ahead of
    // it.
    EXPECT_EQ(later->getPosition(), Vec2(10, 0));
}
