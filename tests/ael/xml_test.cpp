/*
 * Checks the AEXml reader, writer and attribute calls. The reader's rules are rows of text and
 * expected tree, compared as one-line dumps; a refused text gives a null pointer. The reader
 * departs from standard XML in places, such as accepting a repeated attribute and refusing numeric
 * character references, so the table and not the standard is the measure here. Other tests write a
 * tree and read it back, or push depth, size and random input.
 */
#include <gtest/gtest.h>

#include <string>

#include "ael/AEXml.h"

using namespace AEL;

namespace {

// name(attr=value;...)'text'[children] — a one-line picture of a tree.
std::string dump(const AEXml& e) {
    std::string s = e.name;
    if (!e.getAttrs().empty()) {
        s += '(';
        for (auto& a : e.getAttrs()) s += a->name + "=" + a->value + ";";
        s += ')';
    }
    // The pieces of text around children come joined, so "hi", a child b and "there" print as
    // 'hithere'[b] and the child's place in the text is not visible.
    if (!e.getText().empty()) s += "'" + e.getText() + "'";
    if (!e.getChildren().empty()) {
        s += '[';
        // Recurses once per level, which suits the shallow trees of the table; the deep-nesting
        // test uses isEqualTree instead.
        for (size_t i = 0; i < e.getChildren().size(); ++i) s += (i ? "," : "") + dump(*e.getChildren()[i]);
        s += ']';
    }
    return s;
}

// Neighbouring rows often differ by one character to mark a limit. A tab directly after an
// element's name is refused, for example, while a newline there, or a tab that follows a space, is
// accepted.
struct ReadCase {
    const char* text;
    const char* tree;  // nullptr: refused
};

// The reader's accept/refuse rules, one text per row.
const ReadCase kReadCases[] = {
    // documents and top level
    {"<a/>", "a"},
    {"  \r\n\t<a/>  \n", "a"},
    {"<?xml version=\"1.0\" encoding=\"utf-8\"?><!-- c --><a/>", "a"},
    {"<?xml version='1.0' ?>\n<a/>", "a"},
    {"<?xml?><a/>", nullptr},  // '?' directly after the declaration's name
    {"<a/><!-- after --><?pi x='1'?>", "a"},
    {"<a/><b/>", nullptr},
    {"<a/>  <b/>", nullptr},
    {"<a/>trailing text", "a"},
    {"<a/>trailing <b/>", "a"},  // data after the root ends the reading first
    {"junk<a/>", nullptr},
    {"", nullptr},
    {"   ", nullptr},
    {"<!-- only --><?xml version='1'?>", nullptr},
    {"<a>", nullptr},
    {"<a><b/>", nullptr},
    {"\xEF\xBB\xBF<a/>", nullptr},  // a UTF-8 byte order mark is not white space
    // attributes
    {"<a x='1' y=\"2\"/>", "a(x=1;y=2;)"},
    {"<a x='1'y='2'/>", "a(x=1;y=2;)"},
    {"<a x = '1' />", "a(x=1;)"},
    {"<a x='1' x='2'/>", "a(x=1;x=2;)"},
    {"<a x='say \"hi\"' y=\"it's\"/>", "a(x=say \"hi\";y=it's;)"},
    {"<a x='<b>\nline'/>", "a(x=<b>\nline;)"},
    {"<a x='x &amp; y'/>", "a(x=x & y;)"},
    {"<a x='&lt;&gt;&quot;&apos;'/>", "a(x=<>\"';)"},
    {"<a x='&copy;'/>", nullptr},
    {"<a x='&#65;'/>", nullptr},
    {"<a x='a & b'/>", nullptr},
    {"<a x='&amp'/>", nullptr},
    {"<a x='1/>", nullptr},
    {"<a x=1/>", nullptr},
    {"<a x/>", nullptr},
    {"<a x='1'\ty='2'/>", "a(x=1;y=2;)"},
    {"<a \tx='1'/>", "a(x=1;)"},
    {"<a\tx='1'/>", nullptr},
    {"<a x\t='1'/>", nullptr},
    // names
    {"<_a1/>", "_a1"},
    {"<1a/>", nullptr},
    {"<a-b/>", nullptr},
    {"<a:b/>", nullptr},
    {"<a.b/>", nullptr},
    {"<a\t/>", nullptr},
    {"<a\n/>", "a"},
    {"<a\v/>", "a"},
    {"</a>", nullptr},
    {"<>", nullptr},
    {"<", nullptr},
    {"<a=/>", nullptr},
    {"<a / >", nullptr},
    // end tags
    {"<a><b/></a >", "a[b]"},
    {"<a><b></a>", nullptr},
    {"<a></ab>", nullptr},
    {"<ab></a>", nullptr},
    {"<a></A>", nullptr},
    {"<a></ a>", nullptr},
    {"<a></a", nullptr},
    // text, comments and other markup
    {"<a>hi<b/>there</a>", "a'hithere'[b]"},
    {"<a>1 &lt; 2</a>", "a'1 < 2'"},
    {"<a>1 & 2</a>", nullptr},
    {"<a>x<!-- c -->y</a>", "a'xy'"},
    {"<a><!-- a - b --></a>", "a"},
    {"<a><!-- a -- b --></a>", nullptr},
    {"<a><!----></a>", "a"},
    {"<a><!-- open</a>", nullptr},
    {"<a><![CDATA[x]]></a>", nullptr},
    {"<!DOCTYPE a><a/>", nullptr},
    {"<a>></a>", "a'>'"},
    {"<a><b><c/></b><d x='1'/></a>", "a[b[c],d(x=1;)]"},
    // text in pieces around children at several depths, white space kept
    {"<a>\n  <b/>\n</a>", "a'\n  \n'[b]"},
    {"<a>x&amp;<b>p<c/>q&gt;</b>y &lt;z</a>", "a'x&y <z'[b'pq>'[c]]"},
    {"<a x='&amp;'>t<b y='1'/>&quot;<c/>u</a>", "a(x=&;)'t\"u'[b(y=1;),c]"},
    {"<a><b>ok</b><b>&bad;</b></a>", nullptr},
    {"<a>&amp;<b/>&</a>", nullptr},
};

}  // namespace

TEST(Xml, ReaderAcceptsAndRefusesByTheTable) {
    for (const ReadCase& c : kReadCases) {
        AEXmlPtr root = AEXml::loadXmlFromString(c.text);
        if (!c.tree) {
            // The streamed part is evaluated only when the expectation fails, so root is
            // dereferenced only if it is not null.
            EXPECT_FALSE(root) << "accepted: " << c.text << " as " << dump(*root);
        } else {
            EXPECT_TRUE(root) << "refused: " << c.text;
            // A wrongly refused row is reported and skipped, so the remaining rows still run.
            if (!root) continue;
            EXPECT_EQ(dump(*root), c.tree) << c.text;
            EXPECT_EQ(root->getParent(), nullptr);
        }
    }
}

TEST(Xml, ReadingStopsAtTheFirstNul) {
    // The length of 9 covers the NUL and the second element after it. A second root would be
    // refused if it were read, so acceptance proves that reading stopped.
    std::string text("<a/>\0<b/>", 9);
    EXPECT_TRUE(AEXml::loadXmlFromString(text));
    // The end tag lies behind the NUL, which leaves the element unclosed.
    EXPECT_FALSE(AEXml::loadXmlFromString(std::string("<a>\0</a>", 8)));
}

// Short names and values are copied by a fixed-length path when enough of
// the text follows them; each length, with and without that room, must
// come back exact.
TEST(Xml, NamesAndValuesOfEveryShortLengthReadBackExactly) {
    for (size_t n = 0; n <= 20; ++n) {
        std::string value;
        for (size_t i = 0; i < n; ++i) value += char('a' + i);
        // The leading letter keeps the name valid when the value is empty. With n = 2 the value is
        // "ab", the attribute "nab" and the element "eab".
        std::string attrName = "n" + value;
        // Only three characters follow the value here, the quote and the end of the tag, so a long
        // fixed copy would run past the text. The 40 spaces of the roomy form leave space for it
        // and are ignored as trailing white space.
        std::string tight = "<e" + value + " " + attrName + "='" + value + "'/>";
        std::string roomy = tight + std::string(40, ' ');
        for (const std::string& text : {tight, roomy}) {
            AEXmlPtr root = AEXml::loadXmlFromString(text);
            ASSERT_TRUE(root) << text;
            EXPECT_EQ(root->name, "e" + value);
            ASSERT_EQ(root->getAttrs().size(), 1u);
            EXPECT_EQ(root->getAttrs()[0]->name, attrName);
            EXPECT_EQ(root->getAttrs()[0]->value, value);
            // Comparing the value checks its characters up to its length; this also checks the
            // terminator behind them, where a longer copy could have left other bytes.
            EXPECT_EQ(root->getAttrs()[0]->value.c_str()[n], '\0');
        }
    }
}

TEST(Xml, WriterIsCompactAndEscapes) {
    AEXmlPtr game(new AEXml("game"));
    game->addAttr("turn", 3);
    game->addChild(AEXmlPtr(new AEXml("player")));
    EXPECT_EQ(toString(game), "<game turn=\"3\"><player/></game>");

    AEXmlPtr a = AEXml::loadXmlFromString("<a v='&lt;&amp;&gt;\"&apos;'>text<b/></a>");
    ASSERT_TRUE(a);
    // The writer leaves out the element's text. Values stand in double quotes, so the double quote
    // is escaped again while the apostrophe is written plain.
    EXPECT_EQ(toString(a), "<a v=\"&lt;&amp;&gt;&quot;'\"><b/></a>");
    // A null pointer is allowed and gives empty text.
    EXPECT_EQ(toString(AEXmlPtr()), "");
    EXPECT_EQ(toString(game.get()), "<game turn=\"3\"><player/></game>");
}

TEST(Xml, WrittenTreeReadsBackEqual) {
    AEXmlPtr root(new AEXml("GameConfig"));
    // Quotes, an ampersand and angle brackets make the comparison depend on escaping and
    // unescaping matching each other.
    root->addAttr("quote", "say \"x\" & <y>");
    // Both attributes of the same name must survive, in this order.
    root->addAttr("dup", "1");
    root->addAttr("dup", "2");
    for (int i = 0; i < 4; ++i) {
        AEXmlPtr g(new AEXml("Game"));
        g->addAttr("type", i);
        g->addAttr("name", "\xEC\x9C\xB7 'q'\n");
        g->addChild(AEXmlPtr(new AEXml("Player")));
        root->addChild(g);
    }
    AEXmlPtr back = AEXml::loadXmlFromString(toString(root));
    ASSERT_TRUE(back);
    EXPECT_TRUE(AEXml::isEqualTree(root.get(), back.get()));
    // One changed attribute below the root must be noticed, which also shows that the equality
    // above was not empty.
    back->getChildren()[2]->setAttrValue("type", "9");
    EXPECT_FALSE(AEXml::isEqualTree(root.get(), back.get()));
}

TEST(Xml, AttributeLookupsTakeTheFirstOfAName) {
    AEXmlPtr e = AEXml::loadXmlFromString("<e a='1' b='x' a='2' pos='3,4'/>");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->getAttrValue("a"), "1");
    EXPECT_EQ(e->getAttrValue("zz"), "");
    EXPECT_FALSE(e->getAttr("zz"));
    EXPECT_TRUE(e->isAttrExist("b"));
    EXPECT_FALSE(e->isAttrExist("B"));
    EXPECT_EQ(e->getAttrVector("a").size(), 2u);
    // The type of the second argument picks the type of the result: number, string or point. It
    // serves as a default only when the attribute is missing, so b='x' with default 7 gives 0, not
    // 7.
    EXPECT_EQ(e->getAttrValue("a", 0), 1);
    EXPECT_EQ(e->getAttrValue("missing", 10), 10);
    EXPECT_EQ(e->getAttrValue("b", 7), 0);  // present but not a number
    EXPECT_EQ(e->getAttrValue("missing", "dflt"), "dflt");
    EXPECT_EQ(e->getAttrValue("pos", Point2{}), (Point2{3, 4}));

    // Changes the first a only; the delete below also takes just the first, so a=2 remains after
    // both.
    e->setAttrValue("a", "one");
    EXPECT_EQ(dump(*e), "e(a=one;b=x;a=2;pos=3,4;)");
    e->delAttr("a");
    EXPECT_EQ(dump(*e), "e(b=x;a=2;pos=3,4;)");
    e->delAttr("nothing");
    // Setting a name that does not exist adds the attribute.
    e->setAttrValue("new", 5);
    EXPECT_EQ(e->getAttrValue("new"), "5");
}

TEST(Xml, DeepNestingIsReadWrittenAndFreedWithoutRecursion) {
    constexpr int kDepth = 300000;
    std::string text;
    text.reserve(kDepth * 8);
    for (int i = 0; i < kDepth; ++i) text += "<d>";
    for (int i = 0; i < kDepth; ++i) text += "</d>";
    AEXmlPtr root = AEXml::loadXmlFromString(text);
    ASSERT_TRUE(root);
    std::string written = toString(root);
    // Each level takes 3 + 4 = 7 characters, but the innermost is written in the 4-character short
    // form, which saves 3.
    EXPECT_EQ(written.size(), size_t(kDepth) * 7 - 3);  // innermost is <d/>
    AEXmlPtr again = AEXml::loadXmlFromString(written);
    ASSERT_TRUE(again);
    EXPECT_TRUE(AEXml::isEqualTree(root.get(), again.get()));
    // Unclosed: the partial tree is dropped, also without recursion.
    text.resize(kDepth * 3);
    // The first kDepth * 3 characters are exactly the opening tags.
    EXPECT_FALSE(AEXml::loadXmlFromString(text));
}

TEST(Xml, HugeAttributeCountsAndGarbageAreHandled) {
    std::string text = "<a";
    for (int i = 0; i < 200000; ++i) text += " k='v'";
    EXPECT_TRUE(AEXml::loadXmlFromString(text + "/>"));
    // The same text without its end must be refused after all 200000 attributes have been read.
    EXPECT_FALSE(AEXml::loadXmlFromString(text));

    unsigned seed = 12345;
    std::string junk(4096, '\0');
    for (int round = 0; round < 200; ++round) {
        // The fixed seed gives the same junk on each run, and unsigned overflow wraps by
        // definition. The shift takes higher bits because the low bits of such a generator repeat
        // after short cycles.
        for (char& ch : junk) ch = char((seed = seed * 1103515245 + 12345) >> 16);
        // Passed with its length, as the junk may contain NULs; the result does not matter.
        AEXml::loadXmlFromString(junk.data(), junk.size());  // must not crash
    }
}
