/*
 * Checks the lookup of texts by key, the replacement of a string that starts with # by its text in
 * the shared bag, and the turning of the two characters /n into a line feed. A missing key gives
 * the key behind an exclamation mark.
 */
#include "system/base/StringBag.h"

#include <gtest/gtest.h>

#include "system/base/BaseSystem.h"

namespace {

TEST(StringBag, GivesTextsAndMarksMissingKeys) {
    StringBag bag;
    bag.add("wdYut", "Yut!");
    EXPECT_EQ(bag.get("wdYut"), "Yut!");
    EXPECT_EQ(bag.get("abc"), "!abc");
    EXPECT_EQ(bag.get(""), "!");
    bag.add("wdYut", "Yut?");
    EXPECT_EQ(bag.get("wdYut"), "Yut?") << "the later text wins";
}

TEST(StringBag, ConvertsHashKeysThroughTheSharedTable) {
    StringBag& bag = AEL::BaseSystem<StringBag>::inst();
    bag.add("wdMo", "Mo!");
    EXPECT_EQ(StringBag::ConvertStringBagString("#wdMo"), "Mo!");
    EXPECT_EQ(StringBag::ConvertStringBagString("#nokey"), "!nokey");
    EXPECT_EQ(StringBag::ConvertStringBagString("Mo"), "Mo");
    EXPECT_EQ(StringBag::ConvertStringBagString("a#wdMo"), "a#wdMo");
    EXPECT_EQ(StringBag::ConvertStringBagString(""), "");
    // The bag outlives the test, so its entry is taken out again.
    bag.clear();
}

TEST(StringBag, TurnsSlashNIntoLineFeeds) {
    EXPECT_EQ(StringBag::convertSpecialCharacter("a/nb/nc"), "a\nb\nc");
    EXPECT_EQ(StringBag::convertSpecialCharacter("a/b"), "a/b");
    EXPECT_EQ(StringBag::convertSpecialCharacter("/"), "/");
    EXPECT_EQ(StringBag::convertSpecialCharacter("x/"), "x/");
    // The first slash has no n behind it and stays, the second takes the first n, and the last n
    // is plain text.
    EXPECT_EQ(StringBag::convertSpecialCharacter("//nn"), "/\nn");
    EXPECT_EQ(StringBag::convertSpecialCharacter(""), "");
}

}  // namespace
