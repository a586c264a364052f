#pragma once
// Links and mail, opened by the platform side of the app (the platform class
// "com/ferngate/AEL/AppUtil"); texts are passed as UTF-8. Where the platform
// method does not exist the call does nothing.

#include <string>

class AppUtil {
public:
    // The second argument is not used.
    static void OpenURL(const std::string& url, bool inApp = false);
    // Composes a mail; true in every case.
    static bool SendMail(const std::string& address, const std::string& subject, const std::string& body,
                         const std::string& extraText);
};
