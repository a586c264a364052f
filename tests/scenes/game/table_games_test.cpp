// Whole games on the table, from the order phase to the result dialog,
// every move checked by the referee and the dialog against "game.cfg".

#include <cstdlib>

#include "TableFixture.h"
#include "scenes/game/LocalResultDialog.h"

namespace {

// Game time a whole game may take at most (a long one lasts ~15 minutes).
constexpr double kGameLimitSeconds = 40 * 60;

}  // namespace

class TableGames : public TableTest {
protected:
    // Runs the table until the result dialog is up; false when it never is.
    bool playToTheEnd() {
        return runUntil([] { return table() && table()->resultDialog(); }, kGameLimitSeconds);
    }
    // The finishing order is the engine's: in solo games every seat placed
    // before the last has all four pieces home; in a team game one seat of
    // the winning team has.
    void expectRanksFollowTheBoard() {
        Game* g = game();
        if (g->isTeam()) {
            const int a = g->getRank(0), b = g->getRank(1);
            EXPECT_EQ(a / 2, b / 2);
            EXPECT_TRUE(g->getPlayer(a)->isFinished() || g->getPlayer(b)->isFinished());
            return;
        }
        for (int place = 0; place + 1 < g->getPlayerCount(); ++place)
            EXPECT_TRUE(g->getPlayer(g->getRank(place))->isFinished()) << "place " << place;
    }
    std::vector<std::string> playComputerGame(int type, const std::string& seats, unsigned seed) {
        setUpGame(type, seats, seed);
        startTable();
        RulesReferee referee;
        referee.setFrameCounter(&m_frames);
        EXPECT_TRUE(playToTheEnd());
        EXPECT_GT(referee.moves(), 20);
        expectRanksFollowTheBoard();
        expectDialogMatchesSave();
        return referee.record();
    }
};

struct Seats {
    int type;
    const char* seats;
};

class TableComputerGames : public TableGames, public ::testing::WithParamInterface<Seats> {};

TEST_P(TableComputerGames, PlayToTheResultDialogByTheRules) {
    playComputerGame(GetParam().type, GetParam().seats, 7);
}

INSTANTIATE_TEST_SUITE_P(Games, TableComputerGames,
                         ::testing::Values(Seats{Solo1111, "xnex"}, Seats{Team, "xnex"}, Seats{Solo11, "ne"}));

// The same seed gives the same game, move for move and frame for frame,
// however long each search takes on the machine (here: as fast as it goes,
// then every search slowed by a few wall milliseconds while virtual time
// races on).
TEST_F(TableGames, ASeededGameOnVirtualTimePlaysTheSameOnEveryRun) {
    const std::vector<std::string> first = playComputerGame(Solo1111, "xxxx", 11);
    AIWorker::SetExtraThinkMs(3);
    const std::vector<std::string> second = playComputerGame(Solo1111, "xxxx", 11);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}
