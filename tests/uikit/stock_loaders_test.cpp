/*
 * Builds single elements from XML and checks which engine node comes out and how its attributes,
 * defaults and fallbacks are read. The fixture puts two textures in the cache and registers sub
 * images on them, so sprites resolve by name without real image files. Label tests also depend on
 * shared settings, namely the text hook, default colour, screen scale and device language, which
 * must be set before the element is built. Button tests cover how selected and disabled images are
 * derived when the layout leaves them out.
 */
#include "UikitFixture.h"

#include "engine/core/Menu.h"
#include "engine/core/MenuItemSprite.h"
#include "engine/render/CharMapLabel.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/MenuItemLabel.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextField.h"

// Two sub images share atlas a and one lies on atlas b, because button tinting depends on whether
// two images have the same texture.
class StockLoaders : public UikitTest {
protected:
    void SetUp() override {
        UikitTest::SetUp();
        // Cached under the name that the list's tex attribute gives, which is how a sub image
        // finds its texture.
        atlasA = cacheTexture("t/a.png", 512, 512);
        atlasB = cacheTexture("t/b.png", 64, 64);
        writeFile("t/a.xml", R"(<L tex="t/a.png"><E path="ok.png" x="100" y="200" w="40" h="30"/>
                                  <E path="ok_dn.png" x="150" y="200" w="40" h="30"/></L>)");
        writeFile("t/b.xml", R"(<L tex="t/b.png"><E path="other.png" x="0" y="0" w="20" h="20"/></L>)");
        TextureManager::inst().loadFromFile("t/a.xml", "", {});
        TextureManager::inst().loadFromFile("t/b.xml", "", {});
    }
    qv::Texture* atlasA = nullptr;
    qv::Texture* atlasB = nullptr;
};

TEST_F(StockLoaders, SpriteShowsThePartOfItsSubImageGivenByTexRect) {
    // texRect counts from the corner of the sub image: (100 + 10, 200 + 20) = (110, 220). Its size
    // is taken as given, even where 20 + 40 passes the sub image's height of 30.
    auto* s = buildAs<qv::Sprite>(R"(<Sprite file="ok.png" texRect="10,20,30,40"/>)");
    EXPECT_EQ(s->getTexture(), atlasA);
    EXPECT_EQ(s->getTextureRect(), qv::Rect(110, 220, 30, 40));
    auto* whole = buildAs<qv::Sprite>(R"(<Sprite file="ok.png"/>)");
    EXPECT_EQ(whole->getTextureRect(), qv::Rect(100, 200, 40, 30));
    auto* none = buildAs<qv::Sprite>(R"(<Sprite file="t/nothing.png"/>)");
    EXPECT_EQ(none->getTexture(), nullptr);
}

TEST_F(StockLoaders, LayerColorReadsAFullColourWithMissingAlphaAsTransparent) {
    // A colour with three parts gets alpha 0 and is invisible, while leaving the attribute out
    // gives opaque white.
    struct Case {
        const char* xml;
        uint8_t opacity;
        qv::Color3B color;
    } cases[] = {{R"(<LayerColor color="0,0,0"/>)", 0, {0, 0, 0}},
                 {R"(<LayerColor color="0,0,0,128"/>)", 128, {0, 0, 0}},
                 {R"(<LayerColor/>)", 255, {255, 255, 255}}};
    for (const Case& c : cases) {
        auto* layer = buildAs<qv::ColorLayer>(c.xml);
        EXPECT_EQ(layer->getOpacity(), c.opacity) << c.xml;
        EXPECT_EQ(layer->getColor(), c.color) << c.xml;
        EXPECT_EQ(layer->getContentSize(), qv::Size(640, 960)) << c.xml;
    }
}

TEST_F(StockLoaders, ImageLabelMapsTheStartCharacterToTheFirstCell) {
    // Four characters in cells 20 wide make 80; the height is one cell.
    auto* l = buildAs<qv::CharMapLabel>(
        R"(<ImageLabel file="t/b.png" startChar="0" cWidth="20" cHeight="30" text="0123"/>)");
    EXPECT_EQ(l->getString(), "0123");
    EXPECT_EQ(l->getContentSize(), qv::Size(80, 30));
}

TEST_F(StockLoaders, LabelSizeIsTruncatedButTextFieldSizeIsNot) {
    EXPECT_FLOAT_EQ(buildAs<qv::LabelTTF>(R"(<Label fontSize="24" scaleF="1.5"/>)")->getFontSize(), 36);
    // 25 * 1.5 = 37.5 is cut to 37 here, while the text field below keeps the fraction.
    EXPECT_FLOAT_EQ(buildAs<qv::LabelTTF>(R"(<Label fontSize="25" scaleF="1.5"/>)")->getFontSize(), 37);
    EXPECT_FLOAT_EQ(buildAs<qv::LabelTTF>(R"(<Label/>)")->getFontSize(), 10);
    auto* field = buildAs<qv::TextField>(R"(<TextField fontSize="25" scaleF="1.5" text="hi"/>)");
    EXPECT_FLOAT_EQ(field->getFontSize(), 37.5f);
    EXPECT_EQ(field->getString(), "hi");
    EXPECT_TRUE(field->isCursorEnabled());
    EXPECT_FLOAT_EQ(field->getMaxLineWidth(), 100);
}

TEST_F(StockLoaders, ALabelWithoutFontUsesTheDefaultFontOnceItShips) {
    // The content is no real font: the file's presence alone decides whether the default name is
    // used.
    writeFile(GetFontName(), "font bytes");
    EXPECT_EQ(buildAs<qv::LabelTTF>(R"(<Label text="a"/>)")->getFontName(), GetFontName());
}

TEST_F(StockLoaders, LabelReadsTextFontColourAndAlignment) {
    NodeUtil::SetConvertStringFunc([](const std::string& key) { return "<" + key + ">"; });
    setDefaultLabelColor(qv::Color3B(87, 19, 0));
    auto* l = buildAs<qv::LabelTTF>(R"(<Label text="#wdYut" align="center"/>)");
    EXPECT_EQ(l->getString(), "<wdYut>");
    EXPECT_EQ(l->getFontName(), kShippedDefaultFont) << "the default font does not ship";
    EXPECT_EQ(l->getColor(), qv::Color3B(87, 19, 0));
    EXPECT_EQ(l->getHorizontalAlignment(), qv::TextHAlign::Center);
    EXPECT_EQ(l->getOutlineWidth(), 0);
    auto* r = buildAs<qv::LabelTTF>(R"(<Label font="fonts/x.ttf" align="right" color="1,2,3"/>)");
    EXPECT_EQ(r->getFontName(), "fonts/x.ttf");
    EXPECT_EQ(r->getHorizontalAlignment(), qv::TextHAlign::Right);
    EXPECT_EQ(r->getColor(), qv::Color3B(1, 2, 3));
    // Alignment names are case sensitive, and an unknown one falls back to left.
    EXPECT_EQ(buildAs<qv::LabelTTF>(R"(<Label align="Center"/>)")->getHorizontalAlignment(), qv::TextHAlign::Left);
}

TEST_F(StockLoaders, LabelOutlineDefaultsToScaleWPixelsInBlack) {
    // Either colorO or outline alone turns the outline on. The missing width comes from scaleW,
    // the missing colour is opaque black.
    auto* design = buildAs<qv::LabelTTF>(R"(<Label colorO="10,20,30,255"/>)");
    EXPECT_EQ(design->getOutlineWidth(), 1);
    EXPECT_EQ(design->getOutlineColor(), qv::Color4B(10, 20, 30, 255));
    ScaleManager::inst().calcScale(1080, 1920);
    auto* wide = buildAs<qv::LabelTTF>(R"(<Label outline="2.9"/>)");
    EXPECT_EQ(wide->getOutlineWidth(), 2);
    EXPECT_EQ(wide->getOutlineColor(), qv::Color4B(0, 0, 0, 255));
    // scaleW is now 1.6875, cut to a width of 1, just as 2.9 became 2 above.
    EXPECT_EQ(buildAs<qv::LabelTTF>(R"(<Label colorO="1,1,1,255"/>)")->getOutlineWidth(), 1);
}

TEST_F(StockLoaders, JapaneseAndChineseDevicesUseTheSystemFont) {
    for (const char* lang : {"jp", "cn"}) {
        // The language overrides even a font named in the layout, and a change takes effect with
        // the next label built.
        qv::FileService::inst().setDeviceLanguage(lang);
        EXPECT_EQ(buildAs<qv::LabelTTF>(R"(<Label font="fonts/x.ttf"/>)")->getFontName(), "") << lang;
    }
    qv::FileService::inst().setDeviceLanguage("kr");
    EXPECT_EQ(buildAs<qv::LabelTTF>(R"(<Label font="fonts/x.ttf"/>)")->getFontName(), "fonts/x.ttf");
}

TEST_F(StockLoaders, MenuSitsAtTheOriginAndHoldsItsItems) {
    auto* menu = buildAs<qv::Menu>(R"(<Menu><MenuItem name="bt" size="50,20"/></Menu>)");
    EXPECT_EQ(menu->getPosition(), qv::Vec2(0, 0));
    auto* item = dynamic_cast<qv::MenuItem*>(NodeUtil::FindChild(menu, "bt"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), qv::Size(50, 20));
}

TEST_F(StockLoaders, MenuItemSpriteWithOneSubImageTintsSelectedGreyAndDisabledWithColorS) {
    // Without colorD the disabled image takes colorS as well.
    auto* item = buildAs<qv::MenuItemSprite>(R"(<MenuItemSprite file="ok.png" colorS="10,20,30"/>)");
    auto* n = dynamic_cast<qv::Sprite*>(item->getNormalImage());
    auto* s = dynamic_cast<qv::Sprite*>(item->getSelectedImage());
    auto* d = dynamic_cast<qv::Sprite*>(item->getDisabledImage());
    ASSERT_TRUE(n && s && d);
    EXPECT_EQ(n->getColor(), qv::Color3B::white());
    EXPECT_EQ(s->getColor(), qv::Color3B(10, 20, 30));
    EXPECT_EQ(d->getColor(), qv::Color3B(10, 20, 30));
    EXPECT_EQ(s->getTextureRect(), qv::Rect(100, 200, 40, 30));
    auto* grey = buildAs<qv::MenuItemSprite>(R"(<MenuItemSprite file="ok.png"/>)");
    EXPECT_EQ(grey->getSelectedImage()->getColor(), qv::Color3B(166, 166, 166));
    // A callback is in place before ChildCallback has bound one.
    EXPECT_TRUE(static_cast<bool>(grey->getCallback()));
}

TEST_F(StockLoaders, MenuItemSpriteTintsOnlyImagesOfTheNormalTexture) {
    // With no fileD the disabled image reuses fileS. Sharing the normal image's atlas texture gets
    // it tinted, although ok_dn.png is a picture of its own.
    auto* same = buildAs<qv::MenuItemSprite>(R"(<MenuItemSprite file="ok.png" fileS="ok_dn.png" colorD="1,1,1"/>)");
    EXPECT_EQ(same->getSelectedImage()->getColor(), qv::Color3B::gray());  // same atlas texture
    EXPECT_EQ(dynamic_cast<qv::Sprite*>(same->getDisabledImage())->getTextureRect(), qv::Rect(150, 200, 40, 30));
    EXPECT_EQ(same->getDisabledImage()->getColor(), qv::Color3B(1, 1, 1));
    // other.png lies on another texture, so it counts as a ready-made state and keeps white.
    auto* other = buildAs<qv::MenuItemSprite>(R"(<MenuItemSprite file="ok.png" fileS="other.png"/>)");
    EXPECT_EQ(other->getSelectedImage()->getColor(), qv::Color3B::white());
    EXPECT_EQ(dynamic_cast<qv::Sprite*>(other->getDisabledImage())->getTexture(), atlasB);
    EXPECT_EQ(other->getDisabledImage()->getColor(), qv::Color3B::white());
}

TEST_F(StockLoaders, MenuItemSpriteWithoutImageBuildsItsImagesFromChildNodes) {
    // With only btNodeN given, the selected and disabled images are separate trees built from it,
    // and the tint goes down to the deepest child. _type names the loader to use.
    auto* item = buildAs<qv::MenuItemSprite>(R"(<MenuItemSprite colorD="5,5,5">
        <btNodeN _type="Node" size="30,30"><Node name="leaf"><Node name="deeper"/></Node></btNodeN>
      </MenuItemSprite>)");
    ASSERT_TRUE(item->getNormalImage() && item->getSelectedImage() && item->getDisabledImage());
    EXPECT_EQ(item->getNormalImage()->getColor(), qv::Color3B::white());
    EXPECT_EQ(NodeUtil::FindChild(item->getSelectedImage(), "leaf/deeper")->getColor(), qv::Color3B::gray());
    EXPECT_EQ(item->getSelectedImage()->getColor(), qv::Color3B::gray());
    EXPECT_EQ(NodeUtil::FindChild(item->getDisabledImage(), "leaf/deeper")->getColor(), qv::Color3B(5, 5, 5));
    // btNodeN is no registered loader name, so it is still reported although the button used it.
    EXPECT_TRUE(logged("No Node-btNodeN, "));
    auto* bare = buildAs<qv::MenuItemSprite>(R"(<MenuItemSprite/>)");
    EXPECT_EQ(bare->getNormalImage(), nullptr);
}

TEST_F(StockLoaders, MenuItemSpriteWithOnlySelectedNodeUsesItUntintedWhenDisabled) {
    // The disabled image falls back to btNodeS before btNodeN, and here keeps the colour the
    // layout gave it.
    auto* item = buildAs<qv::MenuItemSprite>(R"(<MenuItemSprite>
        <btNodeN _type="Node" name="n"/><btNodeS _type="Node" name="s" color="9,9,9"/></MenuItemSprite>)");
    EXPECT_EQ(item->getSelectedImage()->getName(), "s");
    EXPECT_EQ(item->getDisabledImage()->getName(), "s");
    EXPECT_EQ(item->getDisabledImage()->getColor(), qv::Color3B(9, 9, 9));
}

TEST_F(StockLoaders, MenuItemLabelAndClippingNodeReadTheirAttributes) {
    auto* item = buildAs<qv::MenuItemLabel>(R"(<MenuItemLabel text="Go" fontSize="20"/>)");
    auto* label = dynamic_cast<qv::LabelTTF*>(item->getLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Go");
    EXPECT_FLOAT_EQ(label->getFontSize(), 20);
    auto* clip = buildAs<qv::ClippingNode>(R"(<ClippingNode clipRect="1,2,30,40"/>)");
    EXPECT_EQ(clip->getClippingRegion(), qv::Rect(1, 2, 30, 40));
}

TEST_F(StockLoaders, CascadeFuncSetReachesDescendantsBeforeTheirAncestors) {
    std::vector<std::string> order;
    // Logs its name before passing the colour on, which exposes the order of the calls. log has no
    // initial value and must be set before setColor is called.
    struct Recorder : qv::Node {
        std::vector<std::string>* log;
        void setColor(const qv::Color3B& c) override {
            log->push_back(getName());
            Node::setColor(c);
        }
    };
    auto* top = new Recorder;
    top->autorelease();
    top->log = &order;
    top->setName("top");
    for (const char* name : {"x", "y"}) {
        auto* c = new Recorder;
        c->autorelease();
        c->log = &order;
        c->setName(name);
        auto* g = new Recorder;
        g->autorelease();
        g->log = &order;
        g->setName(std::string(name) + "1");
        c->addChild(g);
        top->addChild(c);
    }
    scene->addChild(top);
    // Children are visited in the order they were added, and a subtree is finished before its
    // parent: x1 before x, y1 before y, top last.
    NodeUtil::CascadeFuncSet<qv::Color3B>(top, &qv::Node::setColor, qv::Color3B(1, 2, 3));
    EXPECT_EQ(order, (std::vector<std::string>{"x1", "x", "y1", "y", "top"}));
    NodeUtil::CascadeFuncSet<qv::Color3B>(nullptr, &qv::Node::setColor, qv::Color3B(1, 2, 3));
}
