/*
 * Checks the two readings of time the game uses: getCurTime, which follows qv::TimeSource at once,
 * and BasicSystem, whose time moves only with the frames. The time source and the BaseSystem
 * instances are shared by the whole process, so a test that goes over to virtual time goes back to
 * wall time at its end. A frame is made in a fixed order: advance the source, begin the frame,
 * then update.
 */
#include "system/base/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/TimeSource.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"
#include "system/base/NodeUtilTick.h"

namespace {

struct Probe {
    int value = 0;
};

TEST(BaseSystem, GivesOneValueInitialisedInstance) {
    Probe& a = AEL::BaseSystem<Probe>::inst();
    EXPECT_EQ(a.value, 0);
    a.value = 5;
    EXPECT_EQ(&AEL::BaseSystem<Probe>::inst(), &a);
    EXPECT_EQ(AEL::BaseSystem<Probe>::inst().value, 5);
}

TEST(Clock, WallClockCountsMilliseconds) {
    qv::TimeSource::inst().useWall();
    const int first = getCurTime();
    EXPECT_GE(first, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int d = getCurTime() - first;
    EXPECT_GE(d, 99);
    EXPECT_LT(d, 1000) << "loose upper bound: a busy machine may be slow";
}

TEST(Clock, IsAViewOfTheVirtualTimeSource) {
    qv::TimeSource& time = qv::TimeSource::inst();
    time.useVirtual(1000 * 1000);
    EXPECT_EQ(getCurTime(), 1000);
    time.advanceMicros(16'999);
    // 1000 ms plus 16.999 ms is 1016.999 ms, which rounding would have turned into 1017.
    EXPECT_EQ(getCurTime(), 1016) << "whole milliseconds, truncated";
    time.useWall();
}

TEST(BasicSystem, FrameUpdatesGiveElapsedTimeAndTheTick) {
    qv::TimeSource& time = qv::TimeSource::inst();
    time.useVirtual(500 * 1000);
    BasicSystem& sys = AEL::BaseSystem<BasicSystem>::inst();
    sys.startClock();
    EXPECT_EQ(sys.getCurrentTime(), 500);
    EXPECT_EQ(sys.getElapsed(), 0);
    for (int i = 0; i < 2; ++i) {
        time.advanceMicros(16 * 1000);
        time.beginFrame();
        sys.update();
    }
    // Elapsed time covers the last frame alone, 16 ms, while the current time adds up both: 500 +
    // 2 * 16 = 532.
    EXPECT_EQ(sys.getElapsed(), 16);
    EXPECT_EQ(sys.getCurrentTime(), 532);
    EXPECT_EQ(NodeUtilTick::msCurTick, 532);
    time.useWall();
}

TEST(BasicSystem, CurrentTimeIsTheFramesReadingEvenBeforeTheUpdate) {
    qv::TimeSource& time = qv::TimeSource::inst();
    time.useVirtual(0);
    BasicSystem& sys = AEL::BaseSystem<BasicSystem>::inst();
    sys.startClock();
    time.advanceMicros(40 * 1000);
    EXPECT_EQ(sys.getCurrentTime(), 0) << "time moves for the services only when a frame begins";
    time.beginFrame();
    EXPECT_EQ(sys.getCurrentTime(), 40);
    time.useWall();
}

}  // namespace
