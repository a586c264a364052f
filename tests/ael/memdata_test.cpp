/*
 * Checks how MemData moves its position through a byte buffer. Reads and writes advance it, while
 * a read that does not fit is refused whole and leaves it in place. Strings are stored as a
 * four-byte count followed by their bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ael/MemData.h"

using namespace AEL;

TEST(MemData, ReadsStopAtTheEndWithoutMoving) {
    MemData m(Bytes{1, 2, 3, 4, 5, 6, 7, 8});
    uint32_t a = 0, b = 0;
    m.read(&a, 4);
    m.read(&b, 4);
    // The first byte is the lowest: 1, 2, 3, 4 read as 0x04030201.
    EXPECT_EQ(a, 0x04030201u);
    EXPECT_EQ(b, 0x08070605u);
    EXPECT_EQ(m.getPosition(), 8u);
    uint8_t c = 0xAA;
    m.read(&c, 1);
    EXPECT_EQ(c, 0xAA);
    EXPECT_EQ(m.getPosition(), 8u);
}

TEST(MemData, GrowsByDoublingFromSixteen) {
    MemData m;
    uint8_t bytes[40] = {};
    m.write(bytes, 1);
    EXPECT_EQ(m.size(), 16u);
    // Position 1 + 20 = 21 no longer fits in 16.
    m.write(bytes, 20);
    EXPECT_EQ(m.size(), 32u);
    m.write(bytes, 11);  // position 32 reaches the size: grows again
    EXPECT_EQ(m.size(), 64u);
    EXPECT_EQ(m.length(), 32u);
    m.reset();
    EXPECT_EQ(m.size(), 0u);
    EXPECT_EQ(m.getPosition(), 0u);
}

TEST(MemData, StringsRoundTripAndBadCountsAreRefused) {
    MemData w;
    w.write(std::string("hello"));
    w.write(std::string(""));
    MemData r(Bytes(w.data(), w.data() + w.length()));
    EXPECT_EQ(r.readString(), "hello");
    std::string s = "x";
    EXPECT_TRUE(r.readString(s));
    EXPECT_EQ(s, "");
    EXPECT_FALSE(r.readString(s));  // fewer than 4 bytes left
    // "hello" takes 4 + 5 bytes and the empty string 4.
    EXPECT_EQ(r.getPosition(), 13u);

    // Negative, longer than the 4 bytes left, and large enough to overflow if added to a position.
    for (int32_t count : {-1, 100, INT32_MAX}) {
        Bytes bad(8, 'z');
        std::memcpy(bad.data(), &count, 4);
        MemData m(bad);
        EXPECT_FALSE(m.readString(s)) << count;
        EXPECT_EQ(m.getPosition(), 0u);
    }
}

TEST(MemData, HashTwiceRestoresTheBytes) {
    MemData m(Bytes{0x00, 0x0F, 0xF0, 0xFF});
    // Byte 0xA5 of the key is XORed in: 0xFF becomes 0x5A.
    m.hash(0x1A5);
    EXPECT_EQ(m.data()[0], 0xA5);
    EXPECT_EQ(m.data()[3], 0x5A);
    m.hash(0x1A5);
    EXPECT_EQ(Bytes(m.data(), m.data() + 4), (Bytes{0x00, 0x0F, 0xF0, 0xFF}));
}
