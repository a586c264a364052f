/*
 * Checks the board and throw rules against tables and a second calculation held here. The route
 * tests use kRouteTable twice: as the expected answers, and as the exact set of codes that a walk
 * from 0 must reach. The throw tests replay rand() from a chosen seed, so expectedThrow can
 * predict both the result and the number of draws. The rand() sequence and the string bag are
 * shared process state, so each test that draws seeds first, and TextsFixture fills and clears the
 * bag around its tests.
 */
#include "Game/YutRule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "system/base/BaseSystem.h"
#include "system/base/StringBag.h"
#include "tests/support/LogCapture.h"

namespace {

// ------------------------------------------------------------ next route

struct RouteRow {
    // The code tells the path as well as the station: 20 and 36 are drawn on the same station, but
    // a backdo leads to 19 from one and to 35 from the other.
    int code;
    // Indexed by type - 1, because Nack is type 0 and has no column. From code 4, Do (type 2)
    // reads next[1] = 25, the corner.
    int next[6];  // BackDo, Do, Gae, Gul, Yut, Mo
};

// Every route code that play can produce.
const RouteRow kRouteTable[] = {
    {0, {0, 1, 2, 3, 4, 25}},        {1, {82, 2, 3, 4, 25, 6}},       {2, {1, 3, 4, 25, 6, 7}},
    {3, {2, 4, 25, 6, 7, 8}},        {4, {3, 25, 6, 7, 8, 9}},        {6, {25, 7, 8, 9, 50, 11}},
    {7, {6, 8, 9, 50, 11, 12}},      {8, {7, 9, 50, 11, 12, 13}},     {9, {8, 50, 11, 12, 13, 14}},
    {11, {50, 12, 13, 14, 15, 16}},  {12, {11, 13, 14, 15, 16, 17}},  {13, {12, 14, 15, 16, 17, 18}},
    {14, {13, 15, 16, 17, 18, 19}},  {15, {14, 16, 17, 18, 19, 20}},  {16, {15, 17, 18, 19, 20, 83}},
    {17, {16, 18, 19, 20, 83, 83}},  {18, {17, 19, 20, 83, 83, 83}},  {19, {18, 20, 83, 83, 83, 83}},
    {20, {19, 83, 83, 83, 83, 83}},  {25, {4, 26, 27, 68, 29, 30}},   {26, {25, 27, 68, 29, 30, 31}},
    {27, {26, 68, 29, 30, 31, 32}},  {29, {68, 30, 31, 32, 33, 34}},  {30, {29, 31, 32, 33, 34, 35}},
    {31, {30, 32, 33, 34, 35, 36}},  {32, {31, 33, 34, 35, 36, 83}},  {33, {32, 34, 35, 36, 83, 83}},
    {34, {33, 35, 36, 83, 83, 83}},  {35, {34, 36, 83, 83, 83, 83}},  {36, {35, 83, 83, 83, 83, 83}},
    {50, {9, 51, 52, 53, 54, 55}},   {51, {50, 52, 53, 54, 55, 56}},  {52, {51, 53, 54, 55, 56, 83}},
    {53, {52, 54, 55, 56, 83, 83}},  {54, {53, 55, 56, 83, 83, 83}},  {55, {54, 56, 83, 83, 83, 83}},
    {56, {55, 83, 83, 83, 83, 83}},  {68, {27, 69, 70, 71, 83, 83}},  {69, {68, 70, 71, 83, 83, 83}},
    {70, {69, 71, 83, 83, 83, 83}},  {71, {70, 83, 83, 83, 83, 83}},  {82, {83, 1, 2, 3, 4, 25}},
    {83, {83, 83, 83, 83, 83, 83}},
};

TEST(NextMalRoute, FollowsTheRouteTableForEveryCodePlayProduces) {
    for (const RouteRow& row : kRouteTable) {
        for (int type = YutType::BackDo; type <= YutType::Mo; ++type) {
            EXPECT_EQ(getNextMalRoute(row.code, type), row.next[type - 1]) << "code " << row.code << " type " << type;
        }
        // Nack has no column, so it is checked apart. Even 82 must stay 82 here, where an unknown
        // type would turn it into 0.
        EXPECT_EQ(getNextMalRoute(row.code, YutType::Nack), row.code) << "Nack moves nothing";
    }
}

TEST(NextMalRoute, EveryReachableCodeIsInTheTable) {
    // Walking all throws from the start reaches exactly the table's codes.
    std::vector<bool> inTable(84, false), seen(84, false);
    for (const RouteRow& row : kRouteTable) inTable[row.code] = true;
    std::vector<int> todo = {0};
    seen[0] = true;
    while (!todo.empty()) {
        const int r = todo.back();
        todo.pop_back();
        for (int type = YutType::BackDo; type <= YutType::Mo; ++type) {
            const int n = getNextMalRoute(r, type);
            // The range is asserted before n serves as an index into the 84-entry vectors.
            ASSERT_TRUE(n >= 0 && n <= 83) << r << " -> " << n;
            // A code is marked when it is pushed, so it enters the list once and the walk ends
            // even though backdos make loops such as 1 to 82 and back to 1.
            if (!seen[n]) seen[n] = true, todo.push_back(n);
        }
    }
    // Comparing both ways catches a row that play cannot reach as well as a reachable code that
    // has no row.
    for (int code = 0; code <= 83; ++code) EXPECT_EQ(seen[code], inTable[code]) << "code " << code;
}

TEST(NextMalRoute, LeavesCodesOutsideThePlayRangeUnchanged) {
    // 83 is home and stands here as well as in the table: a finished piece stays put whatever the
    // type, including -1 and 7 on either side of the valid 0 to 6.
    for (int code : {-100, -5, -1, 83, 84, 99, 100, 1000}) {
        for (int type = -1; type <= 7; ++type) EXPECT_EQ(getNextMalRoute(code, type), code) << code << "," << type;
    }
}

TEST(NextMalRoute, UnknownThrowTypeIsAStepOfZero) {
    for (int type : {-1, 7, 100}) {
        EXPECT_EQ(getNextMalRoute(7, type), 7);
        EXPECT_EQ(getNextMalRoute(29, type), 29);
        EXPECT_EQ(getNextMalRoute(0, type), 0);
        // A backdo from 1 leads to 82, which counts onward from 0 (Do gives 1), so a step of zero
        // lands on 0 and not on 82.
        EXPECT_EQ(getNextMalRoute(82, type), 0) << "from corner 20 as from the start";
    }
}

// ------------------------------------------------------------ positions

TEST(MalRoute2Pos, MapsEveryCodeFromMinusFiveToHundred) {
    // Index = code; codes 84...100 and negatives are invalid (0).
    const int kPos[84] = {
        0,  1,  2,  3,  4,  5,  6,  7,  8,  9,             // 0-9 outer ring
        10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,        // 10-20
        1,  2,  3,  4,  5,                                 // 21-25 corner-5 path
        21, 22, 23, 24, 25,                                // 26-30 diagonal, centre, to corner 15
        15, 16, 17, 18, 19, 20,                            // 31-36
        0,  0,  0,  0,                                     // 37-40 invalid
        1,  2,  3,  4,  5,  6,  7,  8,  9,  10,            // 41-50 corner-10 path
        26, 27, 23, 28, 29, 20,                            // 51-56
        0,  0,  0,  0,                                     // 57-60 invalid
        1,  2,  3,  4,  5,  21, 22, 23, 28, 29, 20,        // 61-71 centre turn
        0,  0,  0,  0,  0,  0,  0,  0,  0,                 // 72-80 invalid
        1,  20, 30,                                        // 81, 82, 83 home
    };
    for (int code = -5; code <= 100; ++code) {
        // The bounds are tested first, so kPos is not indexed for codes below 0 or above 83.
        const int expected = (code >= 0 && code <= 83) ? kPos[code] : 0;
        EXPECT_EQ(malRoute2Pos(code), expected) << "code " << code;
    }
}

// A piece on one of these codes is still on the board at position 20; home is code 83 with its own
// position, 30.
TEST(MalRoute2Pos, DrawsEveryLastStationOnCornerTwenty) {
    for (int code : {20, 36, 56, 71, 82}) EXPECT_EQ(malRoute2Pos(code), 20);
}

TEST(GoodConner, MarksCornersAndCentreWhereAShortcutOpens) {
    // Several codes can mean one corner: 5, 25 and 45 are all position 5. Code 53 is drawn on the
    // centre (23) like 28 and 68 but is left out, since that path runs straight on to 54.
    const std::vector<int> good = {5, 10, 25, 28, 45, 50, 65, 68};
    for (int code = -5; code <= 100; ++code) {
        const bool expected = std::find(good.begin(), good.end(), code) != good.end();
        EXPECT_EQ(isGoodConner(code), expected) << code;
    }
    for (int pos = -1; pos <= 31; ++pos) EXPECT_EQ(isGoodConnerPos(pos), pos == 5 || pos == 10 || pos == 15);
}

TEST(YutTables, GiveDistancesAndChances) {
    const int kDist[] = {0, -1, 1, 2, 3, 4, 5};
    for (int t = 0; t < 7; ++t) EXPECT_EQ(getYutDist(t), kDist[t]);
    EXPECT_EQ(getYutDist(7), 0);
    EXPECT_EQ(getYutDist(-1), 0);
    // Parts of 10000, from sticks that each count with chance 0.6. Two of four give 6 * 0.36 *
    // 0.16 = 0.3456; exactly one gives 0.1536, split 1 to 3 into 384 for a backdo and 1152 for Do.
    const int kRatio[] = {384, 0, 1152, 3456, 3456, 1296, 256};
    int sum = 0;
    for (int d = -1; d <= 5; ++d) {
        // Adding 1 moves distance -1 to index 0. Distance 0 belongs to a Nack and has ratio 0, so
        // the sum reaches 10000 without it.
        EXPECT_EQ(getYutRatio(d), kRatio[d + 1]);
        sum += getYutRatio(d);
    }
    EXPECT_EQ(sum, 10000);
    EXPECT_EQ(getYutRatio(-2), 0);
    EXPECT_EQ(getYutRatio(6), 0);
}

// ------------------------------------------------------------ throws

// The throw that a recorded rand() sequence must give, and how many values
// it uses.
int expectedThrow(const std::vector<int>& v, bool nack, size_t& used) {
    int sticks = 0;
    // A stick counts when the last digit is 4 to 9; last digits 5, 1, 2, 3 therefore make one
    // stick.
    for (int i = 0; i < 4; ++i) sticks += (v[i] % 10 > 3);
    used = 4;
    // The Nack draw follows the four sticks and is used up even when no Nack results. With nack
    // off it is not made, so a later draw moves up by one.
    if (nack && v[used++] % 100 < 4) return YutType::Nack;
    // The -1 at index 1 is a filler that is not read, because one stick is settled by the extra
    // draw below.
    const int kBySticks[] = {YutType::Mo, -1, YutType::Gae, YutType::Gul, YutType::Yut};
    if (sticks != 1) return kBySticks[sticks];
    // A single stick costs one more value, and one in four of these makes it a backdo. A throw
    // thus uses 4 to 6 values.
    return (v[used++] & 3) == 0 ? YutType::BackDo : YutType::Do;
}

TEST(CalcThrowYut, DrawsRandInTheSpecifiedOrderAndNumber) {
    int seen[7] = {};
    for (bool nack : {false, true}) {
        for (unsigned seed = 1; seed <= 3000; ++seed) {
            std::srand(seed);
            // Eight values cover the longest throw, six draws, and the value read after it.
            std::vector<int> values(8);
            for (int& v : values) v = std::rand();
            // Seeding again rewinds the sequence, so calcThrowYut meets the values just recorded.
            std::srand(seed);
            const int got = calcThrowYut(nack);
            size_t used = 0;
            ASSERT_EQ(got, expectedThrow(values, nack, used)) << "seed " << seed << " nack " << nack;
            // The next value shows how far the sequence went: after a throw of 5 draws it must be
            // values[5]. A changed number of draws would alter all later throws of a seeded game.
            ASSERT_EQ(std::rand(), values[used]) << "draws used, seed " << seed;
            ++seen[got];
        }
    }
    for (int t = 0; t < 7; ++t) EXPECT_GT(seen[t], 0) << "type " << t << " never came up";
}

TEST(CalcThrowYut, FrequenciesMatchTheChanceTable) {
    std::srand(12345);
    const int n = 200000;
    int counts[7] = {};
    for (int i = 0; i < n; ++i) ++counts[calcThrowYut(false)];
    EXPECT_EQ(counts[YutType::Nack], 0);
    for (int t = YutType::BackDo; t <= YutType::Mo; ++t) {
        const double expected = getYutRatio(getYutDist(t)) / 10000.0;
        // For the commonest throws the standard deviation is sqrt(0.3456 * 0.6544 / 200000), about
        // 0.001, so the tolerance leaves room for some five of them.
        EXPECT_NEAR(counts[t] / double(n), expected, 0.005) << "type " << t;
    }
    // Cleared so that the Nack share below is measured over the second run alone.
    for (int i = 0; i < 7; ++i) counts[i] = 0;
    for (int i = 0; i < n; ++i) ++counts[calcThrowYut(true)];
    EXPECT_NEAR(counts[YutType::Nack] / double(n), 0.04, 0.003);
}

// Gives the shared string bag known texts for one test. A test that reads names without this
// fixture depends on whatever the bag holds then.
class TextsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        StringBag& bag = AEL::BaseSystem<StringBag>::inst();
        bag.clear();
        const char* keys[] = {"wdNack", "wdBackDo", "wdDo", "wdGae", "wdGul", "wdYut", "wdMo",
                              "wdPlayer", "wdOnlinePlayer", "wdAIEasy", "wdAINormal", "wdAIExpert", "wdError"};
        // Skipping two characters drops the "wd" prefix, so the key wdGae gets the text Gae and a
        // wrong key shows up as a wrong name.
        for (const char* k : keys) bag.add(k, std::string(k + 2));
    }
    void TearDown() override { AEL::BaseSystem<StringBag>::inst().clear(); }
};

TEST_F(TextsFixture, NamesComeFromTheStringBag) {
    const char* names[] = {"Nack", "BackDo", "Do", "Gae", "Gul", "Yut", "Mo"};
    for (int t = 0; t < 7; ++t) EXPECT_EQ(getYutName(t), names[t]);
    // An unknown throw type gives an empty name, while an unknown slot type or level below gives
    // the wdError text.
    EXPECT_EQ(getYutName(7), "");
    EXPECT_EQ(getYutName(-1), "");
    EXPECT_EQ(getSlotName(1, 2), "Player");
    EXPECT_EQ(getSlotName(2, 0), "AIEasy");
    EXPECT_EQ(getSlotName(2, 1), "AINormal");
    EXPECT_EQ(getSlotName(2, 2), "AIExpert");
    EXPECT_EQ(getSlotName(2, 3), "Error");
    EXPECT_EQ(getSlotName(3, 0), "OnlinePlayer");
    EXPECT_EQ(getSlotName(0, 0), "Error");
    EXPECT_EQ(getAILevelName(-1), "Error");
}

TEST_F(TextsFixture, ThrowTestLogsCountsOfEveryType) {
    std::vector<std::string> lines;
    {
        // The capture lasts for this block, so its lines are copied out before the block ends.
        LogCapture log;
        std::srand(99);
        TestThrowYut(500, true);
        lines = log.lines;
    }

    // Replaying the same seed gives the same 500 throws, provided TestThrowYut draws nothing from
    // rand() besides its throws.
    std::srand(99);
    int counts[7] = {};
    for (int i = 0; i < 500; ++i) ++counts[calcThrowYut(true)];
    const char* names[] = {"Nack", "BackDo", "Do", "Gae", "Gul", "Yut", "Mo"};
    // A heading, seven types and a total make nine lines; the size is asserted first because the
    // checks below index into them.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Throw Yut test 500 times");
    for (int t = 0; t < 7; ++t) EXPECT_EQ(lines[1 + t], std::string(names[t]) + "," + std::to_string(counts[t]));
    EXPECT_EQ(lines[8], "total,500");
}

}  // namespace
