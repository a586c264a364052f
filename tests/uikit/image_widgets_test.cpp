/*
 * Builds the image widgets from layout text and checks which part of a texture each one shows, and
 * where. Set-up puts two blank textures in the cache and loads a list that names rectangles on the
 * atlas, so layouts can refer to names such as frame.png without image files. Texture rectangles
 * count y downwards from the top, while node positions count it upwards, so the expected numbers
 * for one slice differ between the two.
 */
#include "UikitFixture.h"

#include "engine/core/MenuItemSprite.h"
#include "engine/render/Sprite.h"
#include "uikit/SeqImage.h"
#include "uikit/Sprite3X.h"
#include "uikit/SpriteSlot.h"

class ImageWidgets : public UikitTest {
protected:
    void SetUp() override {
        // Has to run first, because the base set-up clears the texture entries that are loaded
        // below.
        UikitTest::SetUp();
        atlas = cacheTexture("w/atlas.png", 512, 512);
        cacheTexture("w/strip.png", 128, 32);
        writeFile("w/l.xml", R"(<L tex="w/atlas.png"><E path="frame.png" x="200" y="300" w="40" h="40"/>
                                  <E path="a.png" x="0" y="0" w="10" h="10"/><E path="b.png" x="10" y="0" w="20" h="30"/>
                                  <E path="c.png" x="40" y="0" w="5" h="6"/></L>)");
        TextureManager::inst().loadFromFile("w/l.xml", "", {});
    }
    // Bottom-left and top-right corners of slice i in the node's space.
    static std::pair<qv::Vec2, qv::Vec2> box(Sprite3X* s, int i) {
        // Adding the scaled size to the position gives the far corner only because slices are
        // anchored at their bottom left.
        qv::Sprite* slice = s->getSlice(i);
        const qv::Vec2 p = slice->getPosition();
        const qv::Size c = slice->getContentSize();
        return {p, p + qv::Vec2(c.width * slice->getScaleX(), c.height * slice->getScaleY())};
    }
    qv::Texture* atlas = nullptr;
};

TEST_F(ImageWidgets, Sprite3XHasItsNaturalSizeAndStretchesOnlyItsMiddle) {
    // The natural size is the sum of the three parts: 10 + 20 + 10 = 40 each way.
    auto* s = buildAs<Sprite3X>(R"(<Sprite3X file="frame.png" lt="10,10" cm="20,20" rb="10,10"/>)");
    EXPECT_EQ(s->getContentSize(), qv::Size(40, 40));
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(s->getSlice(i)->getScaleX(), 1) << i;
        EXPECT_EQ(s->getSlice(i)->getTexture(), atlas) << i;
    }
    auto* big = buildAs<Sprite3X>(R"(<Sprite3X file="frame.png" lt="10,10" cm="20,20" rb="10,10" size="100,60"/>)");
    // The corners keep their size, so the middle fills (100 - 20) / 20 = 4 times its width and (60
    // - 20) / 20 = 2 times its height.
    EXPECT_FLOAT_EQ(big->getSlice(4)->getScaleX(), 4);
    EXPECT_FLOAT_EQ(big->getSlice(4)->getScaleY(), 2);
    // Slices are numbered row by row from the top left, so slice 0 occupies the top 10 units, from
    // 50 to 60, and slice 8 is at the bottom right.
    EXPECT_EQ(box(big, 0).first, qv::Vec2(0, 50));
    EXPECT_EQ(box(big, 0).second, qv::Vec2(10, 60));
    EXPECT_EQ(box(big, 8).first, qv::Vec2(90, 0));
    // Slice 1 starts one corner width into the frame, 200 + 10. Slice 6, in the bottom row, starts
    // at 300 + 10 + 20 = 330.
    EXPECT_EQ(big->getSlice(1)->getTextureRect(), qv::Rect(210, 300, 20, 10));
    EXPECT_EQ(big->getSlice(6)->getTextureRect(), qv::Rect(200, 330, 10, 10));
}

TEST_F(ImageWidgets, Sprite3XPlacesItsGridAroundItsAnchor) {
    auto* s = buildAs<Sprite3X>(
        R"(<Sprite3X file="frame.png" lt="10,10" cm="20,20" rb="10,10" size="100,60" anchorPt="0.5,0.5" pos="7,8"/>)");
    // With a centred anchor the 100 x 60 grid runs from -50,-30 to 50,30 around the node's origin,
    // and the node's own position stays as given.
    EXPECT_EQ(box(s, 6).first, qv::Vec2(-50, -30));
    EXPECT_EQ(box(s, 2).second, qv::Vec2(50, 30));
    EXPECT_EQ(s->getPosition(), qv::Vec2(7, 8));
    EXPECT_TRUE(s->isIgnoreAnchorForPosition());
}

TEST_F(ImageWidgets, Sprite3XTakesItsGridFromTheTexturePointInTheAtlas) {
    auto* s = buildAs<Sprite3X>(R"(<Sprite3X file="frame.png" ptTex="4,4" lt="8,8" cm="8,8" rb="8,8"/>)");
    // The point is relative to the atlas entry: 200 + 4 and 300 + 4. The origin of texRect is
    // added in the same way below.
    EXPECT_EQ(s->getTexturePoint(), qv::Vec2(204, 304));
    EXPECT_EQ(s->getSlice(0)->getTextureRect().origin, qv::Vec2(204, 304));
    auto* rel = buildAs<Sprite3X>(R"(<Sprite3X file="frame.png" texRect="2,3,0,0" lt="8,8" cm="8,8" rb="8,8"/>)");
    EXPECT_EQ(rel->getTexturePoint(), qv::Vec2(202, 303));
}

TEST_F(ImageWidgets, Sprite3XTintsAndFadesAllNineSlices) {
    auto* s = buildAs<Sprite3X>(R"(<Sprite3X file="frame.png" lt="10,10" cm="20,20" rb="10,10"/>)");
    s->setColor(qv::Color3B(1, 2, 3));
    s->setOpacity(128);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(s->getSlice(i)->getColor(), qv::Color3B(1, 2, 3)) << i;
        EXPECT_EQ(s->getSlice(i)->getOpacity(), 128) << i;
    }
}

TEST_F(ImageWidgets, Sprite3XHidesEmptySlicesAndShowsNothingWithoutTexture) {
    // Without lt and rb the corners have no size, so they are hidden and only the middle shows.
    auto* s = buildAs<Sprite3X>(R"(<Sprite3X file="frame.png" cm="20,20"/>)");
    EXPECT_TRUE(s->getSlice(4)->isVisible());
    EXPECT_FALSE(s->getSlice(0)->isVisible());
    auto* none = buildAs<Sprite3X>(R"(<Sprite3X file="w/none.png" lt="1,1" cm="1,1" rb="1,1"/>)");
    EXPECT_EQ(none->getTexture(), nullptr);
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(none->getSlice(i)->isVisible()) << i;
}

TEST_F(ImageWidgets, MenuItemSprite3XShowsItsChildInEachImageAndOnTheItem) {
    // The child is built four times, once for each image and once on the item itself.
    auto* item = buildAs<qv::MenuItemSprite>(R"(<MenuItemSprite3X file="frame.png" lt="10,10" cm="20,20" rb="10,10"
        size="100,50" pos="30,40" colSelected="1,2,3"><Node name="icon"/></MenuItemSprite3X>)");
    Sprite3X* images[3] = {dynamic_cast<Sprite3X*>(item->getNormalImage()),
                           dynamic_cast<Sprite3X*>(item->getSelectedImage()),
                           dynamic_cast<Sprite3X*>(item->getDisabledImage())};
    for (Sprite3X* image : images) {
        ASSERT_NE(image, nullptr);
        EXPECT_NE(NodeUtil::FindChild(image, "icon"), nullptr);
        EXPECT_EQ(image->getContentSize(), qv::Size(100, 50));
        // The pos attribute moves the item only; applied to the images as well, it would shift
        // them twice.
        EXPECT_EQ(image->getPosition(), qv::Vec2(0, 0));
    }
    EXPECT_EQ(images[0]->getColor(), qv::Color3B::white());
    EXPECT_EQ(images[1]->getColor(), qv::Color3B(1, 2, 3));
    // With only colSelected given, the disabled image takes that colour too.
    EXPECT_EQ(images[2]->getColor(), qv::Color3B(1, 2, 3));
    EXPECT_NE(NodeUtil::FindChild(item, "icon"), nullptr);
    EXPECT_EQ(item->getPosition(), qv::Vec2(30, 40));
}

TEST_F(ImageWidgets, SpriteSlotListEndsAtTheFirstMissingNumber) {
    // There is no file3, so the list stops after c.png and file4 is not read.
    auto* slot = buildAs<SpriteSlot>(R"(<SpriteSlot file="a.png" file1="b.png" file2="c.png" file4="a.png"/>)");
    EXPECT_EQ(slot->getTextures(), (std::vector<std::string>{"a.png", "b.png", "c.png"}));
    EXPECT_EQ(slot->getTextureRect(), qv::Rect(0, 0, 10, 10));
    slot->setTextureIDX(2);
    EXPECT_EQ(slot->getTextureRect(), qv::Rect(40, 0, 5, 6));
    // Indexes outside the list, 3 and -1 here, are ignored and the current image stays.
    slot->setTextureIDX(3);
    slot->setTextureIDX(-1);
    EXPECT_EQ(slot->getTextureRect(), qv::Rect(40, 0, 5, 6));
}

TEST_F(ImageWidgets, SpriteSlotStartsOnItsIndexOrOnImageZeroWithItsRect) {
    auto* shown = buildAs<SpriteSlot>(R"(<SpriteSlot file="a.png" file1="b.png" texIDX="1"/>)");
    EXPECT_EQ(shown->getTextureRect(), qv::Rect(10, 0, 20, 30));
    // The rectangle counts from the entry of b.png, which starts at x 10, so 1,2 becomes 11,2.
    auto* zero = buildAs<SpriteSlot>(R"(<SpriteSlot file="b.png" file1="a.png" texRect="1,2,3,4" texIDX="0"/>)");
    EXPECT_EQ(zero->getTextureRect(), qv::Rect(11, 2, 3, 4));
    // The only valid index is 0, so a start index of 5 leaves image 0 showing.
    auto* outside = buildAs<SpriteSlot>(R"(<SpriteSlot file="a.png" texIDX="5"/>)");
    EXPECT_EQ(outside->getTextureRect(), qv::Rect(0, 0, 10, 10));
}

TEST_F(ImageWidgets, SeqImageShowsFrameZeroAndSwitchesFramesAlongTheStrip) {
    auto* seq = buildAs<SeqImage>(R"(<SeqImage tex="w/strip.png" texRect="0,0,32,32" frameCount="4"/>)");
    ASSERT_NE(seq->getSprite(), nullptr);
    EXPECT_EQ(seq->getSprite()->getTextureRect(), qv::Rect(0, 0, 32, 32));
    seq->setFrame(2);
    // Frames lie side by side, each as wide as texRect, so frame 2 starts at 2 * 32 = 64.
    EXPECT_EQ(seq->getSprite()->getTextureRect(), qv::Rect(64, 0, 32, 32));
    EXPECT_EQ(seq->getCurrentFrame(), 2);
    seq->setAnchorPoint(qv::Vec2(0, 1));
    EXPECT_EQ(seq->getSprite()->getAnchorPoint(), qv::Vec2(0, 1));
    drv.advance(0.5);  // drawing keeps the chosen frame
    EXPECT_EQ(seq->getSprite()->getTextureRect(), qv::Rect(64, 0, 32, 32));
    seq->setFrame(2);
    EXPECT_EQ(seq->getCurrentFrame(), 2);
}

TEST_F(ImageWidgets, SeqImageOnAnAtlasEntryCountsFramesFromTheEntry) {
    auto* seq = buildAs<SeqImage>(R"(<SeqImage tex="b.png" texRect="0,0,5,30" frameCount="4"/>)");
    seq->setFrame(1);
    // The entry starts at x 10 and a frame is 5 wide, so frame 1 starts at 10 + 5 = 15.
    EXPECT_EQ(seq->getSprite()->getTextureRect(), qv::Rect(15, 0, 5, 30));
}
