/*
 * Checks the size, drawing and lifetime of the drawable nodes and their textures without a real
 * display. A test builds nodes, puts them in a scene and runs it, then counts the quads that
 * reached the NullRenderer; runScene already draws, so no further step is needed before counting.
 * Textures are made from raw pixels in memory, which keeps their sizes known. The driver is
 * created first in each test, before any texture or node.
 */
#include <gtest/gtest.h>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/Animate.h"
#include "engine/render/CharMapLabel.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/MenuItemLabel.h"
#include "engine/render/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "tests/support/LogCapture.h"
#include "engine/render/TextureCache.h"

using namespace qv;

TEST(Sprite, TakesItsSizeFromTheTextureOrTheGivenRectangle) {
    EngineDriver drv;
    // Four bytes per pixel, for red, green, blue and alpha.
    std::vector<uint8_t> px(16 * 8 * 4, 255);
    Texture* t = Texture::createWithRGBA(16, 8, px.data());
    EXPECT_EQ(t->size(), Size(16, 8));
    Sprite* whole = Sprite::createWithTexture(t);
    EXPECT_EQ(whole->getContentSize(), Size(16, 8));
    EXPECT_EQ(whole->getTextureRect(), Rect(0, 0, 16, 8));
    Sprite* part = Sprite::createWithTexture(t, Rect(4, 2, 6, 3));
    EXPECT_EQ(part->getContentSize(), Size(6, 3));
    EXPECT_EQ(part->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

TEST(Sprite, MissingImageFileGivesAnEmptySpriteAndOneLogLine) {
    EngineDriver drv;
    std::vector<std::string> lines;
    Sprite* s = nullptr;
    {
        // The capture lasts only for this block, so the lines are copied out before it ends. The
        // same missing file is asked for twice, and the single line shows that the failure is
        // logged just once.
        LogCapture log;
        s = Sprite::create("no/such/image.png");
        Sprite::create("no/such/image.png");
        lines = log.lines;
    }
    // A missing image still yields a usable sprite with no texture and no size, so callers need no
    // null check for it.
    EXPECT_EQ(s->getTexture(), nullptr);
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no/such/image.png"), std::string::npos);
    Scene* scene = Scene::create();
    scene->addChild(s);
    drv.runScene(scene);  // draws nothing, does not crash
    EXPECT_EQ(static_cast<NullRenderer&>(drv.renderer()).quadCount(), 0);
}

TEST(TextureCache, KeepsOneTexturePerKeyUntilRemoved) {
    EngineDriver drv;
    auto& cache = TextureCache::inst();
    Texture* t = cache.addImage(Image::createWithRGBA(2, 2, nullptr), "pix");
    drv.step();  // the pool lets go; the cache keeps it
    EXPECT_EQ(cache.getTextureForKey("pix"), t);
    // Only the cache's own reference is left. After the removal below the pointer may be dangling,
    // so it is compared no further.
    EXPECT_EQ(t->refCount(), 1);
    cache.removeTextureForKey("pix");
    EXPECT_EQ(cache.getTextureForKey("pix"), nullptr);
}

TEST(TextureCache, FilesNamedAt2xHaveDensityTwoAndAreMeasuredInPoints) {
    struct Case { const char* key; float density; };
    const Case cases[] = {{"sprites/game@2x.png", 2}, {"game@2x.png", 2}, {"sprites/game.png", 1},
                          {"art@2x/plain.png", 1}};  // only the file name counts
    EngineDriver drv;
    for (const Case& c : cases) {
        // The image is 40 × 60 pixels. At density 2 it measures 20 × 30 points, and a sprite made
        // from it takes that size.
        Texture* t = TextureCache::inst().addImage(Image::createWithRGBA(40, 60, nullptr), c.key);
        EXPECT_EQ(t->density(), c.density) << c.key;
        EXPECT_EQ(t->size(), Size(40 / c.density, 60 / c.density)) << c.key;
        EXPECT_EQ(Sprite::createWithTexture(t)->getContentSize(), t->size()) << c.key;
        TextureCache::inst().removeTextureForKey(c.key);
    }
}

TEST(CharMapLabel, CountsCellsInPointsOnADoubleDensityMap) {
    EngineDriver drv;
    Texture* map = TextureCache::inst().addImage(Image::createWithRGBA(80, 120, nullptr), "digits@2x.png");
    // The map has 80 × 120 pixels, but its density of 2 makes it 40 × 60 points. Counting cells in
    // pixels would give 4 × 4, and '9' would then wrongly be drawn.
    CharMapLabel* l = CharMapLabel::create("0139", map, 20, 30, '0');  // 2 × 2 cells of 20 × 30 points
    EXPECT_EQ(l->getContentSize(), Size(80, 30));
    Scene* s = Scene::create();
    s->addChild(l);
    drv.runScene(s);
    EXPECT_EQ(static_cast<NullRenderer&>(drv.renderer()).quadCount(), 3);  // '9' is past the 4 cells
    TextureCache::inst().removeTextureForKey("digits@2x.png");
}

TEST(ColorLayer, IsScreenSizedByDefaultAndDrawsOneQuadUnlessTransparent) {
    EngineDriver drv(DriverOptions{{300, 200}});
    Scene* s = Scene::create();
    ColorLayer* solid = ColorLayer::create({10, 20, 30, 255});
    ColorLayer* clear = ColorLayer::create({0, 0, 0, 0});
    s->addChild(solid);
    s->addChild(clear);
    drv.runScene(s);
    EXPECT_EQ(solid->getContentSize(), Size(300, 200));
    EXPECT_EQ(solid->getColor(), Color3B(10, 20, 30));
    // Both layers are in the scene, but the one with alpha 0 is left out of the drawing.
    EXPECT_EQ(static_cast<NullRenderer&>(drv.renderer()).quadCount(), 1);
}

TEST(LabelTTF, MeasuresItsTextAndResizesWhenTheTextChanges) {
    EngineDriver drv;
    LabelTTF* l = LabelTTF::create("abcd", "fonts/NanumGothicBold.ttf", 20);
    Size four = l->getContentSize();
    EXPECT_GT(four.width, 0);
    l->setString("ab");
    EXPECT_LT(l->getContentSize().width, four.width);
    EXPECT_EQ(l->getString(), "ab");
    l->enableOutline({0, 0, 0, 255}, 2);
    EXPECT_EQ(l->getOutlineWidth(), 2);
    // The outline needs room around the glyphs, so the label grows taller than it was without one.
    EXPECT_GT(l->getContentSize().height, four.height);
}

TEST(CharMapLabel, IsAsWideAsItsCellsAndSkipsCharactersOutsideTheMap) {
    EngineDriver drv;
    Texture* map = Texture::createWithRGBA(40, 60, nullptr);  // 2 × 2 cells of 20 × 30
    // The cells hold '0' to '3'. The width is 4 × 20 = 80 because '9' keeps its place in the line
    // although nothing is drawn for it.
    CharMapLabel* l = CharMapLabel::create("0139", map, 20, 30, '0');
    EXPECT_EQ(l->getContentSize(), Size(80, 30));
    Scene* s = Scene::create();
    s->addChild(l);
    drv.runScene(s);
    EXPECT_EQ(static_cast<NullRenderer&>(drv.renderer()).quadCount(), 3);  // '9' is past the 4 cells
}

TEST(ClippingNode, ClipsItsChildrenToItsRectangle) {
    EngineDriver drv;
    Scene* s = Scene::create();
    // The rectangle is in the node's own coordinates, so it moves along with the position set
    // below. Seen from there the layers start at x = 20 and x = 200, and the clip ends at 100.
    ClippingNode* clip = ClippingNode::create(Rect(0, 0, 100, 100));
    clip->setPosition({50, 50});
    ColorLayer* inside = ColorLayer::create({255, 0, 0, 255}, {10, 10});
    inside->setPosition({20, 20});
    ColorLayer* outside = ColorLayer::create({255, 0, 0, 255}, {10, 10});
    outside->setPosition({200, 20});
    clip->addChild(inside);
    clip->addChild(outside);
    s->addChild(clip);
    drv.runScene(s);
    auto& r = static_cast<NullRenderer&>(drv.renderer());
    // A quad outside the clip is still counted as submitted; clippedCount tells how many of them
    // fell outside.
    EXPECT_EQ(r.quadCount(), 2);
    EXPECT_EQ(r.clippedCount(), 1);
    // A depth of 0 shows that the clip was taken off again after the children, so it cannot affect
    // what is drawn next.
    EXPECT_EQ(r.clipDepth(), 0u);
}

TEST(Animate, ShowsEachFrameForItsDelayAndEndsOnTheLast) {
    EngineDriver drv;
    Texture* sheet = Texture::createWithRGBA(64, 16, nullptr);
    std::vector<SpriteFrame> frames;
    for (int i = 0; i < 4; ++i) frames.push_back({sheet, Rect(i * 16.0f, 0, 16, 16)});
    Scene* s = Scene::create();
    Sprite* sp = Sprite::createWithTexture(sheet, frames[0].rect);
    s->addChild(sp);
    drv.runScene(s);
    sp->runAction(Animate::create(frames, 0.25f));
    // Each frame lasts 0.25 s. At 0.3 s the second one shows, at 0.8 s the fourth, and at 1.8 s
    // the action is long over but the sprite keeps its last frame.
    drv.advance(0.3);
    EXPECT_EQ(sp->getTextureRect(), frames[1].rect);
    drv.advance(0.5);
    EXPECT_EQ(sp->getTextureRect(), frames[3].rect);
    drv.advance(1);
    EXPECT_EQ(sp->getTextureRect(), frames[3].rect);
    EXPECT_EQ(sp->getNumberOfRunningActions(), 0u);
}

TEST(MenuItemLabel, TakesTheLabelsSizeAndGreysItWhileDisabled) {
    EngineDriver drv;
    LabelTTF* l = LabelTTF::create("OK", "", 20);
    l->setColor({255, 0, 0});
    MenuItemLabel* item = MenuItemLabel::create(l);
    EXPECT_EQ(item->getContentSize(), l->getContentSize());
    // The grey is put on the label itself, so the item has to remember the label's own colour to
    // bring back the red later.
    item->setEnabled(false);
    EXPECT_NE(l->getColor(), Color3B(255, 0, 0));
    item->setEnabled(true);
    EXPECT_EQ(l->getColor(), Color3B(255, 0, 0));
}
