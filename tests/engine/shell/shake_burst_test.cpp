#include <gtest/gtest.h>

#include <cmath>

#include "engine/shell/ShakeBurst.h"

// The throw pad's detector: |Δ(x+y+z)| / seconds between samples > 30.
static double speed(const qv::AccelSample& a, const qv::AccelSample& b, double dtMs) {
    return std::fabs((b.x + b.y + b.z) - (a.x + a.y + a.z)) / (dtMs * 0.001);
}

TEST(ShakeBurst, EveryStepOfABurstCountsAsAShakeDownToTenFramesASecond) {
    qv::ShakeBurst burst;
    qv::AccelSample s;
    EXPECT_FALSE(burst.next(s));
    burst.start();
    std::vector<qv::AccelSample> got;
    while (burst.next(s)) got.push_back(s);
    ASSERT_EQ(got.size(), size_t(qv::ShakeBurst::kSamples));
    for (size_t i = 1; i < got.size(); ++i) EXPECT_GT(speed(got[i - 1], got[i], 100.0), 30.0) << i;
    EXPECT_FALSE(burst.active());
}

TEST(FlickDetector, AQuickStrokeAndReturnIsAFlickButSlowOrOneWayMovesAreNot) {
    qv::FlickDetector f;
    // A slow sweep back and forth over two seconds.
    bool any = false;
    for (int t = 0; t <= 2000; t += 20) any |= f.feed(t, 300 + 150 * std::sin(t / 2000.0 * 6.283), 400);
    EXPECT_FALSE(any);
    // One fast stroke that does not come back.
    for (int i = 0; i <= 10; ++i) any |= f.feed(3000 + i * 10, 100 + i * 30, 400);
    EXPECT_FALSE(any);
    // Out 150 points and back in 200 ms.
    long long t = 5000;
    bool flick = false;
    for (int i = 0; i <= 10; ++i) flick |= f.feed(t += 10, 300 + i * 15, 400);
    for (int i = 0; i <= 10; ++i) flick |= f.feed(t += 10, 450 - i * 15, 400);
    EXPECT_TRUE(flick);
    // Right after, a second flick is held back by the cool-down.
    flick = false;
    for (int i = 0; i <= 10; ++i) flick |= f.feed(t += 10, 300 + i * 15, 400);
    for (int i = 0; i <= 10; ++i) flick |= f.feed(t += 10, 450 - i * 15, 400);
    EXPECT_FALSE(flick);
}
