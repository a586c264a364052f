#include "system/AppUtil.h"

#include "engine/platform/PlatformBridge.h"

namespace {
const char kPlatformClass[] = "com/ferngate/AEL/AppUtil";
}

void AppUtil::OpenURL(const std::string& url, bool) {
    qv::PlatformBridge::inst().callStatic(kPlatformClass, "OpenURL", {url});
}

bool AppUtil::SendMail(const std::string& address, const std::string& subject, const std::string& body,
                       const std::string& extraText) {
    qv::PlatformBridge::inst().callStatic(kPlatformClass, "SendMail", {address, subject, body, extraText});
    return true;
}
