// The look of the sample layout, which uses every stock element and widget,
// rendered offscreen at the design size and at a 1080 x 1920 phone screen
// and compared with the screenshots kept in tests/golden/uikit (RGB only).
// QV_UPDATE_GOLDEN=1 rewrites them; look at the new files before keeping
// them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "uikit/DragableNode.h"
#include "uikit/LabelUtil.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/ScaleManager.h"
#include "uikit/TextureManager.h"

namespace {

// Pixels whose RGB differs by more than 8 in any channel; the count allows
// for the last bit of font smoothing differing between library builds.
int differingPixels(const qv::Image& a, const qv::Image& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(a.pixelAt(x, y)[c] - b.pixelAt(x, y)[c]) > 8) {
                    ++count;
                    break;
                }
    return count;
}

struct Screen {
    int w, h;
};

class SampleLayoutLook : public ::testing::TestWithParam<Screen> {
protected:
    void TearDown() override {
        ScaleManager::inst().calcScale(640, 960);
        TextureManager::inst().textureFiles = {""};
        TextureManager::inst().entries.clear();
        setDefaultLabelColor(qv::Color3B::white());
    }
};

}  // namespace

TEST_P(SampleLayoutLook, MatchesItsGoldenScreenshot) {
    const Screen s = GetParam();
    qv::DriverOptions options;
    options.size = qv::Size(static_cast<float>(s.w), static_cast<float>(s.h));
    options.offscreen = true;
    qv::EngineDriver drv(options);
    if (!drv.isOffscreen()) GTEST_SKIP() << "no offscreen backend in this build";
    ScaleManager::inst().initialize();
    TextureManager::inst().initialize();
    setDefaultLabelColor(qv::Color3B(87, 19, 0));
    qv::Scene* scene = qv::Scene::create();
    qv::Node* root = NodeFromFile("ui/sample/sample.xml");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    drv.runScene(scene);
    if (auto* drag = dynamic_cast<DragableNode*>(NodeUtil::FindChild(root, "list/drag")))
        drag->setTargetPos(qv::Vec2(0, 0));  // shows the scroll bar
    drv.step();
    qv::Image* shot = drv.capture();
    ASSERT_NE(shot, nullptr);

    const std::string name = "sample_" + std::to_string(s.w) + "x" + std::to_string(s.h) + ".png";
    const std::string golden = std::string(QV_GOLDEN_DIR) + "/" + name;
    const char* update = std::getenv("QV_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(shot->savePng(golden));
        GTEST_SKIP() << "wrote " << golden;
    }
    qv::Image* expected = qv::Image::createWithFile(golden);
    ASSERT_NE(expected, nullptr) << "missing " << golden << " (QV_UPDATE_GOLDEN=1 writes it)";
    ASSERT_EQ(expected->width(), shot->width());
    ASSERT_EQ(expected->height(), shot->height());
    const int differ = differingPixels(*expected, *shot);
    if (differ > s.w * s.h / 1000) {
        shot->savePng((std::filesystem::temp_directory_path() / ("actual_" + name)).string());
        FAIL() << differ << " pixels differ; the actual frame is in the temp folder as actual_" << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SampleLayoutLook, ::testing::Values(Screen{640, 960}, Screen{1080, 1920}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });
