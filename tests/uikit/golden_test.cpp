// The look of the sample layout, which uses every stock element and widget,
// rendered offscreen at the design size and at a 1080 x 1920 phone screen
// and compared with the screenshots kept in tests/golden/uikit (RGB only).
// QV_UPDATE_GOLDENS=1 rewrites them; look at the new files before keeping
// them.
#include <gtest/gtest.h>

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
#include "tests/support/GoldenImage.h"

namespace {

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
    EXPECT_TRUE(qvtest::matchesGolden(shot, std::string(QV_GOLDEN_DIR) + "/" + name));
}

INSTANTIATE_TEST_SUITE_P(Screens, SampleLayoutLook, ::testing::Values(Screen{640, 960}, Screen{1080, 1920}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });
