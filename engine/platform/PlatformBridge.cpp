#include "PlatformBridge.h"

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
    current() = bridge ? std::move(bridge) : makeDefault();
}

void PlatformBridge::setInterstitialClosedHandler(std::function<void()> handler) {
    closedHandler() = std::move(handler);
}

void PlatformBridge::notifyInterstitialClosed() {
    if (closedHandler()) closedHandler()();
}

}  // namespace qv
