// A damaged "game.cfg" or "config.cfg" at launch: the app starts with the
// defaults and every screen works, and the next save is whole again.

#include <fstream>
#include <sstream>

#include "AppRun.h"
#include "scenes/game/LocalGameScene.h"
#include "scenes/lobby/LocalLobbyScene.h"
#include "scenes/title/MainScene.h"
#include "system/GameManager.h"
#include "system/SoundManager.h"
#include "system/base/BaseSystem.h"

namespace {

struct Damage {
    const char* file;
    const char* what;
    // Kept as a std::string because a row can contain zero bytes: the UTF-16 one passes its
    // length, 9, so the literal isn't cut at its first zero.
    std::string bytes;
};

std::vector<Damage> damages() {
    std::string noise;
    unsigned x = 977;
    // The fixed start value gives the same 400 bytes on every run. The unsigned product wraps,
    // which is well defined, and the cast keeps bits 16 to 23.
    for (int i = 0; i < 400; ++i) noise += static_cast<char>((x = x * 1103515245 + 12345) >> 16);
    // Nack off and the name Kim differ from the defaults, so a loader that kept what it read
    // before the cut would fail the test's checks.
    const std::string game = "<GameConfig nack=\"false\"><Game type=\"0\"><Player name=\"Kim\" type=\"2\"";
    return {
        {"game.cfg", "cut off mid-element", game},
        {"game.cfg", "random bytes", noise},
        {"game.cfg", "empty", ""},
        {"game.cfg", "another root", "<config BGM=\"false\"/>"},
        {"config.cfg", "cut off mid-attribute", "<config BGM=\"fal"},
        {"config.cfg", "random bytes", noise},
        {"config.cfg", "another root", "<GameConfig/>"},
        {"config.cfg", "UTF-16 with an odd length", std::string("\xff\xfe<\0c\0/\0>", 9)},
    };
}

// Gives an empty string when the file can't be opened, so the tag searches then fail.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(DamagedSaves, TheAppStartsWithDefaultsAndEveryScreenWorks) {
    LogCapture quiet;
    int index = 0;
    for (const Damage& d : damages()) {
        SCOPED_TRACE(std::string(d.file) + ": " + d.what);
        AppRun app;
        // Comes after AppRun has set up the folder and before launch reads it. The temporary
        // stream closes at the end of the statement, so the bytes are written by then.
        std::ofstream(app.data.path + d.file, std::ios::binary) << d.bytes;
        app.launch();
        ASSERT_NE(app.waitFor<MainScene>(3), nullptr);
        EXPECT_TRUE(AEL::BaseSystem<SoundManager>::inst().isBGMOn());
        EXPECT_TRUE(AEL::BaseSystem<SoundManager>::inst().isSFXOn());
        GameManager& games = AEL::BaseSystem<GameManager>::inst();
        EXPECT_TRUE(games.isEnableNack());

        // The counter runs across the rows, so the eight rows play each game type twice: index 5
        // gives 5 % 4 = 1, btSolo111.
        const int type = index++ % 4;
        const char* buttons[] = {"btSolo11", "btSolo111", "btSolo1111", "btTeam"};
        ASSERT_TRUE(app.tap("mainMenu/base/menu/btPlay"));
        app.seconds(0.3);
        ASSERT_TRUE(app.tap(std::string("mainMenu/play/menu/") + buttons[type]));
        ASSERT_NE(app.waitFor<LocalLobbyScene>(1), nullptr);
        EXPECT_EQ(games.getCurGame()->getGameType(), type);
        EXPECT_EQ(games.getCurGame()->getPlayer(0)->getName(), "Player 1");

        ASSERT_TRUE(app.tap("setting/menu/btPlay"));
        auto* table = app.waitFor<LocalGameScene>(1);
        ASSERT_NE(table, nullptr);
        app.seconds(4);  // the order phase runs
        EXPECT_EQ(app.screenAs<LocalGameScene>(), table);

        // The first save after the damage is a whole file again.
        const std::string saved = readFile(app.data.path + "game.cfg");
        EXPECT_NE(saved.find("<GameConfig"), std::string::npos) << saved.substr(0, 200);
        EXPECT_NE(saved.find("</GameConfig>"), std::string::npos) << saved.substr(0, 200);
    }
}
