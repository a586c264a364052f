/*
 * Checks that the CSV reader is a plain splitter: a line feed ends a line, a comma ends a cell,
 * and quotes, blanks and carriage returns stay in the cell as text. Lookups outside the table must
 * answer with null or empty text, so callers can probe without knowing its size.
 */
#include <gtest/gtest.h>

#include "ael/AECsv.h"

using namespace AEL;

namespace {

std::vector<std::vector<std::string>> cellsOf(const AECsv& csv) {
    std::vector<std::vector<std::string>> out;
    csv.foreachLines([&](const AECsvLinePtr& l) { out.push_back(l->cells); });
    return out;
}

}  // namespace

TEST(Csv, SplitsOnCommasAndLineFeedsOnly) {
    using Table = std::vector<std::vector<std::string>>;
    // A text has one line more than it has line feeds, so a final line feed adds a line with one
    // empty cell, and even empty text gives one such line.
    struct { const char* text; Table want; } cases[] = {
        {"1,2,3\n4,,6", {{"1", "2", "3"}, {"4", "", "6"}}},
        {"1,2,3\n4,,6\n", {{"1", "2", "3"}, {"4", "", "6"}, {""}}},
        {"", {{""}}},
        {"\n\n", {{""}, {""}, {""}}},
        {"a\r\nb", {{"a\r"}, {"b"}}},
        {"\"x,y\", 'q' ", {{"\"x", "y\"", " 'q' "}}},
        {",", {{"", ""}}},
    };
    for (auto& c : cases) {
        AECsv csv;
        csv.load(c.text);
        EXPECT_EQ(cellsOf(csv), c.want) << c.text;
    }
}

TEST(Csv, OutOfRangeLookupsGiveNullOrEmpty) {
    AECsv csv;
    csv.load("1,2,3\n4,,6\n");
    EXPECT_EQ(csv.getItem(1, 2), "6");
    EXPECT_EQ(csv.getItem(1, 1), "");
    for (auto [l, c] : {std::pair{0, 3}, {5, 0}, {-1, 0}, {0, -1}}) EXPECT_EQ(csv.getItem(l, c), "");
    EXPECT_TRUE(csv.getLine(2));
    EXPECT_FALSE(csv.getLine(3));
    EXPECT_FALSE(csv.getLine(-1));
    int calls = 0;
    csv.foreachLines([&](const AECsvLinePtr&) { ++calls; }, 1);
    csv.foreachLines([&](const AECsvLinePtr&) { ++calls; }, 3);
    csv.foreachLines([&](const AECsvLinePtr&) { ++calls; }, -1);
    EXPECT_EQ(calls, 2);
}

TEST(Csv, LoadingAgainReplacesTheTable) {
    AECsv csv;
    csv.load("a,b\nc");
    // The length is given because a plain literal would already end at the NUL before load saw it.
    csv.load(std::string("x\0y", 3));  // stops at the NUL
    EXPECT_EQ(cellsOf(csv), (std::vector<std::vector<std::string>>{{"x"}}));
}
