/*
 * Builds actions from XML text, runs them on nodes of a headless scene and checks the state they
 * leave. A table covers the action types that can be judged by duration and end state, while
 * separate tests cover those that remove nodes, add children or change the scene. Time moves only
 * when a test steps or advances the driver, so checks can sit just before and just after a
 * deadline. Layout text that cannot be turned into an action gives null.
 */
#include "UikitFixture.h"

#include "engine/core/MenuItem.h"
#include "engine/core/actions/Action.h"
#include "uikit/ActionBuilders.h"
#include "uikit/ActionFromXml.h"
#include "uikit/NodeCreator.h"

using ActionXml = UikitTest;

namespace {

qv::Action* actionOf(const std::string& text) {
    AEL::AEXmlPtr e = AEL::AEXml::loadXmlFromString(text);
    return ActionFromXml(e.get());
}

// Returns -1 for null or for an action that is not an IntervalAction. That differs from 0, which
// instant steps such as Visible are expected to report, so they too have to be interval actions.
float durationOf(qv::Action* a) {
    auto* timed = dynamic_cast<qv::IntervalAction*>(a);
    return timed ? timed->getDuration() : -1;
}

// The table fills these fields by position, so their order must match its rows.
struct EndState {
    const char* xml;
    // Seconds, also used to decide how long the test runs. A Sequence adds up its parts and skips
    // unknown ones (0.5 + 0.25 = 0.75), a Spawn lasts as long as its longest part, and a Repeat
    // without times runs once.
    float duration;
    // posType scales the offset: "adj" turns 10,20 into 10 * 1.6875 = 16.875 and 20 * 2 = 40,
    // while "w" uses the width factor, so 100 becomes 168.75.
    qv::Vec2 pos;
    // scaleType "m" multiplies by the mean factor, 2 * 1.84375 = 3.6875. With scaleYType "h"
    // alone, only the vertical scale changes, 3 * 2 = 6.
    float scaleX, scaleY, rotation;
    // The value is held in one byte, so an opacity of 300 ends as 300 - 256 = 44 rather than being
    // capped at 255.
    int opacity;
    bool visible;
};

}  // namespace

class ActionTypes : public UikitTest, public ::testing::WithParamInterface<EndState> {};

// Each action runs on a node at (0, 0), scale 1, rotation 0, opacity 255;
// checked once it has had its time.
TEST_P(ActionTypes, LastTheirDurationAndEndInTheirState) {
    const EndState& c = GetParam();
    // Replaces the scale of 1 from set-up, so that scaled and unscaled values can be told apart.
    ScaleManager::inst().calcScale(1080, 1920);
    qv::Action* a = actionOf(c.xml);
    ASSERT_NE(a, nullptr) << c.xml;
    EXPECT_NEAR(durationOf(a), c.duration, 1e-5) << c.xml;
    qv::Node* n = qv::Node::create();
    scene->addChild(n);
    n->runAction(a);
    // The extra tenth of a second carries the run past the end despite frame steps, and gives
    // actions of zero duration time to act.
    drv.advance(c.duration + 0.1);
    EXPECT_NEAR(n->getPosition().x, c.pos.x, 1e-3) << c.xml;
    EXPECT_NEAR(n->getPosition().y, c.pos.y, 1e-3) << c.xml;
    EXPECT_NEAR(n->getScaleX(), c.scaleX, 1e-4) << c.xml;
    EXPECT_NEAR(n->getScaleY(), c.scaleY, 1e-4) << c.xml;
    EXPECT_NEAR(n->getRotation(), c.rotation, 1e-3) << c.xml;
    EXPECT_EQ(n->getOpacity(), c.opacity) << c.xml;
    EXPECT_EQ(n->isVisible(), c.visible) << c.xml;
}

// 1080 x 1920: scaleW 1.6875, scaleH 2, mean 1.84375.
INSTANTIATE_TEST_SUITE_P(
    Table, ActionTypes,
    ::testing::Values(
        EndState{R"(<A type="MoveTo" dur="0.5" pos="10,20"/>)", 0.5f, {10, 20}, 1, 1, 0, 255, true},
        EndState{R"(<A type="MoveTo" dur="0.5" pos="10,20" posType="adj"/>)", 0.5f, {16.875f, 40}, 1, 1, 0, 255, true},
        EndState{R"(<A type="MoveBy" dur="1" pos="100,0" posType="w"/>)", 1, {168.75f, 0}, 1, 1, 0, 255, true},
        EndState{R"(<A type="ScaleTo" dur="0.5" scale="2" scaleType="m"/>)", 0.5f, {0, 0}, 3.6875f, 3.6875f, 0, 255, true},
        EndState{R"(<A type="ScaleTo"/>)", 0, {0, 0}, 1, 1, 0, 255, true},
        EndState{R"(<A type="ScaleXYTo" dur="0.25" scaleX="2" scaleY="3" scaleYType="h"/>)", 0.25f, {0, 0}, 2, 6, 0, 255, true},
        EndState{R"(<A type="ScaleBy" dur="0.25" scale="3"/>)", 0.25f, {0, 0}, 3, 3, 0, 255, true},
        EndState{R"(<A type="RotateTo" dur="0.5" angle="90"/>)", 0.5f, {0, 0}, 1, 1, 90, 255, true},
        EndState{R"(<A type="RotateBy" dur="0.5" angle="-30"/>)", 0.5f, {0, 0}, 1, 1, -30, 255, true},
        EndState{R"(<A type="FadeOut" dur="0.5"/>)", 0.5f, {0, 0}, 1, 1, 0, 0, true},
        EndState{R"(<A type="FadeTo" dur="0.5" opacity="300"/>)", 0.5f, {0, 0}, 1, 1, 0, 44, true},
        EndState{R"(<A type="Blink" dur="1" blink="3"/>)", 1, {0, 0}, 1, 1, 0, 255, true},
        EndState{R"(<A type="DelayTime" dur="0.75"/>)", 0.75f, {0, 0}, 1, 1, 0, 255, true},
        EndState{R"(<A type="Sequence"><a type="MoveBy" dur="0.5" pos="10,0"/><a type="bogus"/>
                    <a type="MoveBy" dur="0.25" pos="0,5"/></A>)", 0.75f, {10, 5}, 1, 1, 0, 255, true},
        EndState{R"(<A type="Spawn"><a type="MoveBy" dur="0.5" pos="10,0"/><a type="FadeOut" dur="1"/></A>)", 1,
                 {10, 0}, 1, 1, 0, 0, true},
        EndState{R"(<A type="Repeat" times="3"><Action type="Blink" dur="1" blink="2"/></A>)", 3, {0, 0}, 1, 1, 0,
                 255, true},
        EndState{R"(<A type="Repeat"><Action type="MoveBy" dur="0.5" pos="4,0"/></A>)", 0.5f, {4, 0}, 1, 1, 0, 255,
                 true},
        EndState{R"(<A type="EaseIn" val="2"><Action type="MoveTo" dur="0.5" pos="8,0"/></A>)", 0.5f, {8, 0}, 1, 1,
                 0, 255, true},
        EndState{R"(<A type="EaseInOut" val="3"><Action type="RotateTo" dur="0.5" angle="60"/></A>)", 0.5f, {0, 0},
                 1, 1, 60, 255, true},
        EndState{R"(<A type="EaseElasticIn" val="0.3"><Action type="ScaleTo" dur="0.5" scale="2"/></A>)", 0.5f,
                 {0, 0}, 2, 2, 0, 255, true},
        EndState{R"(<A type="Visible" visible="false"/>)", 0, {0, 0}, 1, 1, 0, 255, false},
        EndState{R"(<A type="Visible"/>)", 0, {0, 0}, 1, 1, 0, 255, true},
        EndState{R"(<A type="Animation" dur="0.2"/>)", 0, {0, 0}, 1, 1, 0, 255, true},
        EndState{R"(<A type="SFX" file="sound/click.wav"/>)", 0, {0, 0}, 1, 1, 0, 255, true},
        EndState{R"(<A type="BGM" file="bgm"/>)", 0, {0, 0}, 1, 1, 0, 255, true},
        EndState{R"(<A type="StopBGM"/>)", 0, {0, 0}, 1, 1, 0, 255, true}),
    [](const ::testing::TestParamInfo<EndState>& info) {
        // Cuts the text after "type=" so that the name starts with the action type. The first row
        // becomes MoveTo_dur_0_5_pos_10_20_0, where the index keeps similar rows unique, as the
        // test framework requires.
        std::string xml = info.param.xml;
        return paramName(xml.substr(xml.find("type=") + 5), info.index);
    });

TEST_F(ActionXml, FadeInWithoutDurationIsImmediate) {
    qv::Node* n = build(R"(<Node opacity="0"><Action type="FadeIn"/></Node>)");
    drv.step();
    EXPECT_EQ(n->getOpacity(), 255);
}

TEST_F(ActionXml, UnknownMisspelledOrEmptyWrapperTypesBuildNothing) {
    // Type names are case-sensitive. Repeat and EaseIn look for a child element named Action, so
    // the one named B is not found, and a wrapper whose child cannot be built gives null as well.
    for (const char* text : {R"(<A type="moveto" dur="1"/>)", R"(<A dur="1"/>)", R"(<A type="Repeat" times="2"/>)",
                             R"(<A type="RepeatForever"/>)", R"(<A type="EaseIn"><B type="MoveBy"/></A>)",
                             R"(<A type="Sequence"/>)", R"(<A type="Repeat"><Action type="nope"/></A>)"})
        EXPECT_EQ(actionOf(text), nullptr) << text;
    EXPECT_EQ(ActionFromXml(nullptr), nullptr);
    EXPECT_EQ(ActionFromFile("anything.xml"), nullptr);
}

TEST_F(ActionXml, RepeatWithoutActionChildStartsNothingOnItsNode) {
    qv::Node* n = build(R"(<Node><Action type="Repeat" times="3"/></Node>)");
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionXml, SequenceHidesAfterHalfASecondAndThenRemoves) {
    qv::Node* n = build(R"(<Node><Action type="Sequence"><a type="DelayTime" dur="0.5"/>
        <a type="Visible" visible="false"/><a type="Remove"/></Action></Node>)");
    // Remove takes the node off the scene, which may hold the last reference; this one keeps it
    // alive for the checks that follow.
    qv::RefPtr<qv::Node> keep(n);
    drv.advance(0.4);
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(n->getParent(), scene);
    drv.advance(0.2);
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getParent(), nullptr);
}

TEST_F(ActionXml, RepeatForeverKeepsRunning) {
    qv::Node* n = build(R"(<Node><Action type="RepeatForever"><Action type="RotateBy" dur="1" angle="90"/></Action></Node>)");
    drv.advance(2.5);
    // Two and a half turns of 90 degrees make 225, with one degree of tolerance for frame timing.
    // Still having a running action shows that the repeat went on past its first second.
    EXPECT_NEAR(n->getRotation(), 225, 1.0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionXml, AddChildBuildsTheFileOnceAndSkipsAMissingOne) {
    writeFile("ui/child.xml", R"(<Node name="added"/>)");
    qv::Node* n = build(R"(<Node><Action type="Sequence"><a type="AddChild" file="ui/child.xml"/>
        <a type="AddChild" file="ui/missing.xml"/></Action></Node>)");
    drv.advance(0.1);
    ASSERT_EQ(n->getChildrenCount(), 1u);
    EXPECT_EQ(n->getChildren()[0]->getName(), "added");
}

TEST_F(ActionXml, ChangeSceneShowsTheNamedScreenAfterItsDelay) {
    // ChangeScene finds its target by the name registered here, and the creator has to return a
    // scene.
    registerNodeCreator("TestScreen", [](AEL::AEXml*) -> qv::Node* {
        qv::Scene* s = qv::Scene::create();
        s->setName("testScreen");
        return s;
    });
    build(R"(<Node><Action type="ChangeScene" dur="2" scene="TestScreen"/></Node>)");
    // 1.9 seconds lies just short of the 2 second delay, and the next advance takes it to 2.1.
    drv.advance(1.9);
    EXPECT_EQ(qv::Director::inst().getRunningScene(), scene);
    drv.advance(0.2);
    ASSERT_NE(qv::Director::inst().getRunningScene(), nullptr);
    EXPECT_EQ(qv::Director::inst().getRunningScene()->getName(), "testScreen");
}

TEST_F(ActionXml, ChangeSceneToAnUnknownNameLeavesTheScreen) {
    build(R"(<Node><Action type="ChangeScene" dur="0.1" scene="Nowhere"/></Node>)");
    drv.advance(0.3);
    EXPECT_EQ(qv::Director::inst().getRunningScene(), scene);
}

TEST_F(ActionXml, BuildersActOnTheNodeThatRunsThem) {
    qv::MenuItem* item = qv::MenuItem::create();
    scene->addChild(item);
    item->runAction(actionEnable(false));
    item->runAction(actionColor(qv::Color3B(1, 2, 3)));
    // The actions take effect when the scene is stepped, not when runAction is called.
    drv.step();
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->getColor(), qv::Color3B(1, 2, 3));
    qv::Node* plain = qv::Node::create();
    scene->addChild(plain);
    plain->runAction(actionEnable(false));  // not a menu item: left alone
    plain->runAction(actionJump(0.25f));
    // The argument is the length of one half: the node grows to 1.5 in 0.25 seconds and shrinks
    // back in another 0.25.
    EXPECT_NEAR(durationOf(actionJump(0.25f)), 0.5f, 1e-6);
    drv.advance(0.25);
    EXPECT_NEAR(plain->getScale(), 1.5f, 0.05f);
    drv.advance(0.3);
    EXPECT_FLOAT_EQ(plain->getScale(), 1.0f);
}

TEST_F(ActionXml, InstantAndSceneStepsHaveTheirDurations) {
    // These actions are only built and never run, so the scene and the file they name need not
    // exist.
    EXPECT_NEAR(durationOf(actionOf(R"(<A type="ChangeScene" dur="2" scene="X"/>)")), 2, 1e-6);
    // Remove and AddChild ignore their dur attribute and stay instant.
    EXPECT_NEAR(durationOf(actionOf(R"(<A type="Remove" dur="3"/>)")), 0, 1e-6);
    EXPECT_NEAR(durationOf(actionOf(R"(<A type="AddChild" file="a.xml" dur="3"/>)")), 0, 1e-6);
    EXPECT_NEAR(durationOf(actionOf(R"(<A type="FadeIn" dur="0.4"/>)")), 0.4f, 1e-6);
    qv::Node* n = build(R"(<Node opacity="10"><Action type="FadeIn" dur="0.4"/></Node>)");
    drv.advance(0.2);
    // Strictly between both ends halfway through, which shows a gradual fade instead of a jump at
    // the start or end.
    EXPECT_GT(n->getOpacity(), 10);
    EXPECT_LT(n->getOpacity(), 255);
    drv.advance(0.3);
    EXPECT_EQ(n->getOpacity(), 255);
}
