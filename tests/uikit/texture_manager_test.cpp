/*
 * Covers the path from image names to atlas rectangles, and the composing of an atlas from
 * separate images. TextureManager reads list files into entries, which hold a rectangle and an
 * index into textureFiles; getTexture then turns a name plus an optional part into a texture and a
 * rectangle on it. mergeImage copies a block of pixels into a canvas and repeats its border
 * outwards. MergedTexture reads a description of such blocks, and genImage draws them into one
 * image.
 */
#include "UikitFixture.h"

#include <algorithm>

#include "engine/render/ImageCodec.h"
#include "uikit/MergeImage.h"
#include "uikit/MergedTexture.h"

using Atlas = UikitTest;

TEST_F(Atlas, EntryNamesTakeTheListPrefixAndSlashesForBackslashes) {
    writeFile("a/ui.xml", R"(<L tex="a/ui.png" path="ui"><E path="btn\ok.png" x="1" y="2" w="3" h="4"/></L>)");
    writeFile("a/plain.xml", R"(<L tex="a/plain.png" path=""><E path="btn\ok.png"/></L>)");
    TextureManager& tm = TextureManager::inst();
    tm.loadFromFile("a/ui.xml", "", {});
    tm.loadFromFile("a/plain.xml", "", {});
    // Counting first matters: operator[] would silently add an empty entry under a wrong name.
    ASSERT_EQ(tm.entries.count("ui/btn/ok.png"), 1u);
    ASSERT_EQ(tm.entries.count("btn/ok.png"), 1u);
    const AtlasEntry& e = tm.entries["ui/btn/ok.png"];
    EXPECT_EQ(e.x, 1);
    EXPECT_EQ(e.y, 2);
    EXPECT_EQ(e.w, 3);
    EXPECT_EQ(e.h, 4);
    EXPECT_EQ(tm.textureFiles[e.textureIndex], "a/ui.png");
    EXPECT_EQ(tm.textureFiles[tm.entries["btn/ok.png"].textureIndex], "a/plain.png");
}

TEST_F(Atlas, NestedListsAreOffsetAndShareTheTopLevelTexture) {
    // The lists form a chain: texlist.xml, top.xml, mid.xml, leaf.xml. A list's path also prefixes
    // the sub files it names, so leaf is read from in/a/leaf.xml, yet its entries do not inherit
    // the prefix.
    writeFile("sprites/texlist.xml", R"(<T><L path="a/top.xml"/></T>)");
    writeFile("a/top.xml", R"(<L tex="a/top.png"><E path="a/mid.xml" x="512" y="256" isSubFile="true"/>
                               <E path="own.png" x="1" y="1" w="8" h="8"/></L>)");
    writeFile("a/mid.xml", R"(<L tex="ignored.png" path="in"><E path="deep.png" x="10" y="20" w="5" h="6"/>
                               <E path="a/leaf.xml" x="1" y="1" isSubFile="true"/></L>)");
    writeFile("in/a/leaf.xml", R"(<L><E path="leaf.png" x="2" y="2" w="1" h="1"/></L>)");
    TextureManager& tm = TextureManager::inst();
    tm.initialize();
    // Slot 0 is an empty name, so real textures start at 1. ignored.png takes no slot because
    // nested lists use the top list's texture.
    ASSERT_EQ(tm.textureFiles.size(), 2u);
    EXPECT_EQ(tm.textureFiles[0], "");
    const AtlasEntry& deep = tm.entries["in/deep.png"];
    EXPECT_EQ(deep.x, 522);
    EXPECT_EQ(deep.y, 276);
    EXPECT_EQ(deep.textureIndex, 1);
    // Offsets add up through the chain: x is 512 + 1 + 2 = 515, y is 256 + 1 + 2 = 259.
    EXPECT_EQ(tm.entries["leaf.png"].x, 515);
    EXPECT_EQ(tm.entries["leaf.png"].y, 259);
    EXPECT_EQ(tm.entries["leaf.png"].textureIndex, 1);
    EXPECT_EQ(tm.entries["own.png"].textureIndex, 1);
}

TEST_F(Atlas, ListNamingItselfAsSubFileStops) {
    writeFile("a/self.xml", R"(<L tex="a/self.png"><E path="a/self.xml" isSubFile="true"/><E path="x.png"/></L>)");
    // Loading must return instead of recursing for ever, and the entry after the self reference
    // must still be read.
    TextureManager::inst().loadFromFile("a/self.xml", "", {});
    EXPECT_EQ(TextureManager::inst().entries.count("x.png"), 1u);
}

TEST_F(Atlas, LocalisedListsAreReadWhenMarked) {
    qv::FileService::inst().setDeviceLanguage("kr");
    // isCC puts the device language into the file name. The plain a/names.xml is not written, so
    // the entry can only come from the localised list.
    writeFile("sprites/texlist.xml", R"(<T><L path="a/names.xml" isCC="true"/></T>)");
    writeFile("a/names@kr.xml", R"(<L tex="a/kr.png"><E path="title.png"/></L>)");
    TextureManager::inst().initialize();
    EXPECT_EQ(TextureManager::inst().entries.count("title.png"), 1u);
}

TEST_F(Atlas, MissingListsLoadNothing) {
    TextureManager::inst().loadFromFile("a/none.xml", "", {});
    EXPECT_TRUE(TextureManager::inst().entries.empty());
}

TEST_F(Atlas, GetTextureTurnsRectanglesIntoAtlasRectangles) {
    qv::Texture* atlas = cacheTexture("a/atlas.png", 512, 512);
    qv::Texture* plain = cacheTexture("a/plain.png", 256, 128);
    writeFile("a/l.xml", R"(<L tex="a/atlas.png"><E path="e.png" x="100" y="200" w="50" h="60"/></L>)");
    TextureManager& tm = TextureManager::inst();
    tm.loadFromFile("a/l.xml", "", {});
    // r goes in as the wanted part and comes out as a rectangle on the texture. An empty one asks
    // for the whole image, so it is reset between calls.
    qv::Rect r;
    EXPECT_EQ(tm.getTexture("e.png", r), atlas);
    EXPECT_EQ(r, qv::Rect(100, 200, 50, 60));
    r = qv::Rect(5, 5, 10, 10);
    EXPECT_EQ(tm.getTexture("e.png", r), atlas);
    EXPECT_EQ(r, qv::Rect(105, 205, 10, 10));
    r = qv::Rect();
    EXPECT_EQ(tm.getTexture("a/plain.png", r), plain);
    EXPECT_EQ(r, qv::Rect(0, 0, 256, 128));
    r = qv::Rect();
    EXPECT_EQ(tm.getTexture("a/unknown.png", r), nullptr);
    EXPECT_EQ(r, qv::Rect());
    EXPECT_EQ(tm.getTexture("", r), nullptr);
}

TEST_F(Atlas, AnAtlasWhoseImageIsMissingGivesNoTextureAndNoExtent) {
    writeFile("a/l.xml", R"(<L tex="a/missing.png"><E path="e.png" x="7" y="8" w="50" h="60"/></L>)");
    TextureManager::inst().loadFromFile("a/l.xml", "", {});
    qv::Rect r;
    EXPECT_EQ(TextureManager::inst().getTexture("e.png", r), nullptr);
    // The position is filled in from the entry, but the size stays 0 without a texture.
    EXPECT_EQ(r, qv::Rect(7, 8, 0, 0));
}

TEST_F(Atlas, TheShippedListsRegisterTheCommonImagesAndIconsInOneAtlas) {
    TextureManager& tm = TextureManager::inst();
    tm.initialize();
    for (const char* name : {"ui/panel.png", "ui/button_red.png", "ui/editbox.png", "ui/scrollbar.png",
                             "ui/spinner.png", "ui/piece_gold.png", "ui/icon/star.png", "ui/icon/close.png"})
        EXPECT_EQ(tm.entries.count(name), 1u) << name;
    const AtlasEntry& star = tm.entries["ui/icon/star.png"];
    EXPECT_EQ(star.w, 32);
    EXPECT_EQ(star.h, 32);
    EXPECT_EQ(star.textureIndex, tm.entries["ui/panel.png"].textureIndex);  // one atlas image
    EXPECT_EQ(tm.textureFiles[star.textureIndex], "sprites/ui_common@2x.png");
}

// ---- edge extension

namespace {
// Gives each test pixel its own opaque value while x stays below 16: px(3, 1) has 16 + 3 + 1 = 20
// in its low bits. None is 0, so 0 on the canvas means untouched.
uint32_t px(int x, int y) { return 0xff000000u | static_cast<uint32_t>(y * 16 + x + 1); }
}

TEST(MergeImage, RepeatsTheBorderPixelsOutwardOnEverySide) {
    const int W = 32, H = 32;
    uint32_t src[8];
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) src[y * 4 + x] = px(x, y);
    std::vector<uint32_t> dst(W * H, 0);
    mergeImage(src, dst.data(), 0, 0, 4, 2, 10, 10, W, H, 2);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // The 4 x 2 block at (10, 10) grows by 2 on each side. Clamping leads a border pixel
            // back to its nearest source pixel: x = 15 gives 5, clamped to 3.
            const bool inBlock = x >= 8 && x <= 15 && y >= 8 && y <= 13;
            const uint32_t want = inBlock ? px(std::clamp(x - 10, 0, 3), std::clamp(y - 10, 0, 1)) : 0u;
            ASSERT_EQ(dst[y * W + x], want) << x << "," << y;
        }
    }
}

TEST(MergeImage, CutsAtTheRightEdgeAndExtendsNothingThere) {
    const int W = 12, H = 4;
    uint32_t src[8];
    for (int x = 0; x < 8; ++x) src[x] = px(x, 0);
    std::vector<uint32_t> dst(W * H, 0);
    // Eight columns start at x = 8 on a canvas of 12, so four fit, and no room is left for a right
    // border.
    mergeImage(src, dst.data(), 0, 0, 8, 1, 8, 1, W, H, 1);
    for (int x = 8; x < 12; ++x) EXPECT_EQ(dst[1 * W + x], px(x - 8, 0));
    EXPECT_EQ(dst[1 * W + 7], px(0, 0));  // extended to the left
    EXPECT_EQ(dst[0 * W + 11], px(3, 0));  // the row above repeats the cut row
    EXPECT_EQ(dst[3 * W + 8], 0u);
}

TEST(MergeImage, IgnoresPlacementsOutsideTheCanvas) {
    uint32_t src[4] = {1, 2, 3, 4};
    std::vector<uint32_t> dst(16, 0);
    // The border of 3 would reach back to 6, still outside the 4 x 4 canvas; the second block ends
    // before 0.
    mergeImage(src, dst.data(), 0, 0, 2, 2, 9, 9, 4, 4, 3);
    mergeImage(src, dst.data(), 0, 0, 2, 2, -5, -5, 4, 4, 1);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint32_t v) { return v == 0; }));
}

TEST_F(Atlas, MergedTextureReadsItsDescriptionFileAndRectangleFile) {
    cacheTexture("m/atlas.png", 64, 64);
    // Fractions in pos are cut, 1.9 to 1, and elements with an empty or absent file are skipped.
    // That leaves a.png, plus b from the .dat file.
    writeFile("m/atlas.desc", R"(<M width="64" height="32" path="m/src/">
        <E file="a.png" pos="1.9,2" size="3,4" outStroke="1"/><E file="" pos="9,9"/><E pos="5,5"/></M>)");
    std::string dat;
    auto put32 = [&](int32_t v) { dat.append(reinterpret_cast<const char*>(&v), 4); };
    // The file holds the number of rectangles, then the name's length, the name without
    // terminator, and x, y, w, h and outline as 32-bit values.
    put32(1);
    put32(1);
    dat += "b";
    for (int v : {10, 11, 12, 13, 2}) put32(v);
    writeFile("m/atlas.dat", dat);
    MergedTexture* m = MergedTexture::createWithFile("m/atlas.desc");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getWidth(), 64);
    EXPECT_EQ(m->getHeight(), 32);
    EXPECT_EQ(m->getRects().size(), 2u);
    EXPECT_EQ(m->getRecti("a.png"), (MergedTexture::Recti{1, 2, 3, 4, 1}));
    EXPECT_EQ(m->getRecti("b"), (MergedTexture::Recti{10, 11, 12, 13, 2}));
    EXPECT_EQ(m->getRect("none"), qv::Rect());
    EXPECT_EQ(m->getRect("b"), qv::Rect(10, 11, 12, 13));
}

TEST_F(Atlas, MergedTextureRefusesAnUnusableDescriptionOrAMissingImage) {
    writeFile("m/zero.desc", R"(<M width="0" height="32"/>)");
    // The image is present, so the zero width alone causes the refusal; the next case has a good
    // size and no image.
    cacheTexture("m/zero.png", 4, 4);
    EXPECT_EQ(MergedTexture::createWithFile("m/zero.desc"), nullptr);
    writeFile("m/noimage.desc", R"(<M width="8" height="8"/>)");
    EXPECT_EQ(MergedTexture::createWithFile("m/noimage.desc"), nullptr);
    EXPECT_EQ(MergedTexture::createWithFile("m/absent.desc"), nullptr);
    writeFile("abc", R"(<M width="8" height="8"/>)");
    EXPECT_EQ(MergedTexture::createWithFile("abc"), nullptr);
}

TEST_F(Atlas, MergedTextureComposesItsImageFromTheSourcesWithExtendedEdges) {
    qv::ImageCodec* codec = qv::ImageCodec::installed();
    if (!codec) GTEST_SKIP() << "no image codec in this build";
    const uint8_t red[4] = {255, 0, 0, 255}, blue[4] = {0, 0, 255, 255};
    for (auto [name, colour] : {std::pair{"m/src/r.png", red}, std::pair{"m/src/b.png", blue}}) {
        std::vector<uint8_t> px;
        for (int i = 0; i < 4 * 2; ++i) px.insert(px.end(), colour, colour + 4);
        std::string bytes;
        ASSERT_TRUE(codec->encodePng(*qv::Image::createWithRGBA(4, 2, px.data()), bytes));
        writeFile(name, bytes);
    }
    // createWithFile needs this image in the cache, although genImage composes from the sources.
    cacheTexture("m/gen.png", 4, 4);
    // r.png covers x 2 to 5 and y 2 to 3; its outline of 1 widens that to 1 to 6 and 1 to 4. The
    // missing gone.png does not stop the rest.
    writeFile("m/gen.desc", R"(<M width="16" height="8" path="m/src/">
        <E file="r.png" pos="2,2" outStroke="1"/><E file="b.png" pos="10,2"/><E file="gone.png" pos="0,0"/></M>)");
    MergedTexture* m = MergedTexture::createWithFile("m/gen.desc");
    ASSERT_NE(m, nullptr);
    qv::Image* image = m->genImage();
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->width(), 16);
    ASSERT_EQ(image->height(), 8);
    EXPECT_EQ(image->pixelAt(1, 1)[0], 255);  // corner extension of r.png
    EXPECT_EQ(image->pixelAt(6, 4)[0], 255);
    EXPECT_EQ(image->pixelAt(7, 4)[3], 0);    // beyond its outline
    EXPECT_EQ(image->pixelAt(10, 2)[2], 255);
    EXPECT_EQ(image->pixelAt(9, 2)[3], 0);    // b.png has no outline
    // The description gives no size, so it comes from the source image.
    EXPECT_EQ(m->getRecti("r.png").w, 4);
    EXPECT_EQ(m->getRecti("r.png").h, 2);
}
