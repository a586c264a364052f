/*
 * Checks that formatNameNotice() puts the name in at the first %s only and never treats the text
 * as a printf format, so that stray or unknown percent codes do no harm.
 */
#include "scenes/game/NameNotice.h"

#include <gtest/gtest.h>

struct NoticeCase {
    const char* format;
    const char* expected;
};

class NameNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(NameNotice, TakesTheNameOnceAndLeavesOtherPercentSignsAsWritten) {
    EXPECT_EQ(formatNameNotice(GetParam().format, "Mina"), GetParam().expected);
}

// In "%%s is %s" the pair %% is read first and gives one percent sign; the s after it is then
// plain text, and the name goes in at the later %s.
INSTANTIATE_TEST_SUITE_P(Formats, NameNotice,
                         ::testing::Values(NoticeCase{"%s, your turn", "Mina, your turn"},
                                           NoticeCase{"%s 차례입니다", "Mina 차례입니다"},
                                           NoticeCase{"%d's turn", "%d's turn"},
                                           NoticeCase{"100% %s", "100% Mina"},
                                           NoticeCase{"%", "%"},
                                           NoticeCase{"%s%", "Mina%"},
                                           NoticeCase{"%%s is %s", "%s is Mina"},
                                           NoticeCase{"%s and %s", "Mina and %s"},
                                           NoticeCase{"%n%x%p", "%n%x%p"},
                                           NoticeCase{"", ""}));

// The inserted name is not scanned again.
TEST(NameNoticeName, IsInsertedAsTextEvenWhenItHoldsPercentSigns) {
    EXPECT_EQ(formatNameNotice("%s!", "%s%d"), "%s%d!");
}
