/*
 * Pins down the helpers for reaching into a tree built from layout XML: finding nodes by path,
 * converting text keys, binding button callbacks, setting texts, running actions and formatting
 * times. Trees come from the fixture's build, FindChild resolves a path, and the other child
 * helpers do nothing when the path leads nowhere. The text and click hooks are shared state, so
 * the tests here that set them also clear them.
 */
#include "UikitFixture.h"

#include "engine/core/MenuItem.h"
#include "engine/render/LabelTTF.h"
#include "engine/core/actions/Action.h"
#include "uikit/ActionBuilders.h"

// The action hides its node when it runs, an effect that isVisible can show.
static qv::Action* actionVisibleForTest() { return actionVisible(false); }

using NodeUtilTest = UikitTest;

TEST_F(NodeUtilTest, FindChildFollowsPathsOfDirectChildren) {
    qv::Node* root = build(R"(<Node name="root">
        <Node name="panel"/><Node name="panel"><Node name="ok"/></Node>
        <Node name="box"><Node name="panel"><Node name="ok"/></Node></Node>
        <Node name="title"/><Node/></Node>)");
    qv::Node* box = NodeUtil::FindChild(root, "box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(NodeUtil::FindChild(root, "panel/ok"), nullptr);  // only the first panel is followed
    EXPECT_NE(NodeUtil::FindChild(box, "panel/ok"), nullptr);
    EXPECT_EQ(NodeUtil::FindChild(root, "ok"), nullptr);       // no grandchildren
    EXPECT_EQ(NodeUtil::FindChild(box, ".."), root);
    EXPECT_EQ(NodeUtil::FindChild(box, "../"), root);
    EXPECT_EQ(NodeUtil::FindChild(box, "../title"), NodeUtil::FindChild(root, "title"));
    // An empty path is matched as a name, so it finds the unnamed child and not root itself.
    EXPECT_EQ(NodeUtil::FindChild(root, "")->getName(), "");
    EXPECT_EQ(NodeUtil::FindChild(static_cast<qv::Node*>(nullptr), "x"), nullptr);
    const qv::Node* constRoot = root;
    EXPECT_EQ(NodeUtil::FindChild(constRoot, "box"), box);
}

TEST_F(NodeUtilTest, ConvertStringPassesKeysWithoutTheirHash) {
    EXPECT_EQ(NodeUtil::ConvertString("#wdTitle"), "wdTitle");
    std::vector<std::string> keys;
    NodeUtil::SetConvertStringFunc([&](const std::string& k) {
        keys.push_back(k);
        return "[" + k + "]";
    });
    EXPECT_EQ(NodeUtil::ConvertString("#wdYut"), "[wdYut]");
    // A hash counts only as the first character, so this text comes back unchanged and the hook is
    // not called.
    EXPECT_EQ(NodeUtil::ConvertString("plain #x"), "plain #x");
    EXPECT_EQ(NodeUtil::ConvertString(""), "");
    EXPECT_EQ(NodeUtil::ConvertString("#"), "[]");
    EXPECT_EQ(keys, (std::vector<std::string>{"wdYut", ""}));
    // The hook holds a reference to the local keys, so it has to go before the test returns.
    NodeUtil::SetConvertStringFunc(nullptr);
    EXPECT_EQ(NodeUtil::ConvertString("#k"), "k");
}

TEST_F(NodeUtilTest, ChildCallbackRunsTheCallbackThenTheClick) {
    qv::Node* root = build(R"(<Node><Menu name="menu"><MenuItem name="bt" size="40,40"/></Menu><Node name="no"/></Node>)");
    std::vector<std::string> order;
    NodeUtil::SetPlayClickFunc([&] { order.push_back("click"); });
    NodeUtil::ChildCallback(root, "menu/bt", [&](qv::MenuItem* item) { order.push_back(item->getName()); });
    auto* item = dynamic_cast<qv::MenuItem*>(NodeUtil::FindChild(root, "menu/bt"));
    item->activate();
    EXPECT_EQ(order, (std::vector<std::string>{"bt", "click"}));
    order.clear();
    // Binding again replaces the earlier callback, and false leaves out the click: the next
    // activate adds quiet alone.
    NodeUtil::ChildCallback(root, "menu/bt", [&](qv::MenuItem*) { order.push_back("quiet"); }, false);
    item->activate();
    EXPECT_EQ(order, (std::vector<std::string>{"quiet"}));
    // A plain Node cannot take a callback and a missing path has no target; both calls must pass
    // quietly.
    NodeUtil::ChildCallback(root, "no", [&](qv::MenuItem*) { order.push_back("never"); });
    NodeUtil::ChildCallback(root, "missing", [&](qv::MenuItem*) { order.push_back("never"); });
    NodeUtil::SetPlayClickFunc(nullptr);
    NodeUtil::ChildCallback(root, "menu/bt", [&](qv::MenuItem*) { order.push_back("no hook"); });
    item->activate();
    EXPECT_EQ(order, (std::vector<std::string>{"quiet", "no hook"}));
}

TEST_F(NodeUtilTest, ChildStringAndChildActionReachOnlyWhatExists) {
    qv::Node* root = build(R"(<Node><Label name="lb" text="a"/><Node name="plain"/></Node>)");
    // The text is set as given, without the key conversion that ConvertString gives a leading
    // hash.
    NodeUtil::ChildString(root, "lb", "#raw");
    EXPECT_EQ(dynamic_cast<qv::LabelTTF*>(NodeUtil::FindChild(root, "lb"))->getString(), "#raw");
    NodeUtil::ChildString(root, "plain", "x");
    NodeUtil::ChildString(root, "missing", "x");
    NodeUtil::ChildAction(root, "plain", actionVisibleForTest());
    drv.step();
    EXPECT_FALSE(NodeUtil::FindChild(root, "plain")->isVisible());
    NodeUtil::ChildAction(root, "missing", actionVisibleForTest());
    drv.step();
}

TEST_F(NodeUtilTest, TimeTextsShowMinutesWithinTheHourAndSeconds) {
    EXPECT_EQ(toStringTimeMMSS(75), "01:15");
    // 3725 seconds are 1 h 2 min 5 s, and the hour is dropped.
    EXPECT_EQ(toStringTimeMMSS(3725), "02:05");
    EXPECT_EQ(toStringTimeMMSS(0), "00:00");
}
