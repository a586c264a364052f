/*
 * Checks the shared clock in its two modes, wall time and hand-driven virtual time, and that a
 * switch between them does not turn it back. Both tests end in wall time because the clock
 * outlives them.
 */
#include "engine/platform/TimeSource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

TEST(TimeSource, SixtyFramesOfASixtiethMakeExactlyOneSecond) {
    qv::TimeSource& time = qv::TimeSource::inst();
    time.useVirtual(0);
    // A sixtieth is 16,666.67 µs. Rounding each step by itself would end at 1,000,020 or 999,960,
    // so the fraction has to be carried from step to step.
    for (int i = 0; i < 60; ++i) time.advanceSeconds(1.0 / 60);
    EXPECT_EQ(time.nowMicros(), 1'000'000);
    EXPECT_EQ(time.frameMicros(), 0) << "the frame reading moves only when a frame begins";
    time.beginFrame();
    EXPECT_EQ(time.frameMillis(), 1000);
    time.useWall();
    EXPECT_GE(time.nowMicros(), 1'000'000) << "switching kinds of time never goes back";
}

TEST(TimeSource, WallTimeRunsOnAndVirtualTimeStandsStill) {
    qv::TimeSource& time = qv::TimeSource::inst();
    time.useWall();
    const int64_t a = time.nowMicros();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Leaves one millisecond of slack below the 20 ms sleep.
    EXPECT_GE(time.nowMicros() - a, 19'000);
    time.advanceMicros(5'000'000);
    EXPECT_LT(time.nowMicros() - a, 5'000'000) << "wall time is not advanced by hand";

    time.useVirtual();
    const int64_t v = time.nowMicros();
    EXPECT_GE(v, a + 19'000) << "virtual time continues from the wall reading";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(time.nowMicros(), v);
    time.useWall();
}

}  // namespace
