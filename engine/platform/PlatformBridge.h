#pragma once
// The bridge to the platform side of the app: static methods of named
// platform classes (advertising, links, mail), called by class and method
// name, and the one callback the platform makes back (a full-screen
// advertisement has closed). On Android the calls go through JNI; on the
// desktop a stand-in answers them (DesktopPlatformBridge).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class PlatformBridge {
public:
    virtual ~PlatformBridge() = default;

    // The current bridge (never null): on Android the JNI bridge, elsewhere
    // the desktop stand-in. install() replaces it; nullptr restores the
    // default. Install at start-up or in a test's set-up.
    static PlatformBridge& inst();
    static void install(std::unique_ptr<PlatformBridge> bridge);

    // Calls the static method `method` of the platform class `cls` (slash
    // form, "com/example/Ads") with one platform string per entry of `args`
    // (UTF-8) and no result: signature "()V" without arguments,
    // "(Ljava/lang/String;)V" with one, and so on. False when the class or
    // the method does not exist; the call then does nothing.
    virtual bool callStatic(const std::string& cls, const std::string& method,
                            const std::vector<std::string>& args = {}) = 0;

    // The same call, for one whose effect can still fail after it returns
    // (a program it starts exits with an error): `outcome` hears exactly
    // once whether the platform carried the call out, possibly later and on
    // another thread, so it must only queue work. The default reports
    // callStatic's answer at once.
    virtual void callStaticWithOutcome(const std::string& cls, const std::string& method,
                                       const std::vector<std::string>& args,
                                       std::function<void(bool done)> outcome);

    // True for an http or https link with a host part and without blanks or
    // control characters: the only links the app hands on.
    static bool isWebLink(const std::string& url);

    // The platform side reports a closed full-screen advertisement through
    // notifyInterstitialClosed(), on any thread; it runs the handler set
    // here on that same thread, so the handler must only queue work. Set the
    // handler once, before the first advertisement is shown.
    static void setInterstitialClosedHandler(std::function<void()> handler);
    static void notifyInterstitialClosed();
};

}  // namespace qv
