#pragma once
// The desktop stand-in for the platform side. Advertisements show nothing;
// a full-screen one reports its end at once, so whatever waits for it moves
// on. Links and mail go to the desktop's opener program (xdg-open), started
// directly with the link as its single argument: no shell ever sees the
// text. Only http and https links are passed on; mail becomes a mailto:
// link with its fields percent-encoded. callStaticWithOutcome reports a
// link or mail as carried out only when the opener ran and exited with 0.

#include <functional>
#include <string>
#include <vector>

#include "PlatformBridge.h"

namespace qv {

class DesktopPlatformBridge : public PlatformBridge {
public:
    // `opener` is the program to run (searched in PATH when it holds no '/').
    explicit DesktopPlatformBridge(std::string opener = "xdg-open");

    bool callStatic(const std::string& cls, const std::string& method,
                    const std::vector<std::string>& args = {}) override;
    void callStaticWithOutcome(const std::string& cls, const std::string& method,
                               const std::vector<std::string>& args,
                               std::function<void(bool done)> outcome) override;

    // The link handed to the opener for a mail, or "" when the address is
    // not acceptable (empty, or holding blanks, control characters or
    // anything but one '@' between local part and domain).
    static std::string mailtoLink(const std::string& address, const std::string& subject,
                                  const std::string& body, const std::string& extra);
    // True for an http or https link without blanks or control characters.
    static bool isOpenableUrl(const std::string& url);

private:
    bool adCall(const std::string& method);
    bool appUtilCall(const std::string& method, const std::vector<std::string>& args,
                     std::function<void(bool)> outcome);
    // Starts the opener with `link`; false when it cannot be started.
    // `onExit` (when given) hears, on the reaping thread, whether it exited
    // with 0.
    bool open(const std::string& link, std::function<void(bool)> onExit = {});

    std::string m_opener;
};

// Starts `program` with `args` (argv[1..]) and does not wait for it; the
// child is reaped in the background, where `onExit` (when given) hears
// whether it exited with status 0. False when it cannot be started (onExit
// is then not called).
bool spawnDetached(const std::string& program, const std::vector<std::string>& args,
                   std::function<void(bool exitedOk)> onExit = {});

}  // namespace qv
