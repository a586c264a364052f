// The program's launch runs the services' start-up with the toolkit's own
// steps wired in: the layout texts read the string table, buttons have a
// click, scaling and atlases are ready and labels get the default colour.
// The first scene is the logo, which runs the second half once drawn.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/QuorvelApp.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "engine/platform/TimeSource.h"
#include "engine/shell/AppLifecycle.h"
#include "scenes/common/SceneUtil.h"
#include "scenes/title/LogoScene.h"
#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"
#include "uikit/LabelUtil.h"
#include "uikit/NodeUtil.h"
#include "uikit/ScaleManager.h"
#include "uikit/TextureManager.h"

namespace {

TEST(ProgramStartUp, LaunchRunsBothHalvesWithTheToolkitsStepsWiredIn) {
    // mkdtemp replaces the six X characters in place, so this must be a writable array; afterwards
    // it holds the real path.
    char dir[] = "/tmp/quorvel-startup-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    // Directory, log sink and clock are shared by the whole process, so the test puts them back at
    // the end for those that follow.
    const std::string previousDir = qv::FileService::inst().writableDir();
    qv::FileService::inst().setWritableDir(dir);
    // The sink writes here through a reference, so it has to be replaced before this vector goes
    // away.
    std::vector<std::string> lines;
    qv::LogSink previousSink =
        qv::setLogSink([&](qv::LogLevel, const std::string& line) { lines.push_back(line); });
    qv::NullRenderer renderer;
    qv::Director::inst().reset();
    qv::Director::inst().setRenderer(&renderer);
    qv::Director::inst().setVisibleSize({720, 1280});

    // From here time moves only when the test advances it, so the logo's progress does not depend
    // on the machine's speed.
    qv::TimeSource::inst().useVirtual();
    qv::QuorvelApp app(
        7u, [] { return std::make_unique<qv::NullAudioPlayer>(); }, [] { return LogoScene::createScene(); });
    qv::AppLifecycle lifecycle(app);
    ASSERT_TRUE(lifecycle.launch());

    auto initLines = [&] {
        std::vector<std::string> init;
        // Searching backwards from position 0 is a test for the prefix. "InitSystem..." has 13
        // characters, so substr(13) leaves the name of the system.
        for (const auto& l : lines)
            if (l.rfind("InitSystem...", 0) == 0) init.push_back(l.substr(13));
        return init;
    };
    qv::Director::inst().runFrame();  // the logo's first frame
    // SoundManager and GameManager must not appear yet: they belong to the half that waits until
    // the logo has been drawn.
    EXPECT_EQ(initLines(), (std::vector<std::string>{"EventSystem", "ConfigSystem", "ScaleManager",
                                                     "TextureManager", "StringBag"}));
    qv::Scene* logo = qv::Director::inst().getRunningScene();
    ASSERT_NE(logo, nullptr);
    // The logo is a child of the running scene, found by its tag, and not the scene itself.
    EXPECT_NE(dynamic_cast<LogoScene*>(logo->getChildByTag(SceneUtil::kLayoutScreenTag)), nullptr);
    // Three more frames of 1/60 s let the logo run the second half.
    for (int frame = 0; frame < 3; ++frame) {
        qv::TimeSource::inst().advanceSeconds(1.0 / 60);
        qv::Director::inst().runFrame();
    }
    // The list is cumulative, so this also shows that no system of the first half was started
    // twice.
    EXPECT_EQ(initLines(), (std::vector<std::string>{"EventSystem", "ConfigSystem", "ScaleManager",
                                                     "TextureManager", "StringBag", "SoundManager",
                                                     "GameManager"}));
    const std::string yut = AEL::BaseSystem<StringBag>::inst().get("wdYut");
    // An unknown key comes back with '!' in front, so this value would mean that the table lacks
    // the word.
    EXPECT_NE(yut, "!wdYut") << "the shipped string table was read";
    // The '#' makes ConvertString look the word up, which works only if it has been connected to
    // the string table.
    EXPECT_EQ(NodeUtil::ConvertString("#wdYut"), yut);
    EXPECT_TRUE(static_cast<bool>(NodeUtil::msPlayClickFunc));
    // The width set on the Director before launch must have reached the scaling.
    EXPECT_EQ(ScaleManager::inst().screenSize.width, 720);
    EXPECT_GT(TextureManager::inst().textureFiles.size(), 1u) << "the atlas lists were read";
    EXPECT_EQ(getDefaultLabelColor(), qv::Color3B(87, 19, 0));

    // The app is destroyed and the Director reset before the old sink returns, so lines logged
    // during the teardown still go to this test's list.
    lifecycle.destroy();
    qv::Director::inst().reset();
    qv::TimeSource::inst().useWall();
    qv::setLogSink(previousSink);
    qv::FileService::inst().setWritableDir(previousDir);
    // Removed last, once the file service no longer points to it.
    std::filesystem::remove_all(dir);
}

}  // namespace
