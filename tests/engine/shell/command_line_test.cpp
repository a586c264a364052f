/*
 * Parses argument lists and checks the resulting options, the defaults and the error texts. A good
 * list is read through ok() and then options, a bad one through error, which must name the
 * argument at fault.
 */
#include <gtest/gtest.h>

#include "engine/shell/CommandLine.h"

using qv::parseCommandLine;

TEST(CommandLine, ReadsEveryFlag) {
    auto r = parseCommandLine({"--headless", "--fast", "--script", "s.txt", "--size", "320x480", "--lang", "kr",
                               "--data-dir", "/tmp/q", "--seed", "42"});
    ASSERT_TRUE(r.ok()) << r.error;
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.fast);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.language, "kr");
    EXPECT_EQ(o.dataDir, "/tmp/q");
    // The seed is optional, so the test stops here when it is absent rather than reading an empty
    // value on the next line.
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 42u);
}

TEST(CommandLine, DefaultsToTheDesignSizedWindowWithWallClockSeed) {
    auto r = parseCommandLine({});
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.width, 640);
    EXPECT_EQ(r.options.height, 960);
    EXPECT_FALSE(r.options.seed.has_value());
}

TEST(CommandLine, RejectsBadArgumentsNamingThem) {
    // The expected text need only occur somewhere in the error, so its other wording may change.
    // 4294967296 is 2^32, one more than 32 unsigned bits can hold, and 12abc shows that trailing
    // characters spoil a number.
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "640"}, "'640'"},
        {{"--size", "0x960"}, "'0x960'"},
        {{"--size", "640x-1"}, "'640x-1'"},
        {{"--size", "99999x10"}, "'99999x10'"},
        {{"--seed", "-3"}, "'-3'"},
        {{"--seed", "12abc"}, "'12abc'"},
        {{"--seed", "4294967296"}, "'4294967296'"},
        {{"--lang", "KR"}, "'KR'"},
        {{"--script"}, "--script needs a value"},
        {{"--data-dir", ""}, "--data-dir"},
    };
    for (const auto& c : cases) {
        auto r = parseCommandLine(c.args);
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}
