/*
 * Checks how the EventSystem delivers messages and timers, on a virtual clock that makes due times
 * exact to the millisecond. Delayed messages and timers come due inside frame(), which moves the
 * clock and updates BasicSystem, while a message with delay 0 is delivered inside postMessage
 * itself. The callbacks append to one log, so its order shows the order of delivery. The bus is
 * shared by the process, so handlers and timers are registered through a Helper that takes them
 * back, and TearDown checks that none is left.
 */
#include "system/base/EventSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"
#include "engine/platform/TimeSource.h"

namespace {

// The process-wide bus driven frame by frame on a virtual clock.
class Bus : public ::testing::Test {
protected:
    // The source goes virtual before startClock, because startClock takes its first reading from
    // it; the other order would start from wall time.
    void SetUp() override {
        qv::TimeSource::inst().useVirtual(10000 * 1000);
        sys().startClock();
    }
    // The helper is cleared before the drain, so that messages still waiting find no callback of
    // this test. The counts then show whether a registration has leaked into the shared bus.
    void TearDown() override {
        helper.clear();
        frame(1000000);  // drain anything still waiting
        EXPECT_EQ(bus().handlerCount(), 0u);
        EXPECT_EQ(bus().timerCount(), 0u);
        qv::TimeSource::inst().useWall();
    }
    static EventSystem& bus() { return AEL::BaseSystem<EventSystem>::inst(); }
    static BasicSystem& sys() { return AEL::BaseSystem<BasicSystem>::inst(); }
    // Advancing the source is not enough: the services see the new time only after beginFrame, and
    // the bus delivers in the update. The product is taken in 64 bits because an int would
    // overflow from 2,147,484 ms on.
    static void frame(int ms) {
        qv::TimeSource::inst().advanceMicros(int64_t{ms} * 1000), qv::TimeSource::inst().beginFrame();
        sys().update();
    }
    // A callback that appends tag (and the argument) to the log.
    EventSystem::Callback note(const std::string& tag) {
        return [this, tag](int arg) { log.push_back(tag + ":" + std::to_string(arg)); };
    }

    // Each test gets a new fixture and so new ids, which keeps handlers and messages of different
    // tests apart.
    const int kA = EventSystem::GenUniqueID();
    const int kB = EventSystem::GenUniqueID();
    EventSystem::Helper helper;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

std::string tagged(const char* tag, int id) { return std::string(tag) + ":" + std::to_string(id); }

TEST_F(Bus, MessageIdsAreDistinctAndNeverTheWildcard) {
    const int a = EventSystem::GenUniqueID();
    const int b = EventSystem::GenUniqueID();
    EXPECT_GT(a, EventSystem::kAnyMessage);
    EXPECT_EQ(b, a + 1);
}

TEST_F(Bus, WildcardHearsEveryMessageWithItsRealId) {
    helper.add(EventSystem::kAnyMessage, note("any"));
    helper.add(kA, note("a"));
    bus().postMessage(kA, 0);
    bus().postMessage(kB, 0);
    // The callback argument is the id of the message sent, so the wildcard entry for kB shows kB
    // and not kAnyMessage.
    EXPECT_EQ(log, (Log{tagged("any", kA), tagged("a", kA), tagged("any", kB)}));
}

TEST_F(Bus, HandlersRunInRegistrationOrder) {
    helper.add(kA, note("first"));
    helper.add(EventSystem::kAnyMessage, note("any"));
    helper.add(kA, note("second"));
    bus().postMessageNow(kA);
    EXPECT_EQ(log, (Log{tagged("first", kA), tagged("any", kA), tagged("second", kA)}));
}

TEST_F(Bus, DelayZeroDeliversBeforeReturningOthersWaitForTheirFrame) {
    helper.add(kA, note("a"));
    bus().postMessage(kA, 0);
    EXPECT_EQ(log.size(), 1u);
    bus().postMessage(kA, 500);
    frame(0);
    frame(499);
    EXPECT_EQ(log.size(), 1u);
    // 499 + 1 = 500: a message is due in the frame whose time equals its due time, not in the one
    // after.
    frame(1);
    EXPECT_EQ(log.size(), 2u);
    frame(1000);
    EXPECT_EQ(log.size(), 2u) << "delivered once";
}

TEST_F(Bus, DelayedMessagesArriveByDueTimeThenPostingOrder) {
    helper.add(EventSystem::kAnyMessage, note("m"));
    const int c = EventSystem::GenUniqueID();
    bus().postMessage(kA, 300);
    bus().postMessage(kB, 100);
    bus().postMessage(c, 300);
    frame(50);
    const int d = EventSystem::GenUniqueID();
    bus().postMessage(d, 250);  // due with kA and c, posted later
    // One long frame makes all four due together, so the order comes from the bus: kB at 100
    // first, then the three due at 300 as they were posted.
    frame(1000);
    EXPECT_EQ(log, (Log{tagged("m", kB), tagged("m", kA), tagged("m", c), tagged("m", d)}));
}

TEST_F(Bus, TimerFiresOnceWithArgumentOne) {
    helper.addUpdator(400, note("t"));
    frame(399);
    EXPECT_TRUE(log.empty());
    frame(1);
    EXPECT_EQ(log, (Log{"t:1"}));
    frame(400);
    frame(10000);
    EXPECT_EQ(log.size(), 1u);
    helper.clear();  // the fired timer's id is still listed; removing it is harmless
}

TEST_F(Bus, TimersDueTogetherFireInRegistrationOrderBeforeMessages) {
    helper.add(kA, note("msg"));
    bus().postMessage(kA, 100);
    helper.addUpdator(200, note("late"));
    helper.addUpdator(100, note("early"));
    frame(500);
    // Due time does not sort timers: "late" was due at 200 and "early" at 100, yet the first
    // registered fires first. The message was due at 100 too and still comes after both.
    EXPECT_EQ(log, (Log{"late:1", "early:1", tagged("msg", kA)}));
}

TEST_F(Bus, UnregisteredOrOwnerlessTimersNeverFire) {
    const int id = helper.addUpdator(100, note("gone"));
    bus().unregister(id);
    {
        // The end of this scope destroys the helper, which unregisters its timer and its handler,
        // so neither the message nor the frame below reaches them.
        EventSystem::Helper owner;
        owner.addUpdator(100, note("owner"));
        owner.add(kA, note("owner-handler"));
    }
    bus().postMessage(kA, 0);
    frame(200);
    EXPECT_TRUE(log.empty());
    bus().unregister(id);      // twice
    bus().unregister(123456);  // never issued
}

TEST_F(Bus, UpdateWithNothingDueDoesNothing) {
    frame(16);
    frame(16);
    EXPECT_EQ(sys().getElapsed(), 16);
    EXPECT_EQ(bus().waitingCount(), 0u);
    EXPECT_TRUE(log.empty());
}

TEST_F(Bus, NestedImmediateMessageRunsInsideTheCallback) {
    helper.add(kA, [this](int) {
        log.push_back("a-in");
        bus().postMessage(kB, 0);
        log.push_back("a-out");
    });
    helper.add(kB, note("b"));
    bus().postMessage(kA, 0);
    EXPECT_EQ(log, (Log{"a-in", tagged("b", kB), "a-out"}));
}

TEST_F(Bus, HandlerRemovedDuringDeliveryIsNotCalled) {
    // Captured by reference, because the id exists only after the first handler has been
    // registered. The bus has to check that a handler is still registered just before calling it,
    // not only when delivery starts.
    int second = -1;
    helper.add(kA, [&](int) {
        log.push_back("first");
        bus().unregister(second);
    });
    second = helper.add(kA, note("second"));
    bus().postMessage(kA, 0);
    bus().postMessage(kA, 0);
    EXPECT_EQ(log, (Log{"first", "first"}));
}

TEST_F(Bus, HandlerMayRemoveItselfAndOwnersMayClearDuringDelivery) {
    auto owner = std::make_unique<EventSystem::Helper>();
    // The callback removes the registration it is running from, so the bus must cope with losing
    // that entry, and the one after it, in the middle of a delivery.
    owner->add(kA, [&](int) {
        log.push_back("once");
        owner->clear();
    });
    owner->add(kA, note("never"));
    bus().postMessage(kA, 0);
    bus().postMessage(kA, 0);
    EXPECT_EQ(log, (Log{"once"}));
}

TEST_F(Bus, HandlerRegisteredDuringDeliveryHearsOnlyLaterMessages) {
    helper.add(kA, [&](int) {
        // The empty log limits this to the first message; otherwise each message would add one
        // more handler.
        if (log.empty()) helper.add(kA, note("new"));
        log.push_back("old");
    });
    bus().postMessage(kA, 0);
    EXPECT_EQ(log, (Log{"old"}));
    bus().postMessage(kA, 0);
    EXPECT_EQ(log, (Log{"old", "old", tagged("new", kA)}));
}

TEST_F(Bus, TimerRemovedByAnEarlierTimerOfTheSameFrameDoesNotFire) {
    int victim = -1;
    helper.addUpdator(100, [&](int) {
        log.push_back("killer");
        bus().unregister(victim);
    });
    victim = helper.addUpdator(100, note("victim"));
    frame(100);
    frame(100);
    EXPECT_EQ(log, (Log{"killer"}));
}

TEST_F(Bus, TimerAddedByATimerWaitsForALaterFrame) {
    helper.addUpdator(10, [&](int) {
        log.push_back("outer");
        // With delay 0 the inner timer is due already, but a frame does not fire timers added
        // while it fires others. A timer that keeps adding itself therefore cannot hold up a frame
        // for ever.
        helper.addUpdator(0, note("inner"));
    });
    frame(10);
    EXPECT_EQ(log, (Log{"outer"}));
    frame(0);
    EXPECT_EQ(log, (Log{"outer", "inner:1"}));
}

TEST_F(Bus, EmptyCallbackIsSkippedNotThrown) {
    // An empty callback may be registered like a real one; it is passed over and does not stop the
    // handlers behind it.
    helper.add(kA, EventSystem::Callback());
    helper.addUpdator(0, EventSystem::Callback());
    helper.add(kA, note("after"));
    EXPECT_NO_THROW(bus().postMessage(kA, 0));
    EXPECT_NO_THROW(frame(1));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Bus, InitializeNeverReusesALiveRegistrationId) {
    const int first = helper.add(kA, note("a"));
    // Both handlers hear the message below, so initialize() keeps live registrations. Its id count
    // must not start over, or unregistering one id could hit the other handler.
    bus().initialize();
    const int second = helper.add(kA, note("b"));
    EXPECT_NE(first, second);
    bus().postMessage(kA, 0);
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
