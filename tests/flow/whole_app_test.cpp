// The app from launch to a game's result and back, as a player goes:
// logo -> main -> 4 players -> lobby (a seat set to Expert, seat 0 renamed
// in Korean through the text entry, a character and a piece style changed,
// the nack rule switched off and on again, a reward edited) -> a whole game
// with three computer seats, seat 0 played by keyboard -> result -> lobby.
// A second launch on the same data folder shows all of it.

#include "AppRun.h"
#include "Game/GOPlayer.h"
#include "Game/Game.h"
#include "engine/core/TextHolder.h"
#include "engine/render/Sprite.h"
#include "scenes/game/LocalGameScene.h"
#include "scenes/lobby/LocalLobbyScene.h"
#include "scenes/title/MainScene.h"
#include "system/GameManager.h"
#include "system/base/BaseSystem.h"
#include "uikit/SpriteSlot.h"
#include "uikit/TextureManager.h"

namespace {

Game* game() { return AEL::BaseSystem<GameManager>::inst().getCurGame(); }

std::string text(AppRun& app, const std::string& path) {
    auto* holder = dynamic_cast<qv::TextHolder*>(app.find(path));
    return holder ? holder->getString() : "<none>";
}

// Whether the slot sprite at `path` shows its image number `index`.
bool showsImage(AppRun& app, const std::string& path, int index) {
    auto* slot = dynamic_cast<SpriteSlot*>(app.find(path));
    if (!slot || index < 0 || index >= static_cast<int>(slot->getTextures().size())) return false;
    qv::Rect rect;
    qv::Texture* t = TextureManager::inst().getTexture(slot->getTextures()[index], rect);
    return t && t == slot->getTexture();
}

void goToLobby(AppRun& app) {
    ASSERT_NE(app.waitFor<MainScene>(3), nullptr);
    ASSERT_TRUE(app.tap("mainMenu/base/menu/btPlay"));
    app.seconds(0.3);
    ASSERT_TRUE(app.tap("mainMenu/play/menu/btSolo1111"));
    ASSERT_NE(app.waitFor<LocalLobbyScene>(1), nullptr);
}

// What the lobby showed before the game, to be found again after relaunch.
struct Seen {
    std::string name0, kind1, reward1, score[4];
    int character0 = -1, mal2 = -1;
};

}  // namespace

TEST(WholeApp, FromTheLogoThroughAGameAndBackThenASecondLaunchShowsEverything) {
    LogCapture quiet;
    AppRun app;
    app.launch(7);
    EXPECT_EQ(app.screen(), nullptr);  // the logo is not a running screen (tag 1)
    goToLobby(app);

    // Seat 1 to Expert: Easy -> Normal -> Expert.
    ASSERT_TRUE(app.tap("slot1/menu/btType1"));
    ASSERT_TRUE(app.tap("slot1/menu/btType1"));
    EXPECT_EQ(game()->getPlayer(1)->getAILevel(), 2);
    // Seat 0 renamed through the text entry.
    app.dialogs.typed.push_back("김하늘");
    ASSERT_TRUE(app.tap("slot0/ebName/menu/bt"));
    app.frames(2);
    EXPECT_EQ(game()->getPlayer(0)->getName(), "김하늘");
    // A character and a piece style.
    const int oldCharacter = game()->getPlayer(0)->getCharacterType();
    const int character = (oldCharacter + 3) % 6;
    ASSERT_TRUE(app.tap("slot0/menu/btCharacter"));
    ASSERT_TRUE(app.tap("choiceDlg/menu/bt" + std::to_string(character)));
    EXPECT_EQ(game()->getPlayer(0)->getCharacterType(), character);
    const int mal = (game()->getPlayer(2)->getMalType() + 1) % 5;
    ASSERT_TRUE(app.tap("slot2/menu/btMal"));
    ASSERT_TRUE(app.tap("choiceDlg/menu/bt" + std::to_string(mal)));
    EXPECT_EQ(game()->getPlayer(2)->getMalType(), mal);
    // Nack off, then on.
    ASSERT_TRUE(app.tap("setting/common/menu/btNotUse"));
    EXPECT_FALSE(AEL::BaseSystem<GameManager>::inst().isEnableNack());
    ASSERT_TRUE(app.tap("setting/common/menu/btUse"));
    EXPECT_TRUE(AEL::BaseSystem<GameManager>::inst().isEnableNack());
    // A reward.
    ASSERT_TRUE(app.tap("setting/rewards/menu/btSetup"));
    app.dialogs.typed.push_back("40");
    ASSERT_TRUE(app.tap("setting/rewards/1/eb/menu/bt"));
    app.frames(2);
    ASSERT_TRUE(app.tap("setting/rewards/menu/btDone"));
    EXPECT_EQ(game()->getPrize(1), 40);

    // The game: computers on seats 1-3, seat 0 by keyboard (Enter throws,
    // picks the ringed stack, then its ringed destination).
    ASSERT_TRUE(app.tap("setting/menu/btPlay"));
    auto* table = app.waitFor<LocalGameScene>(1);
    ASSERT_NE(table, nullptr);
    int keys = 0;
    const bool over = app.until(
        [&] {
            if (app.find("resultDialog")) return true;
            if (++keys % 20 == 0) app.drv().key(qv::KeyCode::Enter);
            return false;
        },
        60 * 60);
    ASSERT_TRUE(over) << "no result within an hour of game time";
    ::testing::Test::RecordProperty("gameSeconds", keys / 60);
    app.seconds(1);
    ASSERT_TRUE(app.tap("resultDialog/dialog/menu/btBack"));
    ASSERT_NE(app.waitFor<LocalLobbyScene>(8), nullptr);

    Seen seen;
    seen.name0 = text(app, "slot0/ebName");
    seen.kind1 = text(app, "slot1/lbType");
    seen.reward1 = text(app, "setting/rewards/1/eb");
    for (int s = 0; s < 4; ++s) seen.score[s] = text(app, "slot" + std::to_string(s) + "/lbScore");
    EXPECT_EQ(seen.name0, "김하늘");
    EXPECT_EQ(seen.reward1, "40");
    int total = 0;
    for (int s = 0; s < 4; ++s) total += game()->getScore(s);
    EXPECT_GT(total, 0) << "the game's prizes went to the scores";
    EXPECT_TRUE(showsImage(app, "slot0/spCharacter", character));
    EXPECT_TRUE(showsImage(app, "slot2/spMal", mal));

    // Closing the app asks nothing; the next launch shows the same lobby.
    app.quit();
    app.relaunch();
    goToLobby(app);
    EXPECT_EQ(text(app, "slot0/ebName"), seen.name0);
    EXPECT_EQ(text(app, "slot1/lbType"), seen.kind1);
    EXPECT_EQ(game()->getPlayer(1)->getAILevel(), 2);
    EXPECT_EQ(text(app, "setting/rewards/1/eb"), seen.reward1);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(text(app, "slot" + std::to_string(s) + "/lbScore"), seen.score[s]) << s;
    EXPECT_TRUE(showsImage(app, "slot0/spCharacter", character));
    EXPECT_TRUE(showsImage(app, "slot2/spMal", mal));
    EXPECT_TRUE(app.shown("setting/common/menu/btNotUse")) << "nack is on";
    EXPECT_FALSE(app.shown("setting/common/menu/btUse"));
    EXPECT_TRUE(app.dialogs.boxes.empty()) << "no question was asked on the way";
}
