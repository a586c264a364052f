/*
 * Checks the text form of a StrData tree, where '|' separates name=value entries and braces hold
 * nested blocks. Text is parsed with FromString, then compared as a dump or written back and
 * compared with the source.
 */
#include <gtest/gtest.h>

#include "ael/StrData.h"

using namespace AEL;

namespace {

// name:value or name{...} for each child, joined by spaces.
std::string dump(const StrData& n) {
    std::string s;
    for (auto& c : n.getChildren()) {
        if (!s.empty()) s += ' ';
        s += c->name;
        // A block without children looks like an empty value here: "a={}" prints "a:".
        s += c->getChildren().empty() ? ":" + c->value : "{" + dump(*c) + "}";
    }
    return s;
}

}  // namespace

TEST(StrData, ReadsEntriesAndStopsWhereTheTextBreaksOff) {
    struct { const char* text; const char* tree; } cases[] = {
        {"a=1|b={c=2|d=3}|e=", "a:1 b{c:2 d:3} e:"},
        {"", ""},
        {"no equals", ""},
        {"a=1|b", "a:1"},
        {"a=", "a:"},
        {"=v", ":v"},
        {"a=1||b=2", "a:1 |b:2"},  // the second '|' starts the next key
        {"a={x=1", ""},
        {"a={x=1}junk", "a{x:1}"},
        {"a={}|b=2", "a: b:2"},
        {"a={b={c=1}|d=2}|e=3", "a{b{c:1} d:2} e:3"},
        {"k=v=w|x=}", "k:v=w x:}"},
    };
    // Entries read before a break are kept, as "a=1|b" shows, but an unclosed block is dropped
    // whole. Only the first '=' splits, so "k=v=w" has the value "v=w".
    for (auto& c : cases) EXPECT_EQ(dump(*StrData::FromString(c.text)), c.tree) << c.text;
}

TEST(StrData, WrittenTreesReadBackTheSame) {
    for (const char* text : {"a=1|b={c=2|d=3}|e=", "a={b={c={d=1}}|x=2}|y=3", "solo=x"}) {
        StrDataPtr root = StrData::FromString(text);
        EXPECT_EQ(root->toString(), text);
    }
    StrDataPtr built(new StrData());
    built->add("n", "v");
    StrDataPtr block(new StrData("blk", ""));
    block->add("i", "1");
    built->addChild(block);
    EXPECT_EQ(built->toString(), "n=v|blk={i=1}");
    EXPECT_EQ(built->getValue("n"), "v");
    EXPECT_EQ(built->getValue("missing"), "");
}

TEST(StrData, DeepBlocksUseNoRecursion) {
    constexpr int kDepth = 200000;
    std::string text;
    for (int i = 0; i < kDepth; ++i) text += "k={";
    text += "v=1";
    for (int i = 0; i < kDepth; ++i) text += "}";
    StrDataPtr root = StrData::FromString(text);
    // Compared through toString because dump recurses once per level and could exhaust the stack
    // at this depth.
    EXPECT_EQ(root->toString(), text);
}
