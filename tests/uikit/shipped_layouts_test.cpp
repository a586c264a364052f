/*
 * Builds the layout files that ship with the program, and one malformed layout, to check that
 * layouts and widget code agree. A layout becomes a node tree through NodeFromFile or a widget's
 * create, goes into the scene, and is then searched by path, stepped or tapped. For the sample
 * screen, TextureManager is initialized before the tree is built, so that atlas names can be
 * resolved while loading. The log serves as a second result, since elements that cannot be built
 * are reported there.
 */
#include "UikitFixture.h"

#include "uikit/DragableNode.h"
#include "uikit/EditBox.h"
#include "engine/core/MenuItem.h"

using ShippedLayouts = UikitTest;

TEST_F(ShippedLayouts, TheSampleScreenBuildsEveryPartItNames) {
    TextureManager::inst().initialize();
    qv::Node* root = NodeFromFile("ui/sample/sample.xml");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    for (const char* path : {"bg", "header/spHeader/lbTitle", "header/spHeader/lbScore", "pieces/spP3", "pieces/spSpin",
                             "menu/btStar", "menu/btStart", "menu/btClose", "menu/btOptions", "menu/btArea",
                             "ebName/lb", "tfNote", "badge/lbState", "list/content/row0", "list/content/row6",
                             "list/drag/height"})
        EXPECT_NE(NodeUtil::FindChild(root, path), nullptr) << path;
    // Two messages are tolerated: btNodeN has no loader of its own, and rfind at position 0 tests
    // for the prefix "image not". Anything else in the log fails the test.
    for (const std::string& line : logLines)
        EXPECT_TRUE(line == "No Node-btNodeN, " || line.rfind("image not", 0) == 0)
            << line;
    auto* drag = dynamic_cast<DragableNode*>(NodeUtil::FindChild(root, "list/drag"));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->getMaxY(), 260);
    drv.advance(0.5);
}

TEST_F(ShippedLayouts, WidgetLayoutsProvideTheChildrenTheWidgetsNeed) {
    EditBox* box = EditBox::create();
    scene->addChild(box);
    for (const char* path : {"bg", "lb", "menu", "menu/bt"}) EXPECT_NE(NodeUtil::FindChild(box, path), nullptr) << path;
    EXPECT_NE(box->getLabel(), nullptr);
    DragableNode* drag = DragableNode::create();
    scene->addChild(drag);
    for (const char* path : {"width", "height"}) EXPECT_NE(NodeUtil::FindChild(drag, path), nullptr) << path;
    qv::Node* style = qv::Node::create();
    scene->addChild(style);
    // Fills a node that exists already, where NodeFromFile makes a new one.
    loadFromFile(style, "ui/common/popupstyle_block.xml");
    EXPECT_NE(NodeUtil::FindChild(style, "panel/frame"), nullptr);
}

TEST_F(ShippedLayouts, AMalformedLayoutIsBuiltAsFarAsItMakesSense) {
    // The layout includes itself through the FileNode named again, so loading has to cut the
    // recursion short.
    writeFile("ui/bad.xml", R"(<Node name="bad" pos="1,2,3" scale="big" opacity="-1">
        <Gizmo type="Nonsense"><Node/></Gizmo>
        <Sprite file="" texRect="a,b,c,d"/>
        <FileNode file="ui/nowhere.xml"/>
        <FileNode file="ui/bad.xml" name="again"/>
        <Label fontSize="-5" scaleF="1e30"/>
        <Sprite3X lt="-10,-10" cm="0,0" rb="1e9,1e9" size="5,5"/>
        <DragableNode size="0,0"/>
        <SpriteSlot file1="x"/>
        <SeqImage frameCount="0" frameGap="0"/>
        <ImageLabel startChar="" cWidth="0" cHeight="-3" text="12"/>
        <Action type="Sequence"><Action type="Repeat" times="-4"><Action type="Blink" blink="-1"/></Action></Action>
      </Node>)");
    qv::Node* root = NodeFromFile("ui/bad.xml");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    EXPECT_TRUE(logged("No Node-Gizmo, Nonsense"));
    EXPECT_TRUE(logged("No Node-FileNode, "));
    EXPECT_NE(NodeUtil::FindChild(root, "again"), nullptr);
    // Building is not enough: the odd actions and the empty widgets must also survive being
    // stepped.
    drv.advance(0.2);
}

TEST_F(ShippedLayouts, SampleButtonsAnswerTouchesThroughTheirBoundCallbacks) {
    TextureManager::inst().initialize();
    qv::Node* root = NodeFromFile("ui/sample/sample.xml");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    std::vector<std::string> order;
    NodeUtil::SetPlayClickFunc([&] { order.push_back("click"); });
    NodeUtil::ChildCallback(root, "menu/btStart", [&](qv::MenuItem*) { order.push_back("start"); });
    NodeUtil::ChildCallback(root, "menu/btClose", [&](qv::MenuItem*) { order.push_back("close"); }, false);
    drv.step();
    ASSERT_TRUE(drv.tapNode("sample/menu/btStart"));
    ASSERT_TRUE(drv.tapNode("sample/menu/btClose"));
    // btClose was bound with false, so its tap adds no click.
    EXPECT_EQ(order, (std::vector<std::string>{"start", "click", "close"}));
}
