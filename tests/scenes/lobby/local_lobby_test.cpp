// The lobby screen and its seat slots and dialogs, driven by taps, typed
// names and keys on a headless engine. Saved state is always checked
// through a new game manager reading "game.cfg", as the next launch would.
#include "Game/GOPlayer.h"
#include "LobbyFixture.h"
#include "scenes/lobby/ChoiceDlg.h"
#include "scenes/lobby/LocalPlayerSlot.h"
#include "uikit/NodeCreator.h"

namespace {

class LocalLobby : public LobbyFixture {};

std::string slot(int seat) { return "slot" + std::to_string(seat); }
// For example, kindButton(2, 1) is "slot2/menu/btType1", a path below the lobby.
std::string kindButton(int seat, int k) { return slot(seat) + "/menu/btType" + std::to_string(k); }

TEST_F(LocalLobby, ShowsOneSlotPerSeatWithTheKindButtonOfItsColourOrTeam) {
    struct Case {
        int type, seats;
        bool team;
        int buttons[4];
    };
    // `buttons` holds, for each seat, the index of the one kind button that shows, with -1 for
    // seats the game does not have. In a team game seats 0 and 1 share button 0, and seats 2 and 3
    // share button 2.
    const Case cases[] = {{Solo11, 2, false, {0, 1, -1, -1}},
                          {Solo111, 3, false, {0, 1, 2, -1}},
                          {Solo1111, 4, false, {0, 1, 2, 3}},
                          {Team, 4, true, {0, 0, 2, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        openLobby(c.type);
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_EQ(shown(slot(seat)), seat < c.seats) << seat;
            // Must come before the button checks: for an absent seat the index is -1, no such
            // button exists, and item() would return null.
            if (seat >= c.seats) continue;
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(shown(kindButton(seat, k)), k == c.buttons[seat]) << seat << k;
            // Seat 0 is the person at the device, so its button shows but cannot be pressed.
            EXPECT_EQ(item(kindButton(seat, c.buttons[seat]))->isEnabled(), seat != 0);
            EXPECT_EQ(shown(slot(seat) + "/team"), c.team);
            EXPECT_EQ(text(slot(seat) + "/ebName"), game()->getPlayer(seat)->getName());
        }
        // Asks for the ancestors too, because the picture's own flag says nothing about whether
        // the team group around it is hidden.
        EXPECT_EQ(onScreen("setting/players/team/spVs"), c.team);
    }
}

TEST_F(LocalLobby, KindButtonCyclesThroughTheLevelsAndEachStepIsSaved) {
    openLobby(Solo111);
    GOPlayer* seat = game()->getPlayer(2);
    ASSERT_EQ(seat->getPlayerType(), 2);
    ASSERT_EQ(seat->getAILevel(), 0);
    // Kind, then level, after each press, starting from {2, 0}. The step to a person (kind 1)
    // leaves the level at 2, so the step back to the computer has to set it to 0 again or the
    // cycle would resume at the top level.
    const std::pair<int, int> expected[] = {{2, 1}, {2, 2}, {1, 2}, {2, 0}};
    for (auto [type, level] : expected) {
        press(kindButton(2, 2));
        EXPECT_EQ(seat->getPlayerType(), type);
        EXPECT_EQ(seat->getAILevel(), level);
        EXPECT_EQ(text(slot(2) + "/lbType"), getSlotName(type, level));
        // Read anew after every press, which shows that each step is written and not just the last
        // one.
        const GameManager again = relaunched();
        GOPlayer* saved = again.getGame(Solo111)->getPlayer(2);
        EXPECT_EQ(saved->getPlayerType(), type);
        EXPECT_EQ(saved->getAILevel(), level);
    }
}

TEST_F(LocalLobby, SeatZeroStaysHuman) {
    openLobby(Solo11);
    // The press lands on a disabled button.
    press(kindButton(0, 0));
    EXPECT_EQ(game()->getPlayer(0)->getPlayerType(), 1);
}

TEST_F(LocalLobby, TypedNamesAreSavedAndABlankOneKeepsTheOld) {
    openLobby(Solo1111);
    type(slot(0) + "/ebName", "김하늘");
    EXPECT_EQ(game()->getPlayer(0)->getName(), "김하늘");
    EXPECT_EQ(relaunched().getGame(Solo1111)->getPlayer(0)->getName(), "김하늘");

    type(slot(0) + "/ebName", "   ");
    EXPECT_EQ(game()->getPlayer(0)->getName(), "김하늘");
    EXPECT_EQ(text(slot(0) + "/ebName"), "김하늘") << "the box shows the kept name, not the blank";

    // Twelve syllables: the box and the saved file must both hold the ten that were kept, not what
    // was typed.
    type(slot(3) + "/ebName", "가나다라마바사아자차카타");
    EXPECT_EQ(text(slot(3) + "/ebName"), "가나다라마바사아자차");
    EXPECT_EQ(relaunched().getGame(Solo1111)->getPlayer(3)->getName(), "가나다라마바사아자차");
}

TEST_F(LocalLobby, CharacterDialogMarksTheCurrentChoiceAndSwapsWithTheSeatHoldingTheNewOne) {
    openLobby(Solo11);
    // Seat 0 is given character 4, the one that seat 1 picks below, so that the choice is already
    // taken.
    game()->getPlayer(0)->setCharacterType(4);
    game()->getPlayer(1)->setCharacterType(1);
    press(slot(1) + "/menu/btCharacter");
    ChoiceDlg* dlg = ChoiceDlg::openOne();
    ASSERT_NE(dlg, nullptr);
    for (int i = 0; i < 6; ++i) {
        const std::string bt = "menu/bt" + std::to_string(i);
        auto* button = dynamic_cast<qv::MenuItem*>(NodeUtil::FindChild(dlg, bt));
        ASSERT_NE(button, nullptr) << i;
        // Only the seat's own character is greyed and disabled. Number 4 stays open although seat
        // 0 holds it, since picking it swaps the two.
        EXPECT_EQ(button->isEnabled(), i != 1) << i;
        EXPECT_EQ(NodeUtil::FindChild(dlg, bt + "/sp")->getColor(),
                  i == 1 ? qv::Color3B::gray() : qv::Color3B::white())
            << i;
    }
    press("choiceDlg/menu/bt4");
    EXPECT_EQ(ChoiceDlg::openOne(), nullptr);
    EXPECT_EQ(game()->getPlayer(1)->getCharacterType(), 4);
    EXPECT_EQ(game()->getPlayer(0)->getCharacterType(), 1);
    // A swap changes two players, so both are looked up in the saved game; with only one written,
    // the next launch would show the same character twice.
    GameManager saved = relaunched();
    EXPECT_EQ(saved.getGame(Solo11)->getPlayer(1)->getCharacterType(), 4);
    EXPECT_EQ(saved.getGame(Solo11)->getPlayer(0)->getCharacterType(), 1);
}

TEST_F(LocalLobby, PieceDialogChoosesAStyleAndCloseOrAShadeTapChangesNothing) {
    openLobby(Solo1111);
    game()->getPlayer(2)->setMalType(3);
    press(slot(2) + "/menu/btMal");
    ChoiceDlg* dlg = ChoiceDlg::openOne();
    ASSERT_NE(dlg, nullptr);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(
            dynamic_cast<qv::MenuItem*>(NodeUtil::FindChild(dlg, "menu/bt" + std::to_string(i)))->isEnabled(),
            i != 3);
    // Closing by the button leaves the style alone; it is checked together with the shade tap
    // below.
    press("choiceDlg/menu/btClose");
    EXPECT_EQ(ChoiceDlg::openOne(), nullptr);

    press(slot(2) + "/menu/btMal");
    ASSERT_NE(ChoiceDlg::openOne(), nullptr);
    press(slot(2) + "/menu/btType2");  // behind the shade: closes the dialog, changes no kind
    EXPECT_EQ(ChoiceDlg::openOne(), nullptr);
    // A tap that reached the kind button would have moved the level on from 0.
    EXPECT_EQ(game()->getPlayer(2)->getAILevel(), 0);
    EXPECT_EQ(game()->getPlayer(2)->getMalType(), 3);

    press(slot(2) + "/menu/btMal");
    press("choiceDlg/menu/bt0");
    EXPECT_EQ(game()->getPlayer(2)->getMalType(), 0);
    EXPECT_EQ(relaunched().getGame(Solo1111)->getPlayer(2)->getMalType(), 0);
}

TEST_F(LocalLobby, ADoubleTapOnTheCharacterButtonLeavesTheDialogOpen) {
    openLobby(Solo11);
    // Measured once, before the dialog opens, so both taps go to the same point.
    const qv::Vec2 button = centreOf(slot(1) + "/menu/btCharacter");
    // No step runs between the two taps. The second one arrives with the dialog just opened over
    // the button and must not count as a tap on its shade.
    for (int i = 0; i < 2; ++i) {
        drv.touchDown(button);
        drv.touchUp(button);
    }
    drv.step();
    EXPECT_NE(ChoiceDlg::openOne(), nullptr);
    press(slot(1) + "/menu/btCharacter");  // now behind the shade: a tap on it closes
    EXPECT_EQ(ChoiceDlg::openOne(), nullptr);
}

TEST_F(LocalLobby, BackKeyClosesAnOpenDialogFirstThenReturnsToTheMainScreen) {
    openLobby(Solo11);
    press(slot(1) + "/menu/btCharacter");
    ASSERT_NE(ChoiceDlg::openOne(), nullptr);
    drv.key(qv::KeyCode::Back);
    EXPECT_EQ(ChoiceDlg::openOne(), nullptr);
    // The dialog has to use up the key. If the lobby acted on the same press, the main screen
    // would already be on its way.
    EXPECT_EQ(routeCounts().main, 0);
    EXPECT_EQ(SceneUtil::runningScreen(), lobby);

    drv.key(qv::KeyCode::Back);
    drv.step();
    EXPECT_EQ(routeCounts().main, 1);
    EXPECT_NE(dynamic_cast<StandInMain*>(SceneUtil::runningScreen()), nullptr);
}

TEST_F(LocalLobby, BackKeyReleaseWithoutItsPressIsIgnored) {
    openLobby(Solo11);
    drv.keyUp(qv::KeyCode::Back);  // pressed on the screen before the lobby
    // Two frames give a wrongly started change of screen time to show.
    drv.step();
    drv.step();
    EXPECT_EQ(routeCounts().main, 0);
    EXPECT_EQ(SceneUtil::runningScreen(), lobby);
}

TEST_F(LocalLobby, LayoutElementBuildsALobbyNotFoundAsTheRunningScreen) {
    // The game type is set first, as openLobby() does, because the lobby is built for the
    // manager's current game.
    manager().setGameType(Solo11);
    qv::Node* built = NodeFromName("LocalLobbyScene");
    auto* scene = dynamic_cast<qv::Scene*>(built);
    ASSERT_NE(scene, nullptr);
    // Built by name, the lobby comes wrapped in a plain scene and is found by its tag.
    // runningScreen() does not report a wrapped lobby, so it gives null below even though that
    // scene is running.
    EXPECT_NE(dynamic_cast<LocalLobbyScene*>(scene->getChildByTag(SceneUtil::kLayoutScreenTag)), nullptr);
    drv.runScene(scene);
    EXPECT_EQ(SceneUtil::runningScreen(), nullptr);
}

}  // namespace
