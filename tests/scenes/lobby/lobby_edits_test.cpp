/*
 * Checks how the lobby turns typed text into a name or a reward. Both functions take the text and
 * the value to fall back on, so no screen or engine is needed here; a blank entry returns the old
 * value, and anything else is cleaned up or read as a number.
 */
#include <gtest/gtest.h>

#include "engine/core/Utf8.h"
#include "scenes/lobby/LobbyEdits.h"

namespace {

TEST(LobbyEdits, NamesAreTrimmedCutByCharactersAndBlankKeepsTheOld) {
    struct Case {
        const char* typed;
        const char* expected;
    };
    // Trimming has to happen after the cut as well: "Abcdefghi jk" is cut to ten characters ending
    // in a space, which then goes too and leaves nine.
    const Case cases[] = {
        {"김하늘", "김하늘"},
        {"  Mina  ", "Mina"},
        {"", "Old"},
        {"   ", "Old"},
        {"\xE3\x80\x80\xE3\x80\x80", "Old"},  // ideographic spaces only
        {"\xE3\x80\x80하늘\xE3\x80\x80", "하늘"},
        {"\t\n", "Old"},                                       // control characters are dropped
        {"Abcdefghijkl", "Abcdefghij"},                        // 12 -> 10 characters
        {"가나다라마바사아자차카타", "가나다라마바사아자차"},  // 12 syllables (36 bytes) -> 10
        {"Ab\xFF\xFE"
         "cd",
         "Abcd"},                       // invalid bytes dropped
        {"Abcdefghi jk", "Abcdefghi"},  // a cut that ends in a space
    };
    for (const Case& c : cases) {
        const std::string name = LobbyEdits::acceptName(c.typed, "Old");
        EXPECT_EQ(name, c.expected) << c.typed;
        EXPECT_LE(qv::utf8::charCount(name), LobbyEdits::kMaxNameChars);
        EXPECT_EQ(qv::utf8::clean(name), name) << "never cut inside a character: " << c.typed;
    }
}

TEST(LobbyEdits, RewardsReadNumbersAndBlankKeepsTheOld) {
    // Leading digits count and the rest is dropped. Text without a number is 0, which is not the
    // same as blank.
    const std::pair<const char*, int> cases[] = {{"40", 40},    {" -5 ", -5}, {"abc", 0},
                                                 {"12abc", 12}, {"", 7},      {"  ", 7}};
    for (auto [typed, expected] : cases) EXPECT_EQ(LobbyEdits::acceptReward(typed, 7), expected) << typed;
}

}  // namespace
