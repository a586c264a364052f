// The lobby's settings panel: mode, nack switch, rewards and the three
// commands, driven by taps and typed text on a headless lobby.
#include "LobbyFixture.h"
#include "engine/shell/DialogPresenter.h"
#include "uikit/AEMessageBox.h"
#include "scenes/lobby/LocalSetting.h"

namespace {

class LobbySetting : public LobbyFixture {};

// Places count from 0, so reward(1) is the row for second place.
std::string reward(int place) { return "setting/rewards/" + std::to_string(place); }

TEST_F(LobbySetting, ShowsTheModeAndOneRewardRowPerPlace) {
    // Type, team mode, and the number of reward rows. A team game seats four but has two rows, as
    // rewards go by side.
    const std::tuple<int, bool, int> cases[] = {
        {Solo11, false, 2}, {Solo111, false, 3}, {Solo1111, false, 4}, {Team, true, 2}};
    for (auto [type, team, rows] : cases) {
        SCOPED_TRACE(type);
        openLobby(type);
        EXPECT_EQ(shown("setting/common/lbSolo"), !team);
        EXPECT_EQ(shown("setting/common/lbTeam"), team);
        EXPECT_EQ(shown("setting/players/team"), team);
        for (int place = 0; place < 4; ++place) {
            EXPECT_EQ(shown(reward(place)), place < rows) << place;
            // Checked for hidden rows too: all four boxes are filled from the game's prizes,
            // whatever the type shows.
            EXPECT_EQ(text(reward(place) + "/eb"), std::to_string(game()->getPrize(place)));
        }
    }
}

TEST_F(LobbySetting, NackSwitchShowsTheButtonThatChangesItAndIsSaved) {
    openLobby(Solo11);
    ASSERT_TRUE(manager().isEnableNack());  // first launch
    // The panel offers the way out of the current state, so with nack on the button that turns it
    // off is the one in view.
    EXPECT_FALSE(shown("setting/common/menu/btUse"));
    EXPECT_TRUE(shown("setting/common/menu/btNotUse"));
    press("setting/common/menu/btNotUse");
    EXPECT_FALSE(manager().isEnableNack());
    EXPECT_TRUE(shown("setting/common/menu/btUse"));
    EXPECT_FALSE(shown("setting/common/menu/btNotUse"));
    EXPECT_FALSE(relaunched().isEnableNack());
    press("setting/common/menu/btUse");
    EXPECT_TRUE(relaunched().isEnableNack());
}

TEST_F(LobbySetting, RewardsAreEditedOnlyAfterSetupAndEachEntryIsSaved) {
    openLobby(Solo111);
    // The row itself is visible all along. What Setup switches is the menu inside the box, the
    // part that takes taps.
    EXPECT_FALSE(shown(reward(1) + "/eb/menu")) << "not editable before Setup";
    press("setting/rewards/menu/btSetup");
    EXPECT_TRUE(shown("setting/rewards/menu/btDone"));
    EXPECT_FALSE(shown("setting/rewards/menu/btSetup"));
    EXPECT_TRUE(shown(reward(1) + "/eb/menu"));

    type(reward(1) + "/eb", "40");
    EXPECT_EQ(game()->getPrize(1), 40);
    EXPECT_EQ(relaunched().getGame(Solo111)->getPrize(1), 40);

    type(reward(1) + "/eb", "  ");
    EXPECT_EQ(game()->getPrize(1), 40) << "a blank entry keeps the reward";
    EXPECT_EQ(text(reward(1) + "/eb"), "40");

    // Text that is not a number counts as 0, unlike a blank. The box then shows the accepted value
    // and not the letters typed.
    type(reward(2) + "/eb", "abc");
    EXPECT_EQ(game()->getPrize(2), 0);
    EXPECT_EQ(text(reward(2) + "/eb"), "0");
    EXPECT_EQ(relaunched().getGame(Solo111)->getPrize(2), 0);

    press("setting/rewards/menu/btDone");
    EXPECT_FALSE(shown(reward(1) + "/eb/menu"));
    EXPECT_TRUE(shown("setting/rewards/menu/btSetup"));
}

// Through the desktop's own entry: the old text is selected, so what is
// typed replaces it, and the entry refuses what the lobby would not keep.
TEST_F(LobbySetting, EntriesReplaceTheOldTextAndTakeNoMoreThanTheLobbyKeeps) {
    qv::DialogPresenter entry;
    // From here on, a tap on a box opens this entry, and answers go through it rather than through
    // EditBox::DeliverResult. TearDown() takes the presenter away again.
    qv::PlatformDialogs::setPresenter(&entry);
    openLobby(Solo111);
    press("setting/rewards/menu/btSetup");
    // Types without clearing the box first, so the old text has to be selected for the new one to
    // replace it.
    auto typeOver = [&](const std::string& boxPath, const std::string& typed) {
        press(boxPath + "/menu/bt");
        ASSERT_TRUE(entry.isModalOpen());
        entry.modalText(typed);
    };
    // The answer reaches the box two queue runs later: the entry's, then
    // the box's own hand-over.
    auto accept = [&] {
        entry.modalKey(qv::KeyCode::Enter);
        drv.step();
        drv.step();
    };
    typeOver(reward(1) + "/eb", "40");
    EXPECT_EQ(entry.model().title(), "Reward for 2nd");
    accept();
    EXPECT_EQ(game()->getPrize(1), 40) << "not 540";

    typeOver(reward(0) + "/eb", "-1000");
    // Looked at before Enter, which shows the limit working while typing: of the five characters
    // in "-1000" four are taken, and the minus sign is one of them.
    EXPECT_EQ(entry.model().buffer().text(), "-100");
    accept();
    EXPECT_EQ(game()->getPrize(0), -100);

    // Three syllables four times over make twelve. The ten that fit are three full groups and the
    // first syllable of the fourth.
    typeOver("slot0/ebName", "김민준김민준김민준김민준");
    EXPECT_EQ(entry.model().buffer().text(), "김민준김민준김민준김") << "ten characters, no more";
    accept();
    EXPECT_EQ(game()->getPlayer(0)->getName(), "김민준김민준김민준김");
}

TEST_F(LobbySetting, ResetAsksFirstThenRefreshesThePanelAndTheSlotsAndIsSaved) {
    openLobby(Solo11);
    game()->setScore(1, 25);
    game()->setPrize(0, 99);
    // Seat 0 is given the character it already has, so no data changes; the call is here for its
    // message, which makes slot 1 show the new score.
    game()->changeCharacter(0, game()->getPlayer(0)->getCharacterType());  // posts the setting message
    ASSERT_EQ(text("slot1/lbScore"), "25");
    press("setting/menu/btReset");
    EXPECT_EQ(text("slot1/lbScore"), "25") << "nothing is wiped before the answer";
    // Answers are numbered by button, 0 for Yes and 1 for No, and take effect in the step that
    // follows.
    AEMessageBox::DeliverResult(1);  // No
    drv.step();
    EXPECT_EQ(game()->getScore(1), 25);
    EXPECT_EQ(game()->getPrize(0), 99);
    press("setting/menu/btReset");
    AEMessageBox::DeliverResult(0);  // Yes
    drv.step();
    // The test posts no message this time, so the reset itself must refresh both the panel and the
    // slots. 10 is the first reward a new game starts with.
    EXPECT_EQ(text(reward(0) + "/eb"), "10");
    EXPECT_EQ(text("slot1/lbScore"), "0");
    GameManager saved = relaunched();
    EXPECT_EQ(saved.getGame(Solo11)->getScore(1), 0);
    EXPECT_EQ(saved.getGame(Solo11)->getPrize(0), 10);
}

TEST_F(LobbySetting, TwoPlayPressesInOneFrameStartOneGame) {
    openLobby(Solo11);
    // Taken before the presses, while the lobby is still the running screen.
    const qv::Vec2 play = centreOf("setting/menu/btPlay");
    // Both presses come before the next frame, when the lobby is still there to receive the
    // second.
    for (int i = 0; i < 2; ++i) {
        drv.touchDown(play);
        drv.touchUp(play);
    }
    // Enough frames for the table to open, and for a second one to be built and counted if the
    // second press had been accepted.
    frames(4);
    EXPECT_EQ(routeCounts().game, 1);
    EXPECT_NE(dynamic_cast<StandInTable*>(SceneUtil::runningScreen()), nullptr);
}

TEST_F(LobbySetting, PlayThenMainInOneFrameLeavesOnce) {
    openLobby(Solo11);
    const qv::Vec2 play = centreOf("setting/menu/btPlay");
    const qv::Vec2 main = centreOf("setting/menu/btMain");
    drv.touchDown(play);
    drv.touchUp(play);
    drv.touchDown(main);
    drv.touchUp(main);
    frames(4);
    // The sum shows that the lobby left just once; the next line shows that the first press won.
    EXPECT_EQ(routeCounts().game + routeCounts().main, 1);
    EXPECT_EQ(routeCounts().game, 1);
}

TEST_F(LobbySetting, MainGoesBackToTheMainScreen) {
    openLobby(Team);
    press("setting/menu/btMain");
    drv.step();
    EXPECT_EQ(routeCounts().main, 1);
    EXPECT_NE(dynamic_cast<StandInMain*>(SceneUtil::runningScreen()), nullptr);
}

}  // namespace
