/*
 * Feeds command lines, split into words, to the self-play argument parser and checks the parsed
 * fields or the reason for refusal. A refused line is recognized by the command None together with
 * an error text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "SelfPlayArgs.h"

namespace {

SelfPlayArgs parse(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    // Splits on whitespace only, without quoting; an empty line gives an empty word list, the "no
    // command" case.
    for (std::string w; in >> w;) words.push_back(w);
    return parseSelfPlayArgs(words);
}

}  // namespace

TEST(SelfPlayArgs, ReadsEachCommandsArguments) {
    auto m = parse("match 2000 2 0");
    EXPECT_EQ(m.command, SelfPlayArgs::Command::Match);
    EXPECT_EQ(m.count, 2000);
    EXPECT_EQ(m.levels[0], 2);
    EXPECT_EQ(m.levels[1], 0);

    // Options stand before the command, and --seed takes the word after it as its value.
    auto d = parse("--seed 7 --quiet deadpos 500 3 1");
    EXPECT_EQ(d.command, SelfPlayArgs::Command::DeadPos);
    EXPECT_EQ(d.count, 500);
    EXPECT_EQ(d.gameType, 3);
    EXPECT_EQ(d.level, 1);
    EXPECT_TRUE(d.seeded && d.quiet);
    EXPECT_EQ(d.seed, 7u);

    EXPECT_TRUE(parse("throws 10 on").nack);
    EXPECT_FALSE(parse("throws 10 off").nack);
}

TEST(SelfPlayArgs, RefusesBadArgumentsWithAReason) {
    // The message names the argument and quotes the refused word. "10x" shows that trailing
    // characters are refused, and the fourteen-digit count that a number too large for a 32-bit
    // int is reported as out of range.
    const std::pair<const char*, const char*> cases[] = {
        {"", "no command"},
        {"play 1 2 3", "unknown command: play"},
        {"match 10 2", "match takes 3 arguments"},
        {"match 10 2 0 1", "match takes 3 arguments"},
        {"match 0 2 0", "GAMES must be 1 to 100000000: 0"},
        {"match -5 2 0", "GAMES must be 1 to 100000000: -5"},
        {"match 10x 2 0", "GAMES must be 1 to 100000000: 10x"},
        {"match 99999999999999 2 0", "GAMES must be 1 to 100000000: 99999999999999"},
        {"match 10 3 0", "LEVEL0 must be 0, 1 or 2: 3"},
        {"deadpos 10 4 0", "TYPE must be 0 to 3: 4"},
        {"throws 10 yes", "Nack must be on or off: yes"},
        {"--seed x match 1 0 0", "--seed must be 0 to 2147483647: x"},
        {"--fast match 1 0 0", "unknown option: --fast"},
        {"--seed", "--seed needs a number"},
    };
    for (auto [line, why] : cases) {
        auto a = parse(line);
        EXPECT_EQ(a.command, SelfPlayArgs::Command::None) << line;
        EXPECT_EQ(a.error, why) << line;
    }
}
