#include "system/AppUtil.h"

#include <atomic>
#include <memory>

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformBridge.h"

namespace {
const char kPlatformClass[] = "com/ferngate/AEL/AppUtil";
}

void AppUtil::OpenURL(const std::string& url, bool) {
    qv::PlatformBridge::inst().callStatic(kPlatformClass, "OpenURL", {url});
}

bool AppUtil::SendMail(const std::string& address, const std::string& subject, const std::string& body,
                       const std::string& extraText, std::function<void()> failedLater) {
    // The outcome may come at once (on this thread, before the call returns)
    // or later from another thread. Whichever of "failed" and "returned"
    // happens first decides: a failure before the return is the return
    // value, a failure after it goes to failedLater.
    enum : int { kPending, kReturned, kFailedAtOnce };
    struct Shared {
        std::atomic<int> state{kPending};
        std::function<void()> failedLater;
    };
    auto shared = std::make_shared<Shared>();
    shared->failedLater = std::move(failedLater);
    qv::PlatformBridge::inst().callStaticWithOutcome(
        kPlatformClass, "SendMail", {address, subject, body, extraText}, [shared](bool done) {
            if (done) return;
            int expected = kPending;
            if (shared->state.compare_exchange_strong(expected, kFailedAtOnce)) return;
            if (shared->failedLater) qv::MainThreadQueue::inst().post([shared] { shared->failedLater(); });
        });
    int expected = kPending;
    return shared->state.compare_exchange_strong(expected, kReturned);
}

bool AppUtil::IsWebAddress(const std::string& text) { return qv::PlatformBridge::isWebLink(text); }
