/*
 * Checks a single seat on its own, without a Game: where its four pieces stand, its pending throws
 * and the messages it posts. A piece's place is a route code, with 0 for waiting and 83 for home.
 * Several codes can mean the same station, so equal codes and equal stations have to be told
 * apart. Moves and changes to the throws post the message for the seat's index unless test play is
 * on.
 */
#include "Game/GOPlayer.h"

#include <gtest/gtest.h>

#include <array>

#include "BusRecorder.h"
#include "Game/Game.h"

namespace {

GOPlayer withRoutes(std::array<int, 4> routes) {
    GOPlayer p;
    for (int m = 0; m < 4; ++m) p.setMalRoute(m, routes[m]);
    return p;
}

std::array<int, 4> routes(const GOPlayer& p) {
    return {p.getMalRoute(0), p.getMalRoute(1), p.getMalRoute(2), p.getMalRoute(3)};
}

struct StackMove {
    std::array<int, 4> before;
    int from, to;
    std::array<int, 4> after;
    const char* what;
};

// A move takes the pieces with exactly the from code, and on arrival own pieces on the target's
// station take the new code. So 36 to 83 leaves the piece on 20 behind, while 19 to 20 rewrites
// the one on 36 to 20. Code 0 is the exception: only one waiting piece enters.
const StackMove kStackMoves[] = {
    {{0, 0, 0, 0}, 0, 2, {2, 0, 0, 0}, "one waiting piece enters"},
    {{2, 0, 0, 0}, 0, 2, {2, 2, 0, 0}, "entering piece joins the one on its station"},
    {{25, 25, 0, 7}, 25, 27, {27, 27, 0, 7}, "a stack moves together"},
    {{20, 0, 36, 0}, 36, 83, {20, 0, 83, 0}, "another code on the same station stays"},
    {{19, 0, 36, 0}, 19, 20, {20, 0, 20, 0}, "arriving merges a piece under another code"},
    {{1, 82, 0, 0}, 1, 82, {82, 82, 0, 0}, "BackDo onto corner 20 merges"},
    {{83, 83, 83, 20}, 20, 83, {83, 83, 83, 83}, "home"},
    {{3, 3, 0, 0}, 3, 0, {0, 0, 0, 0}, "a captured stack goes back to the start whole"},
    {{25, 0, 0, 50}, 25, 26, {26, 0, 0, 50}, "pieces elsewhere do not move"},
};

TEST(GOPlayerMoveMal, MovesStacksAndMergesOnArrival) {
    for (const StackMove& c : kStackMoves) {
        GOPlayer p = withRoutes(c.before);
        p.moveMal(c.from, c.to);
        EXPECT_EQ(routes(p), c.after) << c.what;
    }
}

TEST(GOPlayerCounts, CountPiecesAndStackPlaces) {
    GOPlayer p = withRoutes({3, 3, 0, 3});
    // The index counts earlier pieces on the same route: piece 3 has pieces 0 and 1 before it, so
    // it gets 2.
    EXPECT_EQ(p.getSameRouteIndex(3), 2);
    EXPECT_EQ(p.getSameRouteIndex(1), 1);
    EXPECT_EQ(p.getSameRouteIndex(0), 0);
    EXPECT_EQ(p.getSameRouteIndex(2), 0);
    EXPECT_EQ(p.getMalCountAtSame(3), 3);
    EXPECT_EQ(p.getMalsAtStart(), 1);
    EXPECT_EQ(p.getMalsInBoard(), 3);
    EXPECT_EQ(p.getMalsAtEnd(), 0);
    EXPECT_FALSE(p.isFinished());
    GOPlayer done = withRoutes({83, 83, 83, 83});
    EXPECT_TRUE(done.isFinished());
    EXPECT_EQ(done.getMalsInBoard(), 0);
}

TEST(GOPlayerYutCount, SaturatesAtEightAndZero) {
    GOPlayer p;
    // The ninth call has no effect, and taking from an empty count stays at 0. decYutCount returns
    // the count that is left.
    for (int i = 0; i < 9; ++i) p.incYutCount(YutType::Yut);
    EXPECT_EQ(p.getYutCount(YutType::Yut), 8);
    EXPECT_EQ(p.decYutCount(YutType::Do), 0);
    EXPECT_EQ(p.decYutCount(YutType::Yut), 7);
    EXPECT_EQ(p.getTotalYutCount(), 7);
    p.clearYutCount();
    EXPECT_EQ(p.getTotalYutCount(), 0);
}

TEST(GOPlayerYutCount, HighestTypeIgnoresNack) {
    GOPlayer p;
    EXPECT_EQ(p.getHighestYutType(), 0);
    p.incYutCount(YutType::Nack);
    EXPECT_EQ(p.getHighestYutType(), 0);
    p.incYutCount(YutType::BackDo);
    EXPECT_EQ(p.getHighestYutType(), YutType::BackDo);
    p.incYutCount(YutType::Gul);
    // Added after Gul but lower, so the result does not depend on the order of the throws.
    p.incYutCount(YutType::Gae);
    EXPECT_EQ(p.getHighestYutType(), YutType::Gul);
}

TEST(GOPlayerYutCount, UselessBackdoNeedsNoPieceOnTheBoard) {
    GOPlayer nothing = withRoutes({0, 83, 0, 0});
    // No pending throw also counts as only BackDo left, so the answer then depends on the board
    // alone. Pieces at 0 or 83 are not on it.
    EXPECT_TRUE(nothing.isOnlyBackdoLeft());
    EXPECT_TRUE(nothing.isUselessBackdo()) << "nothing pending and nothing on the board";

    GOPlayer p = withRoutes({0, 83, 0, 0});
    p.incYutCount(YutType::BackDo);
    EXPECT_TRUE(p.isUselessBackdo());
    p.setMalRoute(2, 4);
    EXPECT_FALSE(p.isUselessBackdo()) << "one piece on the board can go back";
    p.setMalRoute(2, 0);
    p.incYutCount(YutType::Do);
    EXPECT_FALSE(p.isOnlyBackdoLeft());
    EXPECT_FALSE(p.isUselessBackdo());

    GOPlayer onBoard = withRoutes({5, 0, 0, 0});
    EXPECT_FALSE(onBoard.isUselessBackdo()) << "nothing pending, one piece on the board";
}

TEST(GOPlayerReset, RestoresDefaultsButKeepsTestPlay) {
    GOPlayer p = withRoutes({1, 2, 3, 4});
    p.setTestPlay(true);
    p.setName("Kim");
    p.setPlayerType(1);
    p.setAILevel(2);
    p.setCharacterType(3);
    p.incYutCount(YutType::Mo);
    // Test play has to survive, or a seat in a simulated game would start posting after a reset.
    p.reset();
    EXPECT_TRUE(p.isTestPlay());
    EXPECT_EQ(p.getName(), "Player");
    EXPECT_EQ(p.getPlayerType(), 2);
    EXPECT_EQ(p.getAILevel(), 0);
    EXPECT_EQ(p.getCharacterType(), 0);
    EXPECT_EQ(routes(p), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(p.getTotalYutCount(), 0);
}

TEST(GOPlayerMessages, EveryChangePostsTheSeatsOwnMessage) {
    BusRecorder bus;
    GOPlayer p;
    p.setPlayerIndex(2);
    p.incYutCount(YutType::Do);
    p.decYutCount(YutType::Do);
    p.clearYutCount();
    p.moveMal(0, 1);
    p.clearMalRoute();  // posts nothing
    // Parentheses make this four copies of one id, for the two count changes, the clearing of
    // throws and the move. setPlayerIndex posts nothing.
    EXPECT_EQ(bus.ids, (std::vector<int>(4, GOPlayer::kEventUpdate[2])));
}

TEST(GOPlayerMessages, TestPlayPostsNothing) {
    BusRecorder bus;
    GOPlayer p;
    p.setTestPlay(true);
    p.incYutCount(YutType::Do);
    p.decYutCount(YutType::Do);
    p.clearYutCount();
    p.moveMal(0, 1);
    // Even a direct post is dropped, so the rule holds in postMessage itself and not just in the
    // methods that call it.
    p.postMessage(GOPlayer::kEventUpdate[0]);
    EXPECT_TRUE(bus.ids.empty());
}

TEST(GameMessages, IdsAreDistinctAndNeverTheWildcard) {
    const std::vector<int> ids = {GOPlayer::kEventUpdate[0], GOPlayer::kEventUpdate[1], GOPlayer::kEventUpdate[2],
                                  GOPlayer::kEventUpdate[3], Game::kEventSetting,       Game::kEventUpdate,
                                  Game::kEventStartGame,     Game::kEventFisishGame};
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_GT(ids[i], EventSystem::kAnyMessage);
        // Comparing each id with the earlier ones covers every pair once.
        for (size_t j = 0; j < i; ++j) EXPECT_NE(ids[i], ids[j]);
    }
}

}  // namespace
