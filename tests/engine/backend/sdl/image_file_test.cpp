/*
 * Writes PNG files into a folder of its own and loads them back by bare name through TextureCache,
 * Image and Sprite. The tests cover exact pixels, reuse of a cached texture, files that are no
 * image, and the @2x variants whose size counts in points. The driver is a member, so it exists
 * before SetUp touches the search paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/platform/FileService.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

using namespace qv;

namespace {
// A resource folder of its own for the test; the search paths are restored.
class ImageFiles : public testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::path(testing::TempDir()) / "qv_image_files";
        std::filesystem::create_directories(dir);
        saved = FileService::inst().searchPaths();
        // Added to the existing paths, not put in their place, so the file names used here must
        // not also exist in a folder searched earlier.
        FileService::inst().addSearchPath(dir.string());
    }
    void TearDown() override { FileService::inst().setSearchPaths(saved); }
    EngineDriver drv;
    std::filesystem::path dir;
    std::vector<std::string> saved;
};
}  // namespace

TEST_F(ImageFiles, PngWrittenAndReadBackKeepsItsSizeAndPixels) {
    // Two pixels are not opaque. 40, 50, 60 with alpha 0 would come back as zeros if colours were
    // multiplied by alpha on the way.
    const uint8_t px[3 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                   10, 20, 30, 128, 40, 50, 60, 0, 255, 255, 255, 255};
    ASSERT_TRUE(Image::createWithRGBA(3, 2, px)->savePng((dir / "pic.png").string()));
    Texture* t = TextureCache::inst().addImage("pic.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->size(), Size(3, 2));
    EXPECT_EQ(t->image().pixels(), std::vector<uint8_t>(px, px + sizeof px));
    // The same pointer shows that the second request is answered from the cache.
    EXPECT_EQ(TextureCache::inst().addImage("pic.png"), t);
    EXPECT_EQ(Sprite::create("pic.png")->getContentSize(), Size(3, 2));
}

TEST_F(ImageFiles, FileThatIsNoImageGivesNoTexture) {
    std::ofstream(dir / "bad.png") << "not a png";
    EXPECT_EQ(TextureCache::inst().addImage("bad.png"), nullptr);
    EXPECT_EQ(Image::createWithFile("bad.png"), nullptr);
}

TEST_F(ImageFiles, NameAskedForLoadsItsDoubleDensityVariantInPoints) {
    // 128 bytes of one value; the 3 × 3 picture below needs only the first 36 of them.
    const std::vector<uint8_t> px(8 * 4 * 4, 200);
    ASSERT_TRUE(Image::createWithRGBA(8, 4, px.data())->savePng((dir / "sharp@2x.png").string()));
    ASSERT_TRUE(Image::createWithRGBA(3, 3, px.data())->savePng((dir / "plain.png").string()));
    Texture* sharp = TextureCache::inst().addImage("sharp.png");  // only the @2x file exists
    ASSERT_NE(sharp, nullptr);
    EXPECT_EQ(sharp->density(), 2.0f);
    // 8 × 4 pixels at density 2 make 4 × 2 points.
    EXPECT_EQ(sharp->size(), Size(4, 2));
    EXPECT_EQ(TextureCache::inst().addImage("sharp@2x.png")->size(), Size(4, 2));  // named directly
    Texture* plain = TextureCache::inst().addImage("plain.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->density(), 1.0f);
    EXPECT_EQ(plain->size(), Size(3, 3));
}
