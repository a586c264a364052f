#pragma once
// Links and mail, opened by the platform side of the app (the platform class
// "com/ferngate/AEL/AppUtil"); texts are passed as UTF-8. Where the platform
// method does not exist the call does nothing.

#include <functional>
#include <string>

class AppUtil {
public:
    // The second argument is not used.
    static void OpenURL(const std::string& url, bool inApp = false);
    // Composes a mail. False when it is known at once that no mail program
    // starts (no platform method, a refused address, no opener program);
    // `failedLater` is then not called. When the platform learns only
    // afterwards that nothing opened (the opener exits with an error),
    // `failedLater` runs on the frame thread during a later frame.
    static bool SendMail(const std::string& address, const std::string& subject, const std::string& body,
                         const std::string& extraText, std::function<void()> failedLater = {});
    // Whether `text` is a link OpenURL hands on: http or https, with a host.
    static bool IsWebAddress(const std::string& text);
};
