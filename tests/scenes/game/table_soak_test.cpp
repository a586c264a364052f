// Many games in a row in one process, each started by "play again" on the
// result dialog: no crash, every game by the rules, memory flat.
// QV_SOAK_GAMES sets the number of games (default 5, for CI).

#include <fstream>
#include <string>

#include "TableFixture.h"
#include "tests/support/SoakCount.h"
#include "scenes/game/LocalResultDialog.h"

namespace {

// Resident memory of this process in kB (Linux), 0 when unknown.
long residentKb() {
    std::ifstream in("/proc/self/status");
    std::string key;
    long value = 0;
    while (in >> key) {
        if (key == "VmRSS:") {
            in >> value;
            return value;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace

TEST_F(TableTest, SoakGamesInARowByPlayAgain) {
    const int games = qvtest::soakCount("QV_SOAK_GAMES", 5);
    setUpGame(Solo1111, "xnex", 2024);
    startTable();
    const int settle = games >= 40 ? 20 : games / 2;
    long rssAtSettle = 0;
    int lastSerial = -1;
    for (int g = 0; g < games; ++g) {
        RulesReferee referee;
        ASSERT_TRUE(runUntil([] { return table() && table()->resultDialog(); }, 40 * 60)) << "game " << g;
        ASSERT_GT(referee.moves(), 0);
        expectDialogMatchesSave();
        takeSounds();  // the recording player's notes are the test's, not the game's
        if (g == settle) rssAtSettle = residentKb();
        lastSerial = table()->serial();
        ASSERT_TRUE(tap("resultDialog/dialog/menu/btRetry"));
        ASSERT_TRUE(runUntil([&] { return table() && table()->serial() != lastSerial; }, 2.0)) << "game " << g;
    }
    const long rssAtEnd = residentKb();
    RecordProperty("rss_kb_settled", static_cast<int>(rssAtSettle));
    RecordProperty("rss_kb_end", static_cast<int>(rssAtEnd));
    std::printf("soak: %d games, resident %ld kB after game %d, %ld kB at the end\n", games, rssAtSettle, settle,
                rssAtEnd);
    if (games >= 40 && rssAtSettle > 0) {
        EXPECT_LT(rssAtEnd, rssAtSettle * 105 / 100);
    }
}
