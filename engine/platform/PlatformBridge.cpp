/*
 * Holds the one current platform bridge and the handler for closed advertisements, and checks
 * links. Both live in function-local statics, created on first use; the handler is kept apart from
 * the bridge, so install() leaves it in place.
 */
#include "PlatformBridge.h"

#include <cctype>

#include "DesktopPlatformBridge.h"

#ifdef __ANDROID__
#include "AndroidPlatformBridge.h"
#endif

namespace qv {

namespace {

std::unique_ptr<PlatformBridge> makeDefault() {
#ifdef __ANDROID__
    return std::make_unique<AndroidPlatformBridge>();
#else
    return std::make_unique<DesktopPlatformBridge>();
#endif
}

std::unique_ptr<PlatformBridge>& current() {
    static std::unique_ptr<PlatformBridge> bridge = makeDefault();
    return bridge;
}

std::function<void()>& closedHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

PlatformBridge& PlatformBridge::inst() { return *current(); }

void PlatformBridge::install(std::unique_ptr<PlatformBridge> bridge) {
    // The assignment destroys the previous bridge, so a reference obtained from inst() must not be
    // kept across this call.
    current() = bridge ? std::move(bridge) : makeDefault();
}

void PlatformBridge::callStaticWithOutcome(const std::string& cls, const std::string& method,
                                           const std::vector<std::string>& args,
                                           std::function<void(bool)> outcome) {
    bool done = callStatic(cls, method, args);
    if (outcome) outcome(done);
}

bool PlatformBridge::isWebLink(const std::string& url) {
    // The unsigned type matters: as negative chars, UTF-8 bytes from 0x80 up would count as <=
    // 0x20 and be refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    auto startsWith = [&url](const char* prefix) {
        size_t i = 0;
        for (; prefix[i]; ++i)
            if (i >= url.size() || std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    size_t host = startsWith("https://") ? 8 : startsWith("http://") ? 7 : 0;
    return host != 0 && url.size() > host;
}

void PlatformBridge::setInterstitialClosedHandler(std::function<void()> handler) {
    closedHandler() = std::move(handler);
}

void PlatformBridge::notifyInterstitialClosed() {
    if (closedHandler()) closedHandler()();
}

}  // namespace qv
