#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <future>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/TempDir.h"
#include "engine/platform/DesktopPlatformBridge.h"

namespace {

const char kAd[] = "com/ferngate/AD/ADManager";
const char kAppUtil[] = "com/ferngate/AEL/AppUtil";

// An opener that writes each argument it receives on its own line.
struct RecordingOpener {
    // The script writes to a temporary name and renames it when done, so a reader that finds the
    // final file sees all the arguments. The stream closes at the end of its statement, before the
    // file is made executable and run.
    RecordingOpener() {
        script = dir.path + "opener.sh";
        out = dir.path + "args.txt";
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out
                              << ".tmp'\nmv '" << out << ".tmp' '" << out << "'\n";
        ::chmod(script.c_str(), 0700);
    }
    // The recorded arguments, or "" when the opener did not run within 5 s.
    std::string waitForArgs() const {
        // The opener runs in its own process, so the appearance of its output file is the sign
        // that it has finished.
        for (int i = 0; i < 500; ++i) {
            std::ifstream in(out);
            if (in) {
                std::stringstream ss;
                ss << in.rdbuf();
                return ss.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "";
    }
    bool ran() const { return std::ifstream(out).good(); }

    TempDir dir;
    std::string script, out;
};

}  // namespace

TEST(DesktopPlatformBridge, OpensALinkAsOneArgumentWithoutAShell) {
    RecordingOpener opener;
    qv::DesktopPlatformBridge bridge(opener.script);
    // A shell would split this at & and ; and would expand $(...). One output line equal to the
    // link shows that it arrived whole, as a single argument.
    const std::string url = "https://example.org/a?b=1&c=$(touch_x);rm";
    EXPECT_TRUE(bridge.callStatic(kAppUtil, "OpenURL", {url}));
    EXPECT_EQ(opener.waitForArgs(), url + "\n");
}

TEST(DesktopPlatformBridge, RefusesLinksThatAreNotHttp) {
    // Covers another scheme, text that a program could read as an option, a space inside the link,
    // and a link with no host. The upper-case HTTP below shows that the scheme is compared without
    // regard to case.
    for (const char* url : {"file:///etc/passwd", "-x", "javascript:alert(1)", "https://a b", "http://"})
        EXPECT_FALSE(qv::DesktopPlatformBridge::isOpenableUrl(url)) << url;
    EXPECT_TRUE(qv::DesktopPlatformBridge::isOpenableUrl("HTTP://example.org"));

    RecordingOpener opener;
    qv::DesktopPlatformBridge bridge(opener.script);
    // The call still returns true, because the method exists even though the link is refused.
    EXPECT_TRUE(bridge.callStatic(kAppUtil, "OpenURL", {"file:///etc/passwd"}));
    // That nothing happens can only be checked after giving a wrongly started opener time to write
    // its file.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(opener.ran());
}

TEST(DesktopPlatformBridge, SendsMailAsAnEncodedMailtoLink) {
    RecordingOpener opener;
    qv::DesktopPlatformBridge bridge(opener.script);
    // Bytes that have a meaning in a link are escaped: & becomes %26, the newline %0A, and the
    // Korean character its three UTF-8 bytes. The empty last argument adds nothing to the link.
    EXPECT_TRUE(bridge.callStatic(kAppUtil, "SendMail", {"help@example.org", "Hi there", "a&b\n윷", ""}));
    EXPECT_EQ(opener.waitForArgs(), "mailto:help@example.org?subject=Hi%20there&body=a%26b%0A%EC%9C%B7\n");
}

TEST(DesktopPlatformBridge, RejectsMailAddressesThatCouldCarryMore) {
    // A refused address gives an empty link. A '?' matters because it would start the header
    // fields, so "a@b?cc=x" would add a recipient.
    for (const char* a : {"", "a", "a@", "@b", "a@b@c", "a b@c", "a@b?cc=x", "-a@b\n"})
        EXPECT_EQ(qv::DesktopPlatformBridge::mailtoLink(a, "s", "b", ""), "") << a;
}

TEST(DesktopPlatformBridge, ReportsTheEndOfAFullScreenAdAtOnce) {
    qv::DesktopPlatformBridge bridge;
    int closed = 0;
    qv::PlatformBridge::setInterstitialClosedHandler([&] { ++closed; });
    EXPECT_TRUE(bridge.callStatic(kAd, "LoadInterstitialAD"));
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(bridge.callStatic(kAd, "ShowInterstitialAD"));
    EXPECT_EQ(closed, 1);
    // The handler is static and refers to a local variable, so it must be cleared before the test
    // returns.
    qv::PlatformBridge::setInterstitialClosedHandler(nullptr);
}

TEST(DesktopPlatformBridge, UnknownClassesAndMethodsAreNotFound) {
    qv::DesktopPlatformBridge bridge;
    EXPECT_FALSE(bridge.callStatic(kAd, "NoSuchMethod"));
    EXPECT_FALSE(bridge.callStatic("com/example/Nothing", "ShowBannerAD"));
    // A known method with too few arguments is reported in the same way as an unknown one.
    EXPECT_FALSE(bridge.callStatic(kAppUtil, "OpenURL", {}));
    EXPECT_TRUE(bridge.callStatic(kAd, "ShowBannerAD"));
}

TEST(DesktopPlatformBridge, AMissingOpenerProgramIsNoFailure) {
    EXPECT_FALSE(qv::spawnDetached("/nonexistent/opener", {"https://example.org"}));
}

// Mail and links report whether an opener really ran: refused input and a
// missing opener fail at once, a failing opener fails when it exits.
TEST(DesktopPlatformBridge, MailReportsWhetherTheOpenerRanAndSucceeded) {
    struct Case {
        const char* what;
        std::string opener;
        std::string address;
        bool done;
        bool atOnce;  // the outcome came before the call returned
    };
    const std::vector<Case> cases = {
        {"opener exits 0", "true", "help@example.org", true, false},
        {"opener exits 1", "false", "help@example.org", false, false},
        {"no opener program", "/nonexistent/opener", "help@example.org", false, true},
        {"refused address", "true", "not an address", false, true},
    };
    for (const Case& c : cases) {
        qv::DesktopPlatformBridge bridge(c.opener);
        std::promise<bool> outcome;
        // The outcome may come on another thread, hence the atomics. The flag is stored before the
        // promise is set, so it can be read once the future is ready.
        std::atomic<bool> returned{false}, cameAtOnce{false};
        bridge.callStaticWithOutcome(kAppUtil, "SendMail", {c.address, "s", "b", ""}, [&](bool done) {
            cameAtOnce = !returned.load();
            outcome.set_value(done);
        });
        returned = true;
        std::future<bool> f = outcome.get_future();
        // The limit turns an outcome that never comes into a failed test instead of a hang.
        ASSERT_EQ(f.wait_for(std::chrono::seconds(5)), std::future_status::ready) << c.what;
        EXPECT_EQ(f.get(), c.done) << c.what;
        // The opposite is not checked: a quick opener may exit before returned is set, so an early
        // outcome is no error there.
        if (c.atOnce) {
            EXPECT_TRUE(cameAtOnce.load()) << c.what;
        }
    }
}
