/*
 * Checks how XML elements become nodes: which loader is chosen, how attributes and children are
 * applied, and how the screen's scale factors stretch them. An element is looked up by its name,
 * then by its `type`; the loader makes the node, and the common attributes and children are put on
 * top. Included files and sibling templates follow the same order, so the including element has
 * the last word. Scale factors are shared state in `ScaleManager`, which is why `calcScale` has to
 * run before the layout is built. Recursion is held by separate limits for files and for elements.
 */
#include "UikitFixture.h"

#include <cmath>

#include "engine/core/MenuItem.h"
#include "engine/core/MenuItemSprite.h"
#include "engine/render/Sprite.h"
#include "uikit/NodeAttributes.h"
#include "uikit/NodeCreator.h"

using NodeFactory = UikitTest;

// `type` is a fallback only: it is ignored when the element's own name has a loader.
TEST_F(NodeFactory, ElementNameWinsOverType) {
    qv::Node* n = build(R"(<Sprite type="MenuItem"/>)");
    EXPECT_NE(dynamic_cast<qv::Sprite*>(n), nullptr);
}

TEST_F(NodeFactory, UnregisteredNameFallsBackToTypeWithAttributesAndChildren) {
    // Panel has no loader, so Node builds it. The other attributes and the children are read just
    // as if the element had been called Node.
    qv::Node* n = build(R"(<Panel type="Node" name="p" tag="7" pos="3,4"><Node name="c"/></Panel>)");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getName(), "p");
    EXPECT_EQ(n->getTag(), 7);
    EXPECT_EQ(n->getPosition(), qv::Vec2(3, 4));
    ASSERT_EQ(n->getChildrenCount(), 1u);
    EXPECT_EQ(n->getChildren()[0]->getName(), "c");
}

TEST_F(NodeFactory, UnknownElementIsLoggedAndSkippedWithItsSubtree) {
    // The inner Node could be built on its own, but it must vanish with its unknown parent instead
    // of moving up a level. The sibling after it is still built.
    qv::Node* n = build(R"(<Node><Panel><Node name="inner"/></Panel><Node name="kept"/></Node>)");
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(logged("No Node-Panel, "));
    ASSERT_EQ(n->getChildrenCount(), 1u);
    EXPECT_EQ(n->getChildren()[0]->getName(), "kept");
}

TEST_F(NodeFactory, OnlyTheFirstActionChildRunsAndNeitherBecomesAChild) {
    qv::Node* n = build(R"(<Node><Action type="MoveBy" dur="1" pos="10,0"/><Action type="FadeOut" dur="1"/></Node>)");
    EXPECT_EQ(n->getChildrenCount(), 0u);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    // Runs past the one-second duration. The position shows that the move ran, and the full
    // opacity that the fade never did; the count of running actions alone wouldn't tell which one
    // was started.
    drv.advance(1.1);
    EXPECT_EQ(n->getPosition(), qv::Vec2(10, 0));
    EXPECT_EQ(n->getOpacity(), 255);
}

TEST_F(NodeFactory, PlainAttributesAreApplied) {
    qv::Node* n = build(R"(<Node tag="3" name="a" visible="false" rotate="45" anchorPt="0.5,1"
                                 color="10,20,30" opacity="300"/>)");
    EXPECT_EQ(n->getTag(), 3);
    EXPECT_EQ(n->getName(), "a");
    EXPECT_FALSE(n->isVisible());
    EXPECT_FLOAT_EQ(n->getRotation(), 45);
    EXPECT_EQ(n->getAnchorPoint(), qv::Vec2(0.5f, 1));
    EXPECT_EQ(n->getColor(), qv::Color3B(10, 20, 30));
    EXPECT_EQ(n->getOpacity(), 44);  // the low 8 bits of 300
}

TEST_F(NodeFactory, EnableIsReadOnlyOnMenuItems) {
    auto* item = buildAs<qv::MenuItem>(R"(<MenuItem enable="false"/>)");
    EXPECT_FALSE(item->isEnabled());
    // On a node that is no menu item, `enable` is ignored and doesn't affect visibility.
    qv::Node* sprite = build(R"(<Sprite enable="false" visible="true"/>)");
    EXPECT_TRUE(sprite->isVisible());
}

TEST_F(NodeFactory, BadNumbersGiveTheReadersDefaults) {
    qv::Node* n = build(R"(<Node pos="abc" size="x,y" tag="zz" opacity=""/>)");
    ASSERT_NE(n, nullptr);
    // Unreadable numbers never stop the node from being built. Position, size and tag fall back to
    // 0, but opacity falls back to 255, so the node doesn't turn invisible.
    EXPECT_EQ(n->getPosition(), qv::Vec2(0, 0));
    EXPECT_EQ(n->getContentSize(), qv::Size(0, 0));
    EXPECT_EQ(n->getTag(), 0);
    EXPECT_EQ(n->getOpacity(), 255);
}

// One row of the scaling table: a screen size, the attributes pasted into a Node element, and the
// values expected on the node. Rows that leave out an attribute expect its unscaled default, (0,
// 0) for position and size and 1 for scale.
struct ScaledCase {
    int w, h;
    const char* attrs;
    qv::Vec2 pos;
    qv::Size size;
    float scaleX, scaleY;
};

class CommonAttributesScaled : public UikitTest, public ::testing::WithParamInterface<ScaledCase> {};

TEST_P(CommonAttributesScaled, AreStretchedByTheirType) {
    const ScaledCase& c = GetParam();
    // Factors are relative to 640 x 960: 1080 / 640 = 1.6875 and 1920 / 960 = 2. With "adj" each
    // axis takes its own factor, so position (100, 200) becomes (168.75, 400). The inverse types
    // work on scales only: "iw" leaves a position alone but turns a scale of 1 into 1 / 1.6875. A
    // scale type without a value applies to the default of 1.
    ScaleManager::inst().calcScale(c.w, c.h);
    qv::Node* n = build(std::string("<Node ") + c.attrs + "/>");
    ASSERT_NE(n, nullptr);
    EXPECT_NEAR(n->getPosition().x, c.pos.x, 1e-3) << c.attrs;
    EXPECT_NEAR(n->getPosition().y, c.pos.y, 1e-3) << c.attrs;
    EXPECT_NEAR(n->getContentSize().width, c.size.width, 1e-3) << c.attrs;
    EXPECT_NEAR(n->getContentSize().height, c.size.height, 1e-3) << c.attrs;
    EXPECT_NEAR(n->getScaleX(), c.scaleX, 1e-5) << c.attrs;
    EXPECT_NEAR(n->getScaleY(), c.scaleY, 1e-5) << c.attrs;
}

// 1080 x 1920: scaleW 1.6875, scaleH 2, min 1.6875, max 2, mean 1.84375.
INSTANTIATE_TEST_SUITE_P(
    Screens, CommonAttributesScaled,
    ::testing::Values(
        ScaledCase{1080, 1920, R"(pos="100,200" posType="adj")", {168.75f, 400}, {0, 0}, 1, 1},
        ScaledCase{1080, 1920, R"(pos="100,200" posType="w")", {168.75f, 337.5f}, {0, 0}, 1, 1},
        ScaledCase{1080, 1920, R"(pos="100,200" posType="h")", {200, 400}, {0, 0}, 1, 1},
        ScaledCase{1080, 1920, R"(pos="100,200" posType="s")", {168.75f, 337.5f}, {0, 0}, 1, 1},
        ScaledCase{1080, 1920, R"(pos="100,200" posType="l")", {200, 400}, {0, 0}, 1, 1},
        ScaledCase{1080, 1920, R"(pos="100,200" posType="m")", {184.375f, 368.75f}, {0, 0}, 1, 1},
        ScaledCase{1080, 1920, R"(pos="100,200" posType="iw")", {100, 200}, {0, 0}, 1, 1},
        ScaledCase{1080, 1920, R"(pos="100,200" posType="M")", {100, 200}, {0, 0}, 1, 1},
        ScaledCase{1080, 1920, R"(size="10,20" sizeType="adj")", {0, 0}, {16.875f, 40}, 1, 1},
        ScaledCase{1080, 1920, R"(size="10,20" sizeType="m")", {0, 0}, {18.4375f, 36.875f}, 1, 1},
        ScaledCase{1080, 1920, R"(size="10,20" sizeType="")", {0, 0}, {10, 20}, 1, 1},
        ScaledCase{1080, 1920, R"(scale="2" scaleType="m")", {0, 0}, {0, 0}, 3.6875f, 3.6875f},
        ScaledCase{1080, 1920, R"(scale="2" scaleType="l")", {0, 0}, {0, 0}, 4, 4},
        ScaledCase{1080, 1920, R"(scaleType="iw")", {0, 0}, {0, 0}, 1 / 1.6875f, 1 / 1.6875f},
        ScaledCase{1080, 1920, R"(scaleType="ih")", {0, 0}, {0, 0}, 0.5f, 0.5f},
        ScaledCase{1080, 1920, R"(scaleType="im")", {0, 0}, {0, 0}, 1 / 1.84375f, 1 / 1.84375f},
        ScaledCase{1080, 1920, R"(scaleType="adj")", {0, 0}, {0, 0}, 1, 1},
        ScaledCase{1080, 1920, R"(scaleX="2" scaleXType="w" scaleY="3" scaleYType="h")", {0, 0}, {0, 0}, 3.375f, 6},
        ScaledCase{1080, 1920, R"(scale="2" scaleX="3")", {0, 0}, {0, 0}, 3, 2},
        ScaledCase{640, 960, R"(pos="100,200" posType="adj" size="10,20" sizeType="m" scale="2" scaleType="im")",
                   {100, 200}, {10, 20}, 2, 2},
        ScaledCase{640, 960, R"(scaleX="2" scaleXType="il" scaleYType="s")", {0, 0}, {0, 0}, 2, 1}),
    [](const ::testing::TestParamInfo<ScaledCase>& info) {
        // GoogleTest wants unique parameter names made of letters, digits and underscores, while
        // the attribute text is full of quotes and spaces. The width is put in front because the
        // same attributes may be tried on more than one screen.
        return paramName(std::to_string(info.param.w) + " " + info.param.attrs, info.index);
    });

TEST_F(NodeFactory, PositionTypeWithoutValueScalesTheLoadersPosition) {
    ScaleManager::inst().calcScale(1080, 1920);
    // This loader places its node itself, which shows that common attributes are applied after the
    // loader has run: `posType` without `pos` multiplies the position already there, 100 * 1.84375
    // = 184.375 and 50 * 1.84375 = 92.1875.
    registerNodeCreator("TestPlaced", [](AEL::AEXml*) -> qv::Node* {
        qv::Node* n = qv::Node::create();
        n->setPosition(100, 50);
        return n;
    });
    qv::Node* placed = build(R"(<TestPlaced posType="m"/>)");
    EXPECT_NEAR(placed->getPosition().x, 184.375f, 1e-3);
    EXPECT_NEAR(placed->getPosition().y, 92.1875f, 1e-3);
    // A plain Node starts at (0, 0), so the same attribute has nothing to stretch.
    EXPECT_EQ(build(R"(<Node posType="m"/>)")->getPosition(), qv::Vec2(0, 0));
}

TEST_F(NodeFactory, FileNodeAppliesItsOwnAttributesAndChildrenOnTopOfTheIncludedRoot) {
    writeFile("ui/part.xml", R"(<Node name="inner" pos="10,10" tag="4"><Node name="a"/></Node>)");
    // The included root is finished first, then the FileNode's attributes overwrite it. Position
    // and name change, tag 4 survives because the FileNode sets none, and child "b" is appended
    // after the file's own "a".
    qv::Node* n = build(R"(<FileNode file="ui/part.xml" pos="50,60" name="outer"><Node name="b"/></FileNode>)");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getPosition(), qv::Vec2(50, 60));
    EXPECT_EQ(n->getName(), "outer");
    EXPECT_EQ(n->getTag(), 4);
    ASSERT_EQ(n->getChildrenCount(), 2u);
    EXPECT_EQ(n->getChildren()[0]->getName(), "a");
    EXPECT_EQ(n->getChildren()[1]->getName(), "b");
}

TEST_F(NodeFactory, FileNodeWithMissingFileTriesItsTypeThenIsSkipped) {
    // With the file missing, the element is treated like one without a loader: `type` builds it if
    // given, otherwise the result is null and the miss is logged.
    qv::Node* typed = build(R"(<FileNode file="ui/none.xml" type="Node" name="t"/>)");
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->getName(), "t");
    EXPECT_EQ(build(R"(<FileNode file="ui/none.xml"/>)"), nullptr);
    EXPECT_TRUE(logged("No Node-FileNode, "));
}

TEST_F(NodeFactory, FileNodeIncludingItselfStopsAtTheDepthLimit) {
    writeFile("ui/loop.xml", R"(<Node name="level"><FileNode file="ui/loop.xml"/></Node>)");
    qv::Node* n = build(R"(<FileNode file="ui/loop.xml"/>)");
    ASSERT_NE(n, nullptr);
    int depth = 0;
    for (qv::Node* p = n; p->getChildrenCount() > 0; p = p->getChildren()[0]) ++depth;
    // Each load of the file adds one node, and the first load makes the root. The loop counts the
    // links below the root, hence one less than the limit.
    EXPECT_EQ(depth, kMaxLayoutFileDepth - 1);
}

TEST_F(NodeFactory, LayoutFilesLoadIntoNodesAndMissingOnesChangeNothing) {
    writeFile("ui/root.xml", R"(<Whatever name="r" pos="5,6"><Node/></Whatever>)");
    qv::Node* target = qv::Node::create();
    scene->addChild(target);
    // Loading into an existing node takes the root element's attributes and children but never
    // looks up its name, so an element without a loader is fine here. `NodeFromFile` has to create
    // the root and therefore fails on the same file.
    loadFromFile(target, "ui/root.xml");
    EXPECT_EQ(target->getName(), "r");
    EXPECT_EQ(target->getChildrenCount(), 1u);
    loadFromFile(target, "ui/missing.xml");
    EXPECT_EQ(target->getChildrenCount(), 1u);
    EXPECT_EQ(NodeFromFile("ui/missing.xml"), nullptr);
    EXPECT_EQ(NodeFromFile("ui/root.xml"), nullptr);  // Whatever has no loader
}

TEST_F(NodeFactory, XmlNodeCopiesASiblingTemplateAndAppliesItsOwnAttributes) {
    // The path names a sibling element, which is also built as a node in its own right. The copy
    // is made from the template's XML, not from the built node, so the extra child ends up in the
    // copy alone. Tag 9 and the 40 x 30 size come from the template, while name and position are
    // overridden.
    qv::Node* n = build(R"(<Node>
        <tmplButton type="MenuItemSprite" name="tmpl" tag="9"><btNodeN _type="Node" size="40,30"/></tmplButton>
        <XmlNode path="tmplButton" name="copy" pos="100,0"><Node name="extra"/></XmlNode>
      </Node>)");
    ASSERT_EQ(n->getChildrenCount(), 2u);
    auto* tmpl = dynamic_cast<qv::MenuItemSprite*>(n->getChildren()[0]);
    auto* copy = dynamic_cast<qv::MenuItemSprite*>(n->getChildren()[1]);
    ASSERT_NE(tmpl, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(tmpl->getName(), "tmpl");
    EXPECT_EQ(copy->getName(), "copy");
    EXPECT_EQ(copy->getTag(), 9);
    EXPECT_EQ(copy->getPosition(), qv::Vec2(100, 0));
    EXPECT_EQ(copy->getContentSize(), qv::Size(40, 30));
    EXPECT_NE(NodeUtil::FindChild(copy, "extra"), nullptr);
    EXPECT_EQ(NodeUtil::FindChild(tmpl, "extra"), nullptr);
}

TEST_F(NodeFactory, XmlNodeWithoutTemplateOrNamingItselfIsSkipped) {
    // The second element reaches the XmlNode loader through its `type` and names itself as its
    // template. Following that path would never end, so it is skipped like the one whose path
    // finds nothing.
    qv::Node* n = build(R"(<Node><XmlNode path="nothing"/><loop type="XmlNode" path="loop"/></Node>)");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getChildrenCount(), 0u);
    EXPECT_TRUE(logged("No Node-XmlNode, "));
}

TEST_F(NodeFactory, NodeFromXmlWithANameIgnoresTheElementsOwnName) {
    AEL::AEXmlPtr e = AEL::AEXml::loadXmlFromString(R"(<Sprite name="n" type="Sprite"/>)");
    // The name passed in replaces both the element's name and its `type` when choosing the loader;
    // the attributes are still read from the element.
    qv::Node* item = NodeFromXml(e.get(), "MenuItem");
    EXPECT_NE(dynamic_cast<qv::MenuItem*>(item), nullptr);
    EXPECT_EQ(item->getName(), "n");
    EXPECT_EQ(NodeFromXml(nullptr, "Node"), nullptr);
}

TEST_F(NodeFactory, NodeFromNameBuildsRegisteredNamesOnly) {
    EXPECT_NE(NodeFromName("Node"), nullptr);
    EXPECT_NE(dynamic_cast<qv::MenuItem*>(NodeFromName("MenuItem")), nullptr);
    EXPECT_EQ(NodeFromName("NoSuchThing"), nullptr);
    EXPECT_EQ(NodeFromName("Sprite"), nullptr);  // its loader needs an element
}

TEST_F(NodeFactory, DeeplyNestedElementsStopAtTheElementDepthLimit) {
    std::string text;
    // Nests 50 levels more than allowed, so the result can only match the limit if building really
    // stops there.
    for (int i = 0; i < kMaxElementDepth + 50; ++i) text += "<Node>";
    for (int i = 0; i < kMaxElementDepth + 50; ++i) text += "</Node>";
    qv::Node* n = build(text);
    ASSERT_NE(n, nullptr);
    // Starts at 1 because nodes are counted here, root included, not the links between them. What
    // lies above the limit is kept rather than the whole tree being dropped.
    int depth = 1;
    for (qv::Node* p = n; p->getChildrenCount() > 0; p = p->getChildren()[0]) ++depth;
    EXPECT_EQ(depth, kMaxElementDepth);
}

TEST_F(NodeFactory, LocalisedFilePathsNeedALeadingAtSign) {
    qv::FileService::inst().setDeviceLanguage("kr");
    // The leading sign is removed, and the language goes in before the extension. Without the sign
    // the path comes back untouched, whatever the device language.
    EXPECT_EQ(convertLocalizedFilePath("@ui/title.png"), "ui/title@kr.png");
    EXPECT_EQ(convertLocalizedFilePath("ui/title.png"), "ui/title.png");
    EXPECT_EQ(convertLocalizedFilePath(""), "");
}

// Every type text on every scaled attribute, on both screens: the factors
// come from the table of each screen, not from the scale manager.
TEST_F(NodeFactory, EveryScaleTypeStretchesEveryScaledAttributeOnBothScreens) {
    // Expected factors of one screen: the width and height ratios, then their minimum, maximum and
    // mean.
    struct Screen {
        int w, h;
        float W, H, S, L, M;
    };
    // On the second screen the factors are all 1, so no type may change anything there, inverses
    // included.
    const Screen screens[] = {{1080, 1920, 1.6875f, 2.0f, 1.6875f, 2.0f, 1.84375f}, {640, 960, 1, 1, 1, 1, 1}};
    // The last three are no valid types and must leave the values unscaled. "W" also shows that
    // case matters.
    const char* types[] = {"w", "h", "s", "l", "m", "adj", "iw", "ih", "is", "il", "im", "", "x", "W"};
    for (const Screen& sc : screens) {
        ScaleManager::inst().calcScale(sc.w, sc.h);
        auto letter = [&](char c) {
            switch (c) {
                case 'w': return sc.W;
                case 'h': return sc.H;
                case 's': return sc.S;
                case 'l': return sc.L;
                case 'm': return sc.M;
                default: return 1.0f;
            }
        };
        for (const std::string type : types) {
            const bool one = type.size() == 1;
            const bool inverse = type.size() == 2 && type[0] == 'i';
            // Only one-letter types give a plain factor; "adj" and the inverse types stay at 1
            // here and are handled below.
            const float f = one ? letter(type[0]) : 1.0f;
            // Position and size know "adj" but no inverses, so "iw" expects (1, 1) here.
            const qv::Vec2 vf = type == "adj" ? qv::Vec2(sc.W, sc.H) : qv::Vec2(f, f);
            // Scales are the reverse: inverses apply, but "adj" counts as 1. On the first screen
            // "iw" gives 1 / 1.6875, so `scaleX` 3 ends at about 1.778.
            const float sf = inverse ? 1.0f / letter(type[1]) : f;
            // `scale` is given along with `scaleX` and `scaleY` on purpose: the per-axis values
            // must win, so 3 and 5 are expected and never 2.
            qv::Node* n = build(R"(<Node pos="10,20" posType=")" + type + R"(" size="30,40" sizeType=")" + type +
                                R"(" scale="2" scaleType=")" + type + R"(" scaleX="3" scaleXType=")" + type +
                                R"(" scaleY="5" scaleYType=")" + type + R"("/>)");
            const std::string what = std::to_string(sc.w) + " type '" + type + "'";
            EXPECT_NEAR(n->getPosition().x, 10 * vf.x, 1e-3) << what;
            EXPECT_NEAR(n->getPosition().y, 20 * vf.y, 1e-3) << what;
            EXPECT_NEAR(n->getContentSize().width, 30 * vf.x, 1e-3) << what;
            EXPECT_NEAR(n->getContentSize().height, 40 * vf.y, 1e-3) << what;
            EXPECT_NEAR(n->getScaleX(), 3 * sf, 1e-4) << what;
            EXPECT_NEAR(n->getScaleY(), 5 * sf, 1e-4) << what;
            // Without per-axis values, `scale` and its type have to reach both axes.
            qv::Node* onlyScale = build(R"(<Node scale="2" scaleType=")" + type + R"("/>)");
            EXPECT_NEAR(onlyScale->getScaleX(), 2 * sf, 1e-4) << what;
            EXPECT_NEAR(onlyScale->getScaleY(), 2 * sf, 1e-4) << what;
        }
    }
}
