/*
 * Checks the calls that go from the game to the platform and the answers that come back. A call
 * leaves as class name, method name and texts through the installed qv::PlatformBridge, for which
 * the tests put in bridges that record calls or answer late. An answer may come on another thread;
 * it waits in MainThreadQueue until runPending() runs it on the frame thread, and the end of an
 * advertisement then travels on as an EventSystem message. Bridge, queue and clock are shared by
 * the process, so TearDown resets all three.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformBridge.h"
#include "system/ADManager.h"
#include "system/AppUtil.h"
#include "system/base/BaseSystem.h"
#include "system/base/BasicSystem.h"
#include "engine/platform/TimeSource.h"
#include "system/base/EventSystem.h"

namespace {

// Records each call; knows only the methods named in `known`.
struct RecordingBridge : qv::PlatformBridge {
    // The log is borrowed and must outlive the bridge. knowsAll is the answer to each call: true
    // acts as a platform that has the methods, false as one without them.
    RecordingBridge(std::vector<std::string>* log, bool knowsAll) : calls(log), all(knowsAll) {}
    bool callStatic(const std::string& cls, const std::string& method,
                    const std::vector<std::string>& args = {}) override {
        // Gives "class.method|arg|arg". An empty argument still adds its bar, so it can be told
        // from one that was not passed.
        std::string line = cls + "." + method;
        for (const auto& a : args) line += "|" + a;
        calls->push_back(line);
        return all;
    }
    std::vector<std::string>* calls;
    bool all;
};

class PlatformBridges : public ::testing::Test {
protected:
    void install(bool knowsAll) {
        qv::PlatformBridge::install(std::make_unique<RecordingBridge>(&calls, knowsAll));
    }
    // The bridge writes into the calls of this fixture, so it is taken out before the fixture
    // goes. Tasks still queued are dropped unrun, since they may refer to locals of the finished
    // test.
    void TearDown() override {
        qv::PlatformBridge::install(nullptr);
        qv::MainThreadQueue::inst().clear();
        qv::TimeSource::inst().useWall();
    }
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(PlatformBridges, AdvertisingCallsNameTheirPlatformMethods) {
    install(true);
    ADManager::ShowBannerAD();
    ADManager::HideBannerAD();
    ADManager::LoadInterstitialAD();
    ADManager::ShowInterstitialAD();
    ADManager::ADFunc("Other");
    const std::string c = "com/ferngate/AD/ADManager.";
    EXPECT_EQ(calls,
              (std::vector<std::string>{c + "ShowBannerAD", c + "HideBannerAD", c + "LoadInterstitialAD",
                                        c + "ShowInterstitialAD", c + "Other"}));
    EXPECT_TRUE(ADManager::IsADOn());
}

TEST_F(PlatformBridges, LinksAndMailPassTheirTextsInOrder) {
    install(false);  // as without the platform classes: nothing happens, and mail says so
    AppUtil::OpenURL("https://example.org/윷", true);
    EXPECT_FALSE(AppUtil::SendMail("a@b.c", "subject", "body", ""));
    const std::string c = "com/ferngate/AEL/AppUtil.";
    // The second argument of OpenURL does not reach the platform, while the empty last text of the
    // mail does and leaves the closing bar.
    EXPECT_EQ(calls, (std::vector<std::string>{c + "OpenURL|https://example.org/윷",
                                               c + "SendMail|a@b.c|subject|body|"}));
}

namespace {

// Answers a mail's outcome from another thread, after the call returned.
struct LateOutcomeBridge : qv::PlatformBridge {
    explicit LateOutcomeBridge(bool done) : m_done(done) {}
    bool callStatic(const std::string&, const std::string&, const std::vector<std::string>&) override {
        return true;
    }
    // Returns at once and gives the outcome later from its own thread. The callback is copied into
    // that thread, because the parameter is gone once this call has returned.
    void callStaticWithOutcome(const std::string&, const std::string&, const std::vector<std::string>&,
                               std::function<void(bool)> outcome) override {
        bool done = m_done;
        // Answers only once the call has returned (the test says when).
        late = std::thread([this, outcome, done] {
            while (!returned.load()) std::this_thread::yield();
            outcome(done);
        });
    }
    // Destroying a std::thread that is still joinable ends the program, and the thread reads a
    // member of this object, so it has to finish first. The check covers a test that has joined it
    // already.
    ~LateOutcomeBridge() override {
        if (late.joinable()) late.join();
    }
    bool m_done;
    std::atomic<bool> returned{false};
    std::thread late;
};

}  // namespace

TEST_F(PlatformBridges, MailThatFailsAfterTheCallIsReportedOnTheFrameThread) {
    for (bool done : {false, true}) {
        auto bridge = std::make_unique<LateOutcomeBridge>(done);
        // Taken before the move, because the installed bridge belongs to PlatformBridge afterwards
        // and the test still has to release and join its thread.
        LateOutcomeBridge* b = bridge.get();
        qv::PlatformBridge::install(std::move(bridge));
        std::vector<std::thread::id> failedOn;
        // True in both rounds, since the call was accepted and its outcome is not known yet. A
        // failure is told only through the callback.
        EXPECT_TRUE(AppUtil::SendMail("a@b.c", "s", "b", "", [&] { failedOn.push_back(std::this_thread::get_id()); }));
        b->returned.store(true);
        // After the join the outcome has surely been given, so the empty list below means that the
        // callback was queued and not run on the other thread.
        b->late.join();
        EXPECT_TRUE(failedOn.empty());  // only queued so far
        qv::MainThreadQueue::inst().runPending();
        if (done)
            EXPECT_TRUE(failedOn.empty());
        else
            EXPECT_EQ(failedOn, std::vector<std::thread::id>{std::this_thread::get_id()});
    }
}

// Something must follow the scheme, and a blank spoils the address. The scheme may be in capitals,
// as the last case shows.
TEST_F(PlatformBridges, OnlyHttpAndHttpsLinksCountAsWebAddresses) {
    for (const char* url : {"", "http://", "ftp://example.org", "example.org", "https://a b", "mailto:a@b.c"})
        EXPECT_FALSE(AppUtil::IsWebAddress(url)) << url;
    for (const char* url : {"https://example.org/x", "HTTP://example.org"}) EXPECT_TRUE(AppUtil::IsWebAddress(url)) << url;
}

TEST_F(PlatformBridges, ClosedAdvertisementIsAnnouncedOnTheFrameThreadHalfASecondLater) {
    qv::TimeSource::inst().useVirtual(1000 * 1000);
    auto& bus = AEL::BaseSystem<EventSystem>::inst();
    auto& frame = AEL::BaseSystem<BasicSystem>::inst();
    frame.update();
    std::vector<std::thread::id> deliveredOn;
    EventSystem::Helper helper;
    helper.add(ADManager::kEventDoneInterstitial,
               [&](int) { deliveredOn.push_back(std::this_thread::get_id()); });

    std::thread platform([] { qv::PlatformBridge::notifyInterstitialClosed(); });
    platform.join();
    EXPECT_TRUE(deliveredOn.empty());  // the platform thread only queued work

    // The bus is updated before the queue runs, so a message posted by a queued task starts its
    // delay at this step's time and can arrive in a later step at the earliest.
    auto frameStep = [&](int ms) {
        qv::TimeSource::inst().advanceMicros(int64_t{ms} * 1000), qv::TimeSource::inst().beginFrame();
        frame.update();
        qv::MainThreadQueue::inst().runPending();
    };
    frameStep(16);  // the queued task posts the message with a 500 ms delay
    // The message was posted at 1016 and is due at 1516. This step reaches 1496, too early, and
    // the next one 1526.
    frameStep(480);
    EXPECT_TRUE(deliveredOn.empty());
    frameStep(30);
    ASSERT_EQ(deliveredOn.size(), 1u);
    EXPECT_EQ(deliveredOn[0], std::this_thread::get_id());
    EXPECT_EQ(bus.waitingCount(), 0u);
}

TEST_F(PlatformBridges, DesktopStandInEndsAFullScreenAdvertisementAtOnce) {
    qv::TimeSource::inst().useVirtual(0);
    auto& frame = AEL::BaseSystem<BasicSystem>::inst();
    frame.update();
    int done = 0;
    EventSystem::Helper helper;
    helper.add(ADManager::kEventDoneInterstitial, [&](int) { ++done; });
    ADManager::ShowInterstitialAD();  // the default bridge on this machine: the desktop stand-in
    // 40 frames of 16 ms make 640 ms, enough to cover the 500 ms delay of the message. The loop
    // ends early once it arrives, and the limit keeps a lost message from hanging the test.
    for (int i = 0; i < 40 && !done; ++i) {
        qv::TimeSource::inst().advanceMicros(16 * 1000), qv::TimeSource::inst().beginFrame();
        frame.update();
        qv::MainThreadQueue::inst().runPending();
    }
    EXPECT_EQ(done, 1);
}

TEST_F(PlatformBridges, DoneInterstitialPostsAtOnce) {
    int done = 0;
    EventSystem::Helper helper;
    helper.add(ADManager::kEventDoneInterstitial, [&](int) { ++done; });
    // Unlike the notice from the platform, this call goes through neither queue nor delay: the
    // handler has run when it returns, with no frame in between.
    ADManager::DoneInterstitialAD();
    EXPECT_EQ(done, 1);
}
