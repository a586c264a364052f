/*
 * Answers platform calls by class name: advertisement calls succeed without showing anything,
 * while links and mail are checked, turned into one link and given to an opener program. A launch
 * goes through appUtilCall, open and spawnDetached, and its outcome comes back from a background
 * thread that waits for the child. When a link or mail fails before a child exists, the outcome is
 * reported on the calling thread instead.
 */
#include "DesktopPlatformBridge.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <thread>

#include "Log.h"

extern char** environ;

namespace qv {

namespace {

const char kAdClass[] = "com/ferngate/AD/ADManager";
const char kAppUtilClass[] = "com/ferngate/AEL/AppUtil";

// Works byte by byte, so "a b&c" becomes "a%20b%26c". The unsigned type keeps isalnum and the
// table index valid for bytes above 127.
std::string percentEncode(const std::string& s) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool isAddressChar(unsigned char c, bool domain) {
    if (std::isalnum(c) || c == '.' || c == '-') return true;
    if (domain) return false;
    static const std::string extra = "!#$%&'*+/=?^_`{|}~";
    return extra.find(static_cast<char>(c)) != std::string::npos;
}

// Exactly one '@' with text on both sides: "a@b" passes, "a@" and "a@b@c" do not. No dot is
// required in the domain.
bool isMailAddress(const std::string& a) {
    size_t at = a.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= a.size()) return false;
    if (a.find('@', at + 1) != std::string::npos) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (i != at && !isAddressChar(static_cast<unsigned char>(a[i]), i > at)) return false;
    return true;
}

}  // namespace

DesktopPlatformBridge::DesktopPlatformBridge(std::string opener) : m_opener(std::move(opener)) {}

bool DesktopPlatformBridge::callStatic(const std::string& cls, const std::string& method,
                                       const std::vector<std::string>& args) {
    if (cls == kAdClass && args.empty()) return adCall(method);
    if (cls == kAppUtilClass) return appUtilCall(method, args, {});
    return false;
}

void DesktopPlatformBridge::callStaticWithOutcome(const std::string& cls, const std::string& method,
                                                  const std::vector<std::string>& args,
                                                  std::function<void(bool)> outcome) {
    if (cls != kAppUtilClass) {
        PlatformBridge::callStaticWithOutcome(cls, method, args, std::move(outcome));
        return;
    }
    // appUtilCall gives false only for an unknown method or argument count, before it touches
    // outcome, so this cannot report twice.
    if (!appUtilCall(method, args, outcome) && outcome) outcome(false);
}

bool DesktopPlatformBridge::adCall(const std::string& method) {
    if (method == "ShowBannerAD" || method == "HideBannerAD" || method == "LoadInterstitialAD") return true;
    if (method == "ShowInterstitialAD") {
        // Nothing to show: the advertisement is over as soon as it began.
        notifyInterstitialClosed();
        return true;
    }
    return false;
}

// True when the method exists (callStatic's answer). With an outcome, the
// method's real result goes there: false at once when the link or address is
// refused or the opener cannot start, else the opener's exit later.
bool DesktopPlatformBridge::appUtilCall(const std::string& method, const std::vector<std::string>& args,
                                        std::function<void(bool)> outcome) {
    std::string link;
    if (method == "OpenURL" && args.size() == 1) {
        if (isOpenableUrl(args[0]))
            link = args[0];
        else
            QV_LOGW("OpenURL refused: not an http(s) link");
    } else if (method == "SendMail" && args.size() == 4) {
        link = mailtoLink(args[0], args[1], args[2], args[3]);
        if (link.empty()) QV_LOGW("SendMail refused: bad address");
    } else {
        return false;
    }
    // outcome is copied into open, as it is still needed here. A failed start never calls it, so
    // false is reported once.
    if (link.empty() || !open(link, outcome)) {
        if (outcome) outcome(false);
    }
    return true;
}

bool DesktopPlatformBridge::isOpenableUrl(const std::string& url) { return isWebLink(url); }

std::string DesktopPlatformBridge::mailtoLink(const std::string& address, const std::string& subject,
                                              const std::string& body, const std::string& extra) {
    if (!isMailAddress(address)) return "";
    std::string text = body;
    // extra follows the body after an empty line, or stands alone when the body is empty.
    if (!extra.empty()) text += (text.empty() ? "" : "\n\n") + extra;
    return "mailto:" + address + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(text);
}

bool DesktopPlatformBridge::open(const std::string& link, std::function<void(bool)> onExit) {
    return spawnDetached(m_opener, {link}, std::move(onExit));
}

bool spawnDetached(const std::string& program, const std::vector<std::string>& args,
                   std::function<void(bool)> onExit) {
    std::vector<char*> argv;
    // The pointers borrow from program and args, which outlive the call below; the casts only fit
    // its signature, as the strings are not modified.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        QV_LOGW("can not start %s", program.c_str());
        return false;
    }
    // A child nobody waits for stays a zombie. onExit runs on this detached thread, possibly after
    // the caller has returned, so what it captures must still be valid then.
    std::thread([pid, onExit = std::move(onExit)] {
        int status = 0;
        pid_t got = waitpid(pid, &status, 0);
        // A child killed by a signal counts as failed, like a non-zero status.
        if (onExit) onExit(got == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    return true;
}

}  // namespace qv
