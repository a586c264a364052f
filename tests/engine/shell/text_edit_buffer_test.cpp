/*
 * Edits a UTF-8 text buffer and checks that every operation works on whole characters. The cursor
 * is a byte offset, whereas the limit and charCount() count characters. Incoming text is cleaned
 * before it is stored, and a composition is kept apart from the text and appears only in
 * displayText(). A selection changes what the next edit or cursor move does.
 */
#include <gtest/gtest.h>

#include "engine/shell/TextEditBuffer.h"

using qv::TextEditBuffer;

TEST(TextEditBuffer, EditsWholeCharactersOfKoreanText) {
    TextEditBuffer b;
    b.setText("가나다");
    // Each of the three syllables takes 3 bytes, so the end is at 9. One step left goes to 6, and
    // backspace then removes bytes 3 to 5.
    EXPECT_EQ(b.cursor(), 9u);
    b.moveLeft();
    b.backspace();  // removes 나
    EXPECT_EQ(b.text(), "가다");
    b.insert("A");
    EXPECT_EQ(b.text(), "가A다");
    b.moveHome();
    b.deleteForward();
    EXPECT_EQ(b.text(), "A다");
    b.moveEnd();
    // At the end of the text, moving right and deleting forward change nothing, and the same holds
    // below for moving left and backspace at the start.
    b.moveRight();
    b.deleteForward();
    EXPECT_EQ(b.text(), "A다");
    b.moveHome();
    b.moveLeft();
    b.backspace();
    EXPECT_EQ(b.text(), "A다");
    EXPECT_EQ(b.charCount(), 2u);
}

TEST(TextEditBuffer, ShowsTheCompositionAtTheCursorUntilItIsCommitted) {
    TextEditBuffer b;
    b.setText("ab");
    b.moveLeft();
    b.setComposition("한");
    EXPECT_EQ(b.text(), "ab");
    EXPECT_EQ(b.displayText(), "a한b");
    // Committing inserts the text and clears the composition in one step. If the composition
    // stayed, 한 would be shown twice.
    b.insert("한");
    EXPECT_EQ(b.displayText(), "a한b");
    EXPECT_TRUE(b.composition().empty());
}

TEST(TextEditBuffer, DropsInvalidBytesAndControlCharacters) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"a\nb\tc\x7f", "abc"},
        {"\xff\xfe ok", " ok"},
        {"\xc0\xaf", ""},                  // overlong '/'
        {"\xed\xa0\x80x", "x"},            // a UTF-16 surrogate
        {"\xe4\xb8", ""},                  // cut short
        {"\xf4\x90\x80\x80", ""},          // past U+10FFFF
        {"\xf0\x9f\x8e\xb2 \xea\xb0\x80", "\xf0\x9f\x8e\xb2 \xea\xb0\x80"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextEditBuffer::clean(c.in), c.out) << c.in;
}

TEST(TextEditBuffer, StopsGrowingAtTheCharacterLimit) {
    TextEditBuffer b;
    std::string many;
    // Each character is 3 bytes long, so a limit that counted bytes would stop at a third of the
    // expected number.
    for (size_t i = 0; i < TextEditBuffer::kMaxChars + 10; ++i) many += "가";
    b.setText(many);
    EXPECT_EQ(b.charCount(), TextEditBuffer::kMaxChars);
    b.insert("x");
    EXPECT_EQ(b.charCount(), TextEditBuffer::kMaxChars);
    // Cleaning would drop a character cut short, so an unchanged result shows that the cut fell
    // between characters.
    EXPECT_EQ(TextEditBuffer::clean(b.text()), b.text());
}

TEST(TextEditBuffer, ASelectionIsReplacedByTypingAndRemovedByDeleting) {
    // The text is 3 + 1 = 4 bytes long. Left collapses the selection to its start at 0 and right
    // to its end at 4, with no further step. Composing removes the selected text at once, before
    // anything is committed. The newline in the last row is cleaned away to nothing, so the
    // selection must survive it.
    struct Case {
        const char* name;
        void (*edit)(TextEditBuffer&);
        std::string text;
        size_t cursor;
    } cases[] = {
        {"typing", [](TextEditBuffer& b) { b.insert("40"); }, "40", 2},
        {"composing", [](TextEditBuffer& b) { b.setComposition("ㄱ"); }, "", 0},
        {"backspace", [](TextEditBuffer& b) { b.backspace(); }, "", 0},
        {"delete", [](TextEditBuffer& b) { b.deleteForward(); }, "", 0},
        {"left", [](TextEditBuffer& b) { b.moveLeft(); }, "가5", 0},
        {"right", [](TextEditBuffer& b) { b.moveRight(); }, "가5", 4},
        {"home", [](TextEditBuffer& b) { b.moveHome(); }, "가5", 0},
        {"nothing typed", [](TextEditBuffer& b) { b.insert("\n"); }, "가5", 4},
    };
    for (const auto& c : cases) {
        TextEditBuffer b;
        b.setText("가5");
        b.selectAll();
        c.edit(b);
        EXPECT_EQ(b.text(), c.text) << c.name;
        EXPECT_EQ(b.cursor(), c.cursor) << c.name;
        const bool kept = std::string(c.name) == "nothing typed";
        EXPECT_EQ(b.hasSelection(), kept) << c.name;
    }
}

TEST(TextEditBuffer, TheCallersLimitHoldsWhileTypingAndOverASelection) {
    TextEditBuffer b;
    b.setMaxChars(10);
    b.setText("Player 1");
    // Player 1 has 8 characters, which leaves room for 2 of the 3 under the limit of 10.
    b.insert("김민준");  // after the text: only two fit
    EXPECT_EQ(b.text(), "Player 1김민");
    b.setComposition("ㅈ");  // full: nothing more is shown either
    EXPECT_EQ(b.displayText(), "Player 1김민");
    b.selectAll();
    // The selected characters are about to go, so they do not count against the limit and all 3
    // new ones fit.
    b.insert("김민준");  // over the selection: the whole name fits
    EXPECT_EQ(b.text(), "김민준");
    b.setMaxChars(2);  // a lower limit cuts the text, never inside a character
    EXPECT_EQ(b.text(), "김민");
    // A limit of 0 stands for the buffer's own maximum, not for an empty text.
    b.setMaxChars(0);
    EXPECT_EQ(b.maxChars(), TextEditBuffer::kMaxChars);
}
