#include "system/base/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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

TEST(Clock, WallClockCountsMillisecondsFromTheFirstCall) {
    useWallClock();
    const int first = getCurTime();
    EXPECT_GE(first, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int d = getCurTime() - first;
    EXPECT_GE(d, 99);
    EXPECT_LT(d, 1000) << "loose upper bound: a busy machine may be slow";
}

TEST(Clock, VirtualClockMovesOnlyWhenAdvanced) {
    useVirtualClock(1000);
    EXPECT_EQ(getCurTime(), 1000);
    advanceVirtualClock(16);
    EXPECT_EQ(getCurTime(), 1016);
    EXPECT_TRUE(isVirtualClock());
    useWallClock();
    EXPECT_FALSE(isVirtualClock());
}

TEST(BasicSystem, FrameUpdatesGiveElapsedTimeAndTheTick) {
    useVirtualClock(500);
    BasicSystem& sys = AEL::BaseSystem<BasicSystem>::inst();
    sys.startClock();
    EXPECT_EQ(sys.getCurrentTime(), 500);
    EXPECT_EQ(sys.getElapsed(), 0);
    advanceVirtualClock(16);
    sys.update();
    advanceVirtualClock(16);
    sys.update();
    EXPECT_EQ(sys.getElapsed(), 16);
    EXPECT_EQ(sys.getCurrentTime(), 532);
    EXPECT_EQ(NodeUtilTick::msCurTick, 532);
    useWallClock();
}

}  // namespace
