/*
 * Parses script text into steps and checks their kinds, values and line numbers, then the message
 * for each sort of bad line. A step carries its number in amount or its string in text, depending
 * on its kind. Line numbers count from 1 over the whole text, so they match what an editor shows.
 */
#include <gtest/gtest.h>

#include "engine/core/InputEvent.h"
#include "engine/shell/Script.h"

using qv::Script;
using K = qv::ScriptStep::Kind;

TEST(Script, ParsesEveryStepWithItsLineNumber) {
    Script s;
    std::string err;
    ASSERT_TRUE(s.parse("# a comment\n"
                        "wait 3\n"
                        "\n"
                        "wait 250ms\n"
                        "tap 320 480.5\n"
                        "tap menu/btPlay\n"
                        "key back\n"
                        "key 8\n"
                        "shake\n"
                        "type  이름 Kim  \r\n"
                        "screenshot out/a.png\n"
                        "background\n"
                        "foreground\n"
                        "quit\n",
                        err))
        << err;
    ASSERT_EQ(s.steps.size(), 12u);
    EXPECT_EQ(s.steps[0].kind, K::WaitFrames);
    EXPECT_EQ(s.steps[0].amount, 3);
    EXPECT_EQ(s.steps[0].line, 2);
    EXPECT_EQ(s.steps[1].kind, K::WaitMs);
    EXPECT_EQ(s.steps[1].amount, 250);
    EXPECT_EQ(s.steps[1].line, 4);
    EXPECT_EQ(s.steps[2].kind, K::TapPoint);
    EXPECT_FLOAT_EQ(s.steps[2].y, 480.5f);
    EXPECT_EQ(s.steps[3].kind, K::TapNode);
    EXPECT_EQ(s.steps[3].text, "menu/btPlay");
    // A key may be given by name or by number, and both end up as a code in amount.
    EXPECT_EQ(s.steps[4].amount, static_cast<int>(qv::KeyCode::Back));
    EXPECT_EQ(s.steps[5].amount, 8);
    EXPECT_EQ(s.steps[6].kind, K::Shake);
    EXPECT_EQ(s.steps[7].kind, K::Type);
    // Spaces around the text and the carriage return are cut off, while the space inside it stays.
    EXPECT_EQ(s.steps[7].text, "이름 Kim");
    EXPECT_EQ(s.steps[8].text, "out/a.png");
    EXPECT_EQ(s.steps[9].kind, K::Background);
    EXPECT_EQ(s.steps[10].kind, K::Foreground);
    EXPECT_EQ(s.steps[11].kind, K::Quit);
    EXPECT_EQ(s.steps[11].line, 14);
}

TEST(Script, EscapeIsTheBackKey) { EXPECT_EQ(qv::scriptKeyCode("escape"), 6); }

TEST(Script, ReportsTheFirstBadLineByNumber) {
    // Each expected error is only the start of the real one, so the hint after wants can be
    // reworded freely. The third wait case is refused for its size alone, and its two blank lines
    // show that they are counted.
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\njump 3\n", "line 2: unknown step 'jump'"},
        {"wait\n", "line 1: wait wants"},
        {"wait -4\n", "line 1: wait wants"},
        {"wait 5s\n", "line 1: wait wants"},
        {"\n\nwait 99999999\n", "line 3: wait wants"},
        {"tap\n", "line 1: tap wants"},
        {"tap 1 2 3\n", "line 1: tap wants two numbers"},
        {"tap 1 y\n", "line 1: tap wants two numbers"},
        {"key hyper\n", "line 1: unknown key 'hyper'"},
        {"type\n", "line 1: type wants"},
        {"screenshot\n", "line 1: screenshot wants"},
        {"quit now\n", "line 1: quit takes no argument"},
    };
    for (const auto& c : cases) {
        Script s;
        std::string err;
        EXPECT_FALSE(s.parse(c.text, err)) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << err;
    }
}
