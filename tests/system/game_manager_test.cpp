/*
 * Checks what the GameManager keeps from one launch to the next, which is four game records and
 * the nack option in game.cfg, and what it loads from the resource folder, which is board
 * positions and capture tables. A game goes through setGameType, startGame, readyForPlay,
 * addFinishedPlayer for the seats and finishGame. startGame already writes game.cfg, and after
 * finishGame the file holds the new scores. The manager and the GameAI tables are shared by the
 * process, so tests call launch() or a loader before they look at values.
 */
#include "Game/GameAI.h"
#include "ServiceFixture.h"
#include "ael/AEXml.h"
#include "system/base/BaseSystem.h"
#include "system/GameManager.h"
#include "tests/support/LogCapture.h"

namespace {

GameManager& manager() { return AEL::BaseSystem<GameManager>::inst(); }

class GameManagerTest : public ServiceFixture {
protected:
    // Stands for a start of the app. A second call within a test makes the same manager read
    // game.cfg again, so a value that was only in memory is gone afterwards.
    void launch() {
        LogCapture quiet;
        manager().initialize();
    }
};

// 31 fields, for positions 0 to 30, each with a comma behind it. The loader logs a table in this
// same form, so the string serves both as input and as expected output.
std::string ones() {
    std::string s;
    for (int i = 0; i < 31; ++i) s += "1,";
    return s;
}

}  // namespace

TEST_F(GameManagerTest, FirstLaunchGivesATwoSeatGameAndNackOn) {
    launch();
    Game* g = manager().getCurGame();
    ASSERT_EQ(g, manager().getGame(0));
    EXPECT_EQ(g->getPlayerCount(), 2);
    EXPECT_EQ(g->getPlayer(0)->getPlayerType(), 1);
    EXPECT_EQ(g->getPlayer(1)->getPlayerType(), 2);
    EXPECT_EQ(g->getPlayer(1)->getAILevel(), 0);
    EXPECT_TRUE(manager().isEnableNack());
    for (int t = 0; t < 4; ++t) EXPECT_EQ(manager().getGame(t)->getGameType(), t);
    EXPECT_EQ(readSaved("game.cfg"), "");  // nothing is saved before a game starts
}

TEST_F(GameManagerTest, FinishedGameIsSavedWithItsScores) {
    launch();
    manager().setGameType(2);
    Game* g = manager().getCurGame();
    g->getPlayer(1)->setName("둘째");
    manager().startGame();
    g->readyForPlay();
    // The order of finishing decides the scores: seat 3 comes first and gets 10, seat 1 second and
    // gets 5, and seat 2 last and loses 10.
    for (int s : {3, 1, 0, 2}) g->addFinishedPlayer(s);
    manager().finishGame();

    AEL::AEXmlPtr root = AEL::AEXml::loadXmlFromString(readSaved("game.cfg"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "GameConfig");
    EXPECT_EQ(root->getAttrValue("enableNack"), "true");
    ASSERT_EQ(root->childCount(), 4u);
    // The children of the root stand in the order of the game types, so index 2 is the type chosen
    // above, and the children of a game are its seats in order.
    const AEL::AEXml& third = *root->getChildren()[2];
    EXPECT_EQ(third.getAttrValue("scores_3"), "10");
    EXPECT_EQ(third.getAttrValue("scores_1"), "5");
    EXPECT_EQ(third.getAttrValue("scores_2"), "-10");
    EXPECT_EQ(third.getChildren()[1]->getAttrValue("name"), "둘째");
    // Type 0 was not played, yet its record is written too, with its score still 0.
    EXPECT_EQ(root->getChildren()[0]->getAttrValue("scores_0"), "0");

    // The next launch restores it; the other types keep their own records.
    launch();
    EXPECT_EQ(manager().getGame(2)->getScore(3), 10);
    EXPECT_EQ(manager().getGame(2)->getPlayer(1)->getName(), "둘째");
    EXPECT_EQ(manager().getGame(3)->getScore(3), 0);
    manager().setGameType(3);
    EXPECT_EQ(manager().getCurGame(), manager().getGame(3));
    EXPECT_TRUE(manager().getCurGame()->isTeam());
}

// Every game type keeps its own seats, scores and prizes from one launch to
// the next: four games, each set up and finished differently through the
// manager, come back record for record, none lost and none swapped.
TEST_F(GameManagerTest, EveryGameTypesRecordComesBackAtTheNextLaunch) {
    launch();
    const char* names[4][4] = {{"Ann", "Bo", "", ""},
                               {"Cy", "둘째", "Di", ""},
                               {"Ed", "Fa", "셋째 말", "Gu"},
                               {"Hal", "Ida", "Jo", "윷 팀"}};
    std::string saved[4];
    for (int type = 0; type < 4; ++type) {
        manager().setGameType(type);
        Game* g = manager().getCurGame();
        ASSERT_EQ(g->getGameType(), type);
        for (int s = 0; s < g->getPlayerCount(); ++s) {
            GOPlayer* p = g->getPlayer(s);
            p->setName(names[type][s]);
            if (s > 0) {
                p->setPlayerType(s == 1 && type == 3 ? 1 : 2);  // a second human in the team game
                p->setAILevel((s + type) % 3);
            }
        }
        g->changeCharacter(0, 5 - type);  // swaps with the seat that had it
        g->changeMal(g->getPlayerCount() - 1, 4);
        // The prizes differ by type as well: 10 and 3 for the two seats of type 0, but 40, 33, 26
        // and 19 for the four of type 3.
        for (int r = 0; r < g->getPlayerCount(); ++r) g->setPrize(r, 10 * (type + 1) - 7 * r);
        manager().setEnableNack(type % 2 == 0);
        manager().startGame();
        g->readyForPlay();
        // Adding the type shifts the order of finishing while still naming each seat once. With
        // type 3 and four seats it is 2, 1, 0, 3; with type 0 and two seats it is 1, 0.
        for (int s = g->getPlayerCount() - 1; s >= 0; --s) g->addFinishedPlayer((s + type) % g->getPlayerCount());
        g->addLeftFinishedPlayers();
        manager().finishGame();
        // Taken after finishGame, so that the text includes the final scores. The same call after
        // the next launch must give the same text, which compares whole records without listing
        // their fields.
        saved[type] = AEL::toString(g->writeToXml());
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) ASSERT_NE(saved[a], saved[b]);  // a swap would show

    launch();
    EXPECT_FALSE(manager().isEnableNack());  // the team game, saved last, had it off
    for (int type = 0; type < 4; ++type) {
        Game* g = manager().getGame(type);
        EXPECT_EQ(g->getGameType(), type);
        EXPECT_EQ(AEL::toString(g->writeToXml()), saved[type]) << "game type " << type;
    }
    manager().setGameType(3);
    Game* team = manager().getCurGame();
    EXPECT_EQ(team->getPlayer(3)->getName(), "윷 팀");
    EXPECT_EQ(team->getPlayer(1)->getPlayerType(), 1);
    EXPECT_NE(team->getScore(0), 0);
}

// Of the texts tried, only "False" and "false" turn the option off. Another word, an empty value
// and a missing attribute leave it on, so a file without the flag behaves like a first launch.
TEST_F(GameManagerTest, EnableNackReadsFlagTextsAndDefaultsToOn) {
    const std::pair<const char*, bool> cases[] = {
        {"enableNack=\"False\"", false}, {"enableNack=\"false\"", false}, {"enableNack=\"no\"", true},
        {"enableNack=\"True\"", true},   {"enableNack=\"\"", true},       {"", true}};
    for (auto [attr, on] : cases) {
        writeSaved("game.cfg", std::string("<GameConfig ") + attr + "/>");
        launch();
        EXPECT_EQ(manager().isEnableNack(), on) << attr;
    }
}

TEST_F(GameManagerTest, StartGameHandsTheNackOptionToTheGame) {
    launch();
    manager().setEnableNack(false);
    manager().startGame();
    EXPECT_FALSE(manager().getCurGame()->isEnableNack());
    // The option is in the file as soon as the game starts, before anybody has finished.
    EXPECT_NE(readSaved("game.cfg").find("<GameConfig enableNack=\"false\">"), std::string::npos);
}

TEST_F(GameManagerTest, BoardPositionsAreDoubledAndTurnedUpright) {
    // Positions come from x * 2 - 320 and 524 - y * 2, so 160, 262 lands on 0, 0 and the file's 0,
    // 0 on -320, 524. The third entry has another element name and no y: it still counts as
    // position 2, and the missing y is read as 0.
    std::string xml = "<malpos><p x=\"160\" y=\"262\"/><p x=\"0\" y=\"0\"/><q x=\"10\"/>";
    // This makes 40 entries in all, more than the last position asked for below, and the surplus
    // must do no harm. Entry i stands at index i, so position 30 has x 30 and y 1.
    for (int i = 3; i < 40; ++i) xml += "<p x=\"" + std::to_string(i) + "\" y=\"1\"/>";
    writeRes("game/malpos.xml", xml + "</malpos>");
    launch();
    struct Case {
        int pos;
        float x, y;
    } cases[] = {{0, 0, 0}, {1, -320, 524}, {2, -300, 524}, {30, 2 * 30 - 320, 522}};
    for (const Case& c : cases) {
        EXPECT_EQ(manager().getMalPos(c.pos).x, c.x) << c.pos;
        EXPECT_EQ(manager().getMalPos(c.pos).y, c.y) << c.pos;
    }
}

TEST_F(GameManagerTest, RecordedCaptureTablesComeFromTheDataFile) {
    // The empty field in the second row reads as 0 and keeps its place, so the 3 stays at index 2.
    // The rest of that short row and the two absent rows are filled with zeros.
    writeRes("game/deadpos.csv", ones() + "\n2,,3\n");
    LogCapture log;
    manager().loadDeadPos();
    EXPECT_EQ(GameAI::DeadPos_Solo11[30], 1);
    EXPECT_EQ(GameAI::DeadPos_Solo111[0], 2);
    EXPECT_EQ(GameAI::DeadPos_Solo111[1], 0);
    EXPECT_EQ(GameAI::DeadPos_Solo111[2], 3);
    // The tables are static and keep the values of an earlier load, so an absent row has to clear
    // its table and not merely be skipped.
    for (int p = 0; p < 31; ++p) EXPECT_EQ(GameAI::DeadPos_Solo1111[p] + GameAI::DeadPos_Team[p], 0);
    // One line is logged for each of the four tables, in the order of the rows.
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0], ones());
    std::string second = "2,0,3,";
    for (int i = 3; i < 31; ++i) second += "0,";
    EXPECT_EQ(log.lines[1], second);
}

TEST_F(GameManagerTest, DamagedSaveFileStartsWithDefaultsAndTheNextSaveIsGood) {
    launch();
    manager().getGame(0)->setScore(1, 42);
    manager().startGame();
    const std::string good = readSaved("game.cfg");
    ASSERT_NE(good.find("scores_1=\"42\""), std::string::npos);
    // Neither the 42 of the good file nor the 7 under the wrong root may come through. A file cut
    // in half counts as unusable as a whole, and its readable first part is not used.
    for (const auto& [what, bytes] :
         damaged(good, "<config enableNack=\"false\"><Game scores_1=\"7\"/></config>")) {
        writeSaved("game.cfg", bytes);
        launch();
        EXPECT_TRUE(manager().isEnableNack()) << what;
        EXPECT_EQ(manager().getGame(0)->getScore(1), 0) << what;
        EXPECT_EQ(manager().getGame(0)->getPlayer(0)->getPlayerType(), 1) << what;
        manager().startGame();
        AEL::AEXmlPtr root = AEL::AEXml::loadXmlFromString(readSaved("game.cfg"));
        ASSERT_TRUE(root) << what;
        EXPECT_EQ(root->name, "GameConfig") << what;
        EXPECT_EQ(root->childCount(), 4u) << what;
    }
}

// This file is well-formed and only its numbers are wrong, so the record is kept and corrected
// value by value, unlike the damaged files above that are dropped whole. Rank 9 becomes -1, for
// example, prize 5000 becomes 100 and player type 7 becomes 2.
TEST_F(GameManagerTest, OutOfRangeValuesOfADamagedRecordFallBackToSafeOnes) {
    writeSaved("game.cfg",
               "<GameConfig><Game ranks_0=\"9\" scores_0=\"2147483647\" prizes_0=\"5000\">"
               "<GOPlayer playerType=\"1\"/><GOPlayer playerType=\"7\" aiLevel=\"-3\" characterType=\"99\" "
               "malType=\"-1\"/></Game></GameConfig>");
    launch();
    Game* g = manager().getGame(0);
    EXPECT_EQ(g->getRank(0), -1);
    EXPECT_EQ(g->getPrize(0), 100);
    EXPECT_EQ(g->getScore(0), 1000000000);  // far from overflowing when prizes are added
    const GOPlayer& p = *g->getPlayer(1);
    EXPECT_EQ(p.getPlayerType(), 2);
    EXPECT_EQ(p.getAILevel(), 0);
    EXPECT_EQ(p.getCharacterType(), 1);
    EXPECT_EQ(p.getMalType(), 1);
}

TEST(ShippedBoard, PositionsFormASquareWithItsCentreAtTheOrigin) {
    GameManager& m = manager();
    m.loadMalPos();  // the app's own Resources/
    auto at = [&](int p) { return std::make_pair(m.getMalPos(p).x, m.getMalPos(p).y); };
    // Comparing floats for equality works here because these whole numbers are exact in a float.
    // Positions 5, 10, 15 and 20 are the corners, running counterclockwise from the upper right
    // when y points up, and 23 is the centre.
    EXPECT_EQ(at(23), std::make_pair(0.f, 0.f));
    EXPECT_EQ(at(20), std::make_pair(270.f, -270.f));
    EXPECT_EQ(at(5), std::make_pair(270.f, 270.f));
    EXPECT_EQ(at(10), std::make_pair(-270.f, 270.f));
    EXPECT_EQ(at(15), std::make_pair(-270.f, -270.f));
    // Every station of the ring and the diagonals has its own point.
    for (int a = 1; a < 30; ++a)
        for (int b = a + 1; b < 30; ++b) EXPECT_NE(at(a), at(b)) << a << " " << b;
}

TEST(ShippedDeadPos, FourTablesOfCapturesOnTheBoardOnly) {
    LogCapture quiet;
    manager().loadDeadPos();  // the app's own Resources/
    for (int type = 0; type < 4; ++type) {
        const int32_t* t = GameAI::RecordedDeadPos(type);
        EXPECT_EQ(t[0] + t[30], 0) << type;  // nobody is caught at the start or at home
        // Position 23 is the centre of the board, and each table has captures recorded there.
        EXPECT_GT(t[23], 0) << type;
    }
}
