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

bool hasBlankOrControl(const std::string& s) {
    for (unsigned char c : s)
        if (c <= 0x20 || c == 0x7f) return true;
    return false;
}

bool startsWithNoCase(const std::string& s, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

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
    if (cls == kAppUtilClass) return appUtilCall(method, args);
    return false;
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

bool DesktopPlatformBridge::appUtilCall(const std::string& method, const std::vector<std::string>& args) {
    if (method == "OpenURL" && args.size() == 1) {
        if (isOpenableUrl(args[0]))
            open(args[0]);
        else
            QV_LOGW("OpenURL refused: not an http(s) link");
        return true;
    }
    if (method == "SendMail" && args.size() == 4) {
        std::string link = mailtoLink(args[0], args[1], args[2], args[3]);
        if (!link.empty())
            open(link);
        else
            QV_LOGW("SendMail refused: bad address");
        return true;
    }
    return false;
}

bool DesktopPlatformBridge::isOpenableUrl(const std::string& url) {
    if (hasBlankOrControl(url)) return false;
    size_t host = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
    return host != 0 && url.size() > host;
}

std::string DesktopPlatformBridge::mailtoLink(const std::string& address, const std::string& subject,
                                              const std::string& body, const std::string& extra) {
    if (!isMailAddress(address)) return "";
    std::string text = body;
    if (!extra.empty()) text += (text.empty() ? "" : "\n\n") + extra;
    return "mailto:" + address + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(text);
}

bool DesktopPlatformBridge::open(const std::string& link) { return spawnDetached(m_opener, {link}); }

bool spawnDetached(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        QV_LOGW("can not start %s", program.c_str());
        return false;
    }
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace qv
