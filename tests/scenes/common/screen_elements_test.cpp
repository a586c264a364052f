// A screen built from a layout element ("MainScene", "LocalLobbyScene",
// "LocalGameScene") carries tag 1 and is invisible to every lookup of the
// running screen; screens change through SceneUtil::Create<T>() alone. So no
// shipped layout may open a screen that way.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

TEST(ShippedLayouts, OpenNoScreenThroughItsLayoutElement) {
    const std::filesystem::path ui =
        std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "Resources" / "ui";
    ASSERT_TRUE(std::filesystem::is_directory(ui)) << ui;
    const std::regex screenElement(R"(<\s*(MainScene|LocalLobbyScene|LocalGameScene)[\s/>])");
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ui)) {
        if (entry.path().extension() != ".xml") continue;
        ++layouts;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::smatch m;
        const std::string s = text.str();
        EXPECT_FALSE(std::regex_search(s, m, screenElement))
            << entry.path() << " opens a screen as the element <" << m[1] << ">";
    }
    EXPECT_GT(layouts, 0);
}

}  // namespace
