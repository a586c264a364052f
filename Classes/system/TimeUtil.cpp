/*
 * Turns seconds into display text, as a local calendar time or as a duration.
 */
#include "TimeUtil.h"

#include <cstdio>
#include <cstdlib>

time_t getUNIXTimeStamp() { return time(nullptr); }

std::string convertUnixTimeStamp2String(int seconds) {
    time_t t = seconds;
    struct tm local {};
    if (!localtime_r(&t, &local)) return "";
    char buf[20];
    size_t n = strftime(buf, sizeof buf, "%Y%m%d %I:%M%p", &local);
    return std::string(buf, n);
}

std::string toHMSString(int seconds) {
    int h = seconds / 3600;
    int m = (seconds % 3600) / 60;
    int s = seconds % 60;
    char buf[48];
    // The magnitude picks the form, widened first because the absolute value of the lowest int
    // would overflow. 3725 gives "1h:02m:05s" and -125 gives "-2m:-5s".
    if (std::llabs(static_cast<long long>(seconds)) >= 3600)
        std::snprintf(buf, sizeof buf, "%dh:%02dm:%02ds", h, m, s);
    else if (std::abs(seconds % 3600) >= 60)
        std::snprintf(buf, sizeof buf, "%dm:%02ds", m, s);
    else
        std::snprintf(buf, sizeof buf, "%ds", s);
    return buf;
}
