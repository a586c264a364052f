// Golden screenshots of the offscreen backend. Each test builds a small
// scene, renders one frame and compares its RGB with the stored PNG under
// tests/golden/engine/ (alpha is not compared). QV_UPDATE_GOLDENS=1 rewrites
// the stored images; a mismatch leaves the frame in the build folder.

#include <gtest/gtest.h>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/render/CharMapLabel.h"
#include "engine/core/Scene.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/render/LabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "tests/support/GoldenImage.h"

using namespace qv;

namespace {

// 64 × 48 picture that shows its orientation: a blue-to-cyan gradient, a
// red block in the top-left corner, a white frame.
Texture* orientedTexture() {
    const int w = 64, h = 48;
    std::vector<uint8_t> px(w * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(y * w + x) * 4];
            bool frame = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            bool corner = x < 24 && y < 16;
            p[0] = frame ? 255 : corner ? 220 : 20;
            p[1] = frame ? 255 : corner ? 30 : static_cast<uint8_t>(60 + x * 3);
            p[2] = frame ? 255 : corner ? 40 : 200;
            p[3] = 255;
        }
    return Texture::createWithRGBA(w, h, px.data());
}

void expectMatchesGolden(EngineDriver& drv, const std::string& name) {
    EXPECT_TRUE(qvtest::matchesGolden(drv.capture(), std::string(QV_GOLDEN_DIR) + "/" + name + ".png"));
}

class Golden : public testing::Test {
protected:
    Golden() : drv(DriverOptions{{256, 256}, true}) {}
    void SetUp() override {
        if (!drv.isOffscreen()) GTEST_SKIP() << "no offscreen renderer";
        scene = Scene::create();
        scene->addChild(ColorLayer::create({40, 44, 52, 255}));
    }
    EngineDriver drv;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(Golden, RotatedScaledTintedAndHalfTransparentSprites) {
    Texture* tex = orientedTexture();
    Sprite* plain = Sprite::createWithTexture(tex);
    plain->setPosition({64, 192});
    Sprite* rotated = Sprite::createWithTexture(tex);
    rotated->setPosition({192, 192});
    rotated->setRotation(30);
    Sprite* scaled = Sprite::createWithTexture(tex, Rect(0, 0, 32, 24));
    scaled->setPosition({64, 64});
    scaled->setScale(2.5f, 1.5f);
    ColorLayer* stripe = ColorLayer::create({250, 250, 250, 255}, {40, 120});
    stripe->setPosition({172, 0});
    Sprite* tinted = Sprite::createWithTexture(tex);
    tinted->setPosition({192, 64});
    tinted->setColor({255, 160, 0});
    tinted->setOpacity(128);
    for (Node* n : {static_cast<Node*>(plain), static_cast<Node*>(rotated), static_cast<Node*>(scaled),
                    static_cast<Node*>(stripe), static_cast<Node*>(tinted)})
        scene->addChild(n);
    drv.runScene(scene);
    expectMatchesGolden(drv, "sprites");
}

TEST_F(Golden, ClippingNodesCutTheirChildrenAtNestedRectangles) {
    ClippingNode* outer = ClippingNode::create(Rect(0, 0, 160, 120));
    outer->setPosition({24, 24});
    Sprite* big = Sprite::createWithTexture(orientedTexture());
    big->setScale(4);
    big->setPosition({80, 60});
    outer->addChild(big);
    ClippingNode* inner = ClippingNode::create(Rect(0, 0, 80, 80));
    inner->setPosition({120, 80});  // half outside the outer clip
    inner->addChild(ColorLayer::create({60, 200, 90, 200}, {200, 200}));
    outer->addChild(inner);
    scene->addChild(outer);
    drv.runScene(scene);
    expectMatchesGolden(drv, "clipping");
}

TEST_F(Golden, KoreanAndEnglishLabelsWithOutline) {
    LabelTTF* en = LabelTTF::create("Quorvel Yut 123", "fonts/NanumGothicBold.ttf", 26);
    en->setColor({255, 220, 60});
    en->enableOutline({0, 0, 0, 255}, 2);
    en->setPosition({128, 200});
    LabelTTF* ko = LabelTTF::create("윷놀이 한 판!\n모 나왔다", "fonts/NanumGothicBold.ttf", 28, Size(),
                                    TextHAlign::Center);
    ko->setColor({255, 255, 255});
    ko->enableOutline({150, 30, 20, 255}, 3);
    ko->setPosition({128, 110});
    LabelTTF* plain = LabelTTF::create("system font 기본", "", 16);
    plain->setColor({180, 220, 255});
    plain->setPosition({128, 30});
    scene->addChild(en);
    scene->addChild(ko);
    scene->addChild(plain);
    drv.runScene(scene);
    expectMatchesGolden(drv, "labels");
}

// A 2 × 2 character map of 16 × 16 cells for the characters '0' to '3':
// red, green, blue and yellow squares, each with a dark dot in a different
// corner, so that both the cell order and the orientation show.
Texture* digitMap() {
    const uint8_t colors[4][3] = {{230, 40, 40}, {40, 200, 60}, {50, 90, 230}, {240, 210, 30}};
    std::vector<uint8_t> px(32 * 32 * 4);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int cell = (y / 16) * 2 + x / 16, cx = x % 16, cy = y % 16;
            bool border = cx == 0 || cy == 0 || cx == 15 || cy == 15;
            int dotX = (cell & 1) ? 11 : 3, dotY = (cell & 2) ? 11 : 3;
            bool dot = cx >= dotX && cx < dotX + 3 && cy >= dotY && cy < dotY + 3;
            uint8_t* p = &px[(y * 32 + x) * 4];
            for (int c = 0; c < 3; ++c) p[c] = dot ? 20 : colors[cell][c];
            p[3] = border ? 0 : 255;
        }
    return Texture::createWithRGBA(32, 32, px.data());
}

TEST_F(Golden, CharacterMapLabelPicksCellsLeftToRightTopToBottom) {
    Texture* map = digitMap();
    CharMapLabel* digits = CharMapLabel::create("0123", map, 16, 16, '0');
    digits->setPosition({32, 160});
    digits->setScale(3);
    CharMapLabel* reordered = CharMapLabel::create("3x10", map, 16, 16, '0');  // x is outside the map
    reordered->setPosition({32, 48});
    reordered->setScale(3);
    reordered->setOpacity(160);
    scene->addChild(digits);
    scene->addChild(reordered);
    drv.runScene(scene);
    expectMatchesGolden(drv, "charmap");
}

TEST_F(Golden, SameSceneRendersToTheSamePixelsTwice) {
    Sprite* s = Sprite::createWithTexture(orientedTexture());
    s->setPosition({128, 128});
    s->setRotation(17);
    scene->addChild(s);
    drv.runScene(scene);
    Image* first = drv.capture();
    first->retain();
    drv.step();
    Image* second = drv.capture();
    EXPECT_EQ(first->pixels(), second->pixels());
    first->release();
}

// A 2x texture (4 × 2 px, two points wide): its left point red, its right
// point blue. Drawn through points, the right point's rectangle must show
// blue and the whole texture must cover two points on screen.
TEST_F(Golden, DoubleDensityTextureIsAddressedAndSizedInPoints) {
    std::vector<uint8_t> px(4 * 2 * 4);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = &px[(y * 4 + x) * 4];
            p[0] = x < 2 ? 230 : 10, p[1] = 10, p[2] = x < 2 ? 10 : 230, p[3] = 255;
        }
    Texture* t = TextureCache::inst().addImage(Image::createWithRGBA(4, 2, px.data()), "test/two@2x.png");
    ASSERT_EQ(t->density(), 2.0f);
    Sprite* whole = Sprite::createWithTexture(t);
    EXPECT_EQ(whole->getContentSize(), Size(2, 1));
    whole->setAnchorPoint({0, 0});
    whole->setPosition({0, 0});
    whole->setScale(40);  // 80 × 40 screen px from the bottom left
    Sprite* right = Sprite::createWithTexture(t, Rect(1, 0, 1, 1));
    right->setAnchorPoint({0, 0});
    right->setPosition({128, 0});
    right->setScale(40);
    scene->addChild(whole);
    scene->addChild(right);
    drv.runScene(scene);
    Image* shot = drv.capture();
    ASSERT_NE(shot, nullptr);
    auto at = [&](int x, int yUp) { return &shot->pixels()[((255 - yUp) * 256 + x) * 4]; };
    EXPECT_GT(at(20, 20)[0], 200);   // left point of the whole texture: red
    EXPECT_GT(at(60, 20)[2], 200);   // right point: blue
    EXPECT_LT(at(100, 20)[0], 60);   // past two points: the background
    EXPECT_GT(at(148, 20)[2], 200);  // the right point alone: blue
    EXPECT_LT(at(148, 20)[0], 60);
    EXPECT_LT(at(180, 20)[2], 80);   // one point wide
    TextureCache::inst().removeTextureForKey("test/two@2x.png");
}
