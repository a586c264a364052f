/*
 * Turns dates into 32-bit day stamps by counting days, and back by taking off whole years, then
 * months. The offset getTimeStamp applies must match the one getDateFromStamp adds back, or round
 * trips land on another day.
 */
#include "AEDate.h"

#include <ctime>

namespace AEL {

namespace {

constexpr int64_t kDay = 86400;

// Leap years in 1..y.
int64_t leapsThrough(int64_t y) { return y / 4 - y / 100 + y / 400; }

int32_t wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }

}  // namespace

bool isLeapYear(int32_t year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int32_t getMonthDays(int32_t month, bool leap) {
    switch (month) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
        case 4: case 6: case 9: case 11: return 30;
        case 2: return leap ? 29 : 28;
        default: return 0;
    }
}

int32_t getTimeStamp(int32_t year, int32_t month, int32_t day) {
    int64_t days = 0;
    // Whole years since 1970 plus one day for each leap year among them: 1973 gives 3 * 365 + 1 =
    // 1096.
    if (year > 1970) days += 365 * int64_t(year - 1970) + leapsThrough(year - 1) - leapsThrough(1969);
    bool leap = isLeapYear(year);
    for (int32_t m = 1; m < month && m <= 12; ++m) days += getMonthDays(m, leap);
    days += day;
    // The count includes the date itself, so 108000 is 21600 plus one day: 1970-01-01 has days = 1
    // and gives -21600.
    return wrap32(days * kDay - 108000);
}

int32_t toTimeStamp(int32_t date) { return getTimeStamp(getYear(date), getMonth(date), getDay(date)); }

void getDateFromStamp(int32_t stamp, int32_t* year, int32_t* month, int32_t* day) {
    int64_t rest = int64_t(stamp) + 21600;
    int32_t y = 1970;
    for (;;) {
        int64_t len = (isLeapYear(y) ? 366 : 365) * kDay;
        if (rest < len) break;
        rest -= len;
        ++y;
    }
    int32_t m = 1;
    for (; m < 12; ++m) {
        int64_t len = getMonthDays(m, isLeapYear(y)) * kDay;
        if (rest < len) break;
        rest -= len;
    }
    if (year) *year = y;
    if (month) *month = m;
    if (day) *day = int32_t(rest / kDay + 1);
}

// The time of day is dropped, so calls within one UTC day agree.
int32_t getUnixTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return getTimeStamp(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

}  // namespace AEL
